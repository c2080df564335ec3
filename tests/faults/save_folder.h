/*
 * Runs a game on real files, in a folder named by process id so that test processes running
 * together do not share one.
 */
#pragma once

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "hosts/native/file_storage.h"
#include "playtest/game.h"

// The game, saving to real files.
class SaveFolder : public testing::Test {
protected:
    ~SaveFolder() override { std::filesystem::remove_all(folder); }

    // Has to stay declared before the game, whose initializer uses it.
    std::string folder = testing::TempDir() + "tamboro-save-" + std::to_string(getpid());
    playtest::Game game{{}, {.storage = std::make_shared<native::FileStorage>(folder)}};
    engine::Random random{1};
};
