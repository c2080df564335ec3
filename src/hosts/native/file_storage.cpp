/*
 * Keeps each text in a file through plain POSIX calls, turning failures into engine::StorageError.
 * write() replaces a text in steps: a draft is written and synced, renamed over the old file, and
 * the folder synced, so an interruption leaves the old text or the new one whole. append() adds to
 * the file in place and does not sync.
 */
#include "hosts/native/file_storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace native {
namespace {

// Passes a system call's result on, unless it is a failure.
template <class T>
T checked(T result, const std::string& path) {
    // Wrap the call itself, since errno holds only until another call changes it.
    if (result < 0) {
        throw engine::StorageError(path + ": " + std::strerror(errno));
    }
    return result;
}

class File {
public:
    File(std::string path, int flags)
        : path_(std::move(path)),
          descriptor_(checked(::open(path_.c_str(), flags | O_CLOEXEC, 0600), path_)) {}
    // Two copies would close one descriptor twice.
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { ::close(descriptor_); }

    std::string readAll() const {
        std::string text;
        std::array<char, 16384> block{};
        while (const auto count = checked(::read(descriptor_, block.data(), block.size()), path_)) {
            text.append(block.data(), static_cast<std::size_t>(count));
        }
        return text;
    }

    void writeAll(std::string_view text) const {
        // The system may take fewer bytes than offered; the rest goes round again.
        while (!text.empty()) {
            const auto count = checked(::write(descriptor_, text.data(), text.size()), path_);
            text.remove_prefix(static_cast<std::size_t>(count));
        }
    }

    std::size_t size() const {
        // The offset of the end is the size, so append() returns the whole length, not just what
        // it added.
        return static_cast<std::size_t>(checked(::lseek(descriptor_, 0, SEEK_END), path_));
    }
    void sync() const { checked(::fsync(descriptor_), path_); }

private:
    // Declared before descriptor_, whose initialiser opens it.
    std::string path_;
    int descriptor_;
};

}  // namespace

std::optional<std::string> FileStorage::read(const std::string& name) {
    if (!contains(name)) {
        return std::nullopt;
    }
    return File(pathOf(name), O_RDONLY).readAll();
}

void FileStorage::write(const std::string& name, const std::string& text) {
    makeFolder();
    const File draft(pathOf(name + ".new"), O_WRONLY | O_CREAT | O_TRUNC);
    draft.writeAll(text);
    // Before the rename: otherwise the name could come to stand for a file whose text never
    // reached the disk.
    draft.sync();
    rename(name + ".new", name);
    // The new name is on the disk only once the folder is.
    File(folder_, O_RDONLY | O_DIRECTORY).sync();
}

std::size_t FileStorage::append(const std::string& name, const std::string& text) {
    makeFolder();
    const File file(pathOf(name), O_WRONLY | O_CREAT | O_APPEND);
    file.writeAll(text);
    return file.size();
}

void FileStorage::rename(const std::string& name, const std::string& newName) {
    checked(::rename(pathOf(name).c_str(), pathOf(newName).c_str()), pathOf(name));
}

bool FileStorage::contains(const std::string& name) {
    return ::access(pathOf(name).c_str(), F_OK) == 0;
}

void FileStorage::makeFolder() const {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) {
        throw engine::StorageError(folder_ + ": " + error.message());
    }
}

}  // namespace native
