#pragma once

#include <functional>
#include <initializer_list>

#include "ui/object.h"

// One finger held on a spot, then a second put down on a spot, perhaps the same one.
// Keep it as a member of the level that holds the spots.
class TwoSpotPress {
public:
    void watch(std::initializer_list<ui::Object*> spots);

    std::function<void(ui::Object& first, ui::Object& second)> onPair;
    // The last finger left the screen over this spot.
    std::function<void(ui::Object& spot)> onLetGo;

private:
    void touchBegin(ui::Object& spot);
    void touchEnd(ui::Object& spot);

    // Where a lone finger came down. Only letting go over a spot forgets it.
    ui::Object* last = nullptr;
};
