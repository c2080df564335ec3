/*
 * Finds the package's files from the running program's own path, read from Linux's /proc, so the
 * working directory does not matter; an absolute folder replaces that path.
 */
#include "hosts/native/folder_resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace native {

namespace fs = std::filesystem;

FolderResources::FolderResources(const std::string& folder)
    : folder_(fs::read_symlink("/proc/self/exe").parent_path() / folder) {}

std::optional<std::string> FolderResources::read(const std::string& path) const {
    const std::ifstream file(fs::path(folder_) / path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream content;
    // An empty file gives an empty string; only one that cannot be opened gives nullopt.
    content << file.rdbuf();
    return content.str();
}

std::string FolderResources::require(const std::string& path) const {
    const fs::path file = fs::path(folder_) / path;
    if (!fs::exists(file)) {
        throw std::runtime_error("the game's package is missing " + file.string());
    }
    return file;
}

}  // namespace native
