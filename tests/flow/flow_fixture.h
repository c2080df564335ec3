#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playtest/game.h"

// The game, and a player who knows where its buttons are.
class FlowTest : public testing::Test {
protected:
    using Lines = std::vector<std::string>;

    explicit FlowTest(const Settings& settings = {}) : game(settings) {}

    // A real touch on the middle of the object, and time for whatever it opens to settle.
    void tap(const ui::Object& object, double settleSeconds = 0.4);
    void tapPlay();
    void tapBack();
    void tapReplay();
    void tapSkip();
    void tapHint();
    void closeHint();
    void tapOk(double settleSeconds = 0.7);
    void tapWatchToSkip();
    void tapNext(double settleSeconds = 0.7);
    void tapBonus();
    // These two last until the loading overlay has gone.
    void watchVideo();
    void abandonVideo();

    // Reports a win as a level would, and waits for the panel.
    void win();
    static void setKeys(int keys);

    static int keys();
    static int level();
    static ui::Object& tile(int playerLevel);
    static ui::Object& nextButton();
    // How many layers of that package item are on the root.
    static int shown(const std::string& item);
    // The analytics events since the last call, each as "name key=value key=value…".
    Lines takeEvents();
    Lines takeEventNames();

    playtest::Game game;

private:
    std::size_t eventsTaken_ = 0;
};
