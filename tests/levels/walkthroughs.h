#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

// The scripts of tests/walkthroughs, by level. Each starts on its open level and ends on the win.
inline std::map<int, std::string> readWalkthroughs() {
    std::map<int, std::string> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(TESTS_FOLDER "/walkthroughs")) {
        std::ifstream file(entry.path());
        scripts[std::stoi(entry.path().filename())] = {std::istreambuf_iterator<char>(file), {}};
    }
    return scripts;
}
