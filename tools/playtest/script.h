#pragma once

#include <string>

#include "playtest/game.h"
#include "playtest/step.h"

namespace playtest {

// Plays the steps that docs/playtest.md describes.
class Script {
public:
    explicit Script(Game& game) : game_(game) {}

    void run(const std::string& text);

private:
    void perform(const std::string& line);
    bool touch(const std::string& verb, Step& step);
    bool handle(const std::string& verb, Step& step);
    bool direct(const std::string& verb, Step& step);
    void drag(Step& step);
    void repeat(Step& step);
    void answerService(const std::string& answer);
    Vec2 pointOf(const std::string& target, Vec2 finger);

    Game& game_;
};

// Throws StepFailure unless the game is as the rest of an `expect` step says.
void expect(Game& game, Step& step);

}  // namespace playtest
