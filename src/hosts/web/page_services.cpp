/*
 * Passes storage, resources, sound, text widths and log lines on to the page's functions. Texts
 * come back in two steps, first a length and then a copy into a string of that size. Failed writes
 * become StorageError, while a missing text is an empty optional.
 */
#include "hosts/web/page_services.h"

#include "hosts/web/page.h"

namespace web {
namespace {

// A length of 0 is a text that exists and is empty; only a negative one means there is none.
std::optional<std::string> takeText(int length) {
    if (length < 0) {
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(length), '\0');
    // This call names no text, so it has to follow the read that gave the length, with no other
    // read in between.
    page_take_text(text.data());
    return text;
}

void require(bool stored, const std::string& name) {
    if (!stored) {
        throw engine::StorageError("the browser did not store " + name);
    }
}

}  // namespace

std::optional<std::string> PageStorage::read(const std::string& name) {
    return takeText(page_read_stored(name.c_str()));
}

void PageStorage::write(const std::string& name, const std::string& text) {
    require(page_write_stored(name.c_str(), text.c_str()), name);
}

std::size_t PageStorage::append(const std::string& name, const std::string& text) {
    require(page_append_stored(name.c_str(), text.c_str()), name);
    // The size of the whole stored text after the addition, not of the added part.
    return static_cast<std::size_t>(page_stored_size(name.c_str()));
}

void PageStorage::rename(const std::string& name, const std::string& newName) {
    require(page_rename_stored(name.c_str(), newName.c_str()), newName);
}

std::optional<std::string> PageResources::read(const std::string& path) const {
    return takeText(page_read_resource(path.c_str()));
}

void PageSpeaker::playClip(const std::string& clip) {
    page_play_clip(clip.c_str());
}

void PageSpeaker::playMusic() {
    page_set_music(true);
}

void PageSpeaker::pauseMusic() {
    page_set_music(false);
}

float PageTypesetter::widthOf(const std::string& line) {
    // One lookup both finds the line and makes room for it, so the page measures a line only the
    // first time.
    const auto [entry, isNew] = widths_.try_emplace(line);
    if (isNew) {
        entry->second = page_text_width(line.c_str());
    }
    return entry->second;
}

void PageLog::write(engine::LogLevel level, const std::string& line) {
    page_log(static_cast<int>(level), line.c_str());
}

}  // namespace web
