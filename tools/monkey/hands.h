#pragma once

#include "monkey/dice.h"
#include "playtest/game.h"

namespace monkey {

// Random gestures, most of them aimed at what is on the screen.
class Hands {
public:
    Hands(playtest::Game& game, Dice& dice) : game_(game), dice_(dice) {}

    void tap();
    void tapRepeatedly();
    // Two or three fingers that land in one frame and lift in one frame.
    void tapTogether();
    void hold();
    void drag();
    void pinch();
    // One of a few fingers lands, moves or lifts, and stays so during the gestures that follow.
    void stray();
    void type();
    void turn();
    void liftAll();

private:
    using Vec2 = engine::Vec2;

    const ui::Component& field();
    Vec2 anywhere();
    Vec2 pointIn(const ui::Object& object);
    // On something that listens to touches.
    Vec2 target();
    // On anything that shows.
    Vec2 destination();

    playtest::Game& game_;
    Dice& dice_;
};

}  // namespace monkey
