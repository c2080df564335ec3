#include "ui/text_layout.h"

#include <algorithm>

#include "ui/utf8.h"

namespace ui {
namespace {

constexpr float smallestFontSize = 20;

// The smallest piece that moves to the next line. Widths are at font size 1.
struct Word {
    std::string text;
    bool spaceBefore = false;
    bool breakBefore = false;
    float width = 0;
};

bool isChinese(std::string_view character) {
    return static_cast<unsigned char>(character.front()) >= 0xE3;
}

bool mayStartLine(std::string_view character) {
    return std::string_view("，。！？、：；）》”’…—,.!?:;)").find(character) ==
           std::string_view::npos;
}

bool mayEndLine(std::string_view character) {
    return std::string_view("（《“‘(").find(character) == std::string_view::npos;
}

std::vector<Word> splitIntoWords(std::string_view text) {
    std::vector<Word> words;
    std::string_view last = "\n";
    for (std::size_t at = 0; at < text.size(); at = utf8::next(text, at)) {
        const std::string_view character = text.substr(at, utf8::next(text, at) - at);
        if (character != " " && character != "\n") {
            const bool joint = (isChinese(last) || isChinese(character)) && mayEndLine(last) &&
                               mayStartLine(character);
            if (last == " " || last == "\n" || joint) {
                words.push_back({"", last == " ", last == "\n"});
            }
            words.back().text += character;
        }
        last = character;
    }
    return words;
}

std::vector<TextLayout::Line> fillLines(const std::vector<Word>& words, float room, float space) {
    std::vector<TextLayout::Line> lines;
    for (const Word& word : words) {
        const float added = word.width + (word.spaceBefore ? space : 0);
        if (lines.empty() || word.breakBefore || lines.back().width + added > room) {
            lines.push_back({word.text, word.width});
        } else {
            lines.back().text += word.spaceBefore ? ' ' + word.text : word.text;
            lines.back().width += added;
        }
    }
    return lines;
}

bool fits(const std::vector<TextLayout::Line>& lines, engine::Vec2 room) {
    // The last line needs no leading.
    const float height = static_cast<float>(lines.size() - 1) * TextLayout::lineHeight + 1;
    return height <= room.y && std::all_of(lines.begin(), lines.end(),
                                           [&](const auto& line) { return line.width <= room.x; });
}

}  // namespace

TextLayout layOutText(const std::string& text, float fontSize, engine::Vec2 box,
                      engine::Typesetter& typesetter) {
    std::vector<Word> words = splitIntoWords(text);
    TextLayout layout{{}, fontSize};
    if (words.empty()) {
        return layout;
    }
    for (Word& word : words) {
        word.width = typesetter.widthOf(word.text);
    }
    const float space = typesetter.widthOf(" ");

    for (;; --layout.fontSize) {
        const engine::Vec2 room = box * (1 / layout.fontSize);
        layout.lines = fillLines(words, room.x, space);
        layout.overflows = !fits(layout.lines, room);
        if (!layout.overflows || layout.fontSize <= smallestFontSize) {
            break;
        }
    }
    // Narrows the lines for as long as that adds none, so that no word is left alone on the last.
    for (float room = box.x / layout.fontSize; layout.lines.size() > 1 && room > 1;) {
        room -= 0.5F;
        auto narrower = fillLines(words, room, space);
        if (narrower.size() > layout.lines.size()) {
            break;
        }
        layout.lines = std::move(narrower);
    }
    for (auto& line : layout.lines) {
        line.width *= layout.fontSize;
    }
    return layout;
}

}  // namespace ui
