/*
 * Finds character boundaries by skipping continuation bytes, those of the form 10xxxxxx, without
 * validating the text.
 */
#pragma once

#include <string_view>

// Steps through UTF-8 text by character. Offsets are in bytes.
namespace ui::utf8 {

inline bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

inline std::size_t next(std::string_view text, std::size_t offset) {
    // An offset at the end stays there.
    while (offset < text.size() && ++offset < text.size() && continuesCharacter(text[offset])) {
    }
    return offset;
}

inline std::size_t previous(std::string_view text, std::size_t offset) {
    // From offset 3 in "aé" this passes byte 2 and stops at 1.
    while (offset > 0 && continuesCharacter(text[--offset])) {
    }
    return offset;
}

inline std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) {
        count += continuesCharacter(byte) ? 0 : 1;
    }
    return count;
}

}  // namespace ui::utf8
