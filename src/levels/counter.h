#pragma once

#include "ui/text.h"

// The pieces of a plus-and-minus counter.
struct CounterControls {
    ui::Object* plus;
    ui::Object* minus;
    ui::Text* display;
    ui::Object* clean;
    ui::Text* cleanLabel;
    ui::Object* sure;
    ui::Text* sureLabel;
};

// Where a level's counter departs from the usual one.
struct CounterQuirks {
    bool goesBelowZero = false;
    bool cleanLeavesBlank = false;
    bool clicks = false;
};

// Labels the controls and lets them change `count`, a field of their level. Sure calls `judge`.
void askForCount(int& count, const CounterControls& controls, const ui::Action& judge,
                 CounterQuirks quirks = {});
