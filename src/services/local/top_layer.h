#pragma once

#include <array>

#include "ui/component.h"

namespace services {

// What the stand-ins show in front of the whole game, as a phone's own views would be.
class TopLayer {
public:
    // Back to front. All but the banner are sheets, which cover the stage.
    enum Slot { Banner, Interstitial, Video, Store, SlotCount };

    // Replaces whatever is in the slot.
    void open(Slot slot, ui::Component& view);
    void close(Slot slot);
    // These two give null when there is none.
    ui::Component* at(Slot slot) const;
    ui::Component* topSheet() const;

    // The game uses the largest sorting order too, and among equals the newest is in front.
    void keepInFront();

private:
    struct Occupant {
        ui::Component* view = nullptr;
        engine::Owner owner;

        ui::Component* get() const { return owner.isAlive() ? view : nullptr; }
    };

    bool isInFront() const;

    std::array<Occupant, SlotCount> occupants_;
};

}  // namespace services
