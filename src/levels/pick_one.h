#pragma once

#include <initializer_list>

#include "levels/level_frame.h"

// Something to tap, and the level's transition that answers the tap.
struct Choice {
    ui::Object* object;
    ui::Transition* reply;
};

// A tap on `right` wins the level; the others may be tried any number of times.
void askToPickOne(LevelFrame& level, Choice right, std::initializer_list<Choice> wrongOnes);
