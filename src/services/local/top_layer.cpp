/*
 * Holds at most one live view in each slot and keeps them as the last children of the root, in
 * slot order.
 */
#include "services/local/top_layer.h"

#include <limits>

#include "ui/stage.h"

namespace services {

void TopLayer::open(Slot slot, ui::Component& view) {
    close(slot);
    // The owner tells whether the view still lives, so at gives null instead of a stale pointer.
    occupants_[slot] = {&view, view.owner()};
    view.setSortingOrder(std::numeric_limits<int>::max());
    ui::root().addChild(view);
    keepInFront();
}

void TopLayer::close(Slot slot) {
    if (ui::Component* view = at(slot)) {
        view->RemoveUI();
    }
}

ui::Component* TopLayer::at(Slot slot) const {
    return occupants_[slot].get();
}

ui::Component* TopLayer::topSheet() const {
    for (Slot slot : {Store, Video, Interstitial}) {
        if (ui::Component* sheet = at(slot)) {
            return sheet;
        }
    }
    return nullptr;
}

void TopLayer::keepInFront() {
    if (isInFront()) {
        return;
    }
    // Adding a view again moves it to the front, so going from back to front restores the slot
    // order.
    for (const Occupant& occupant : occupants_) {
        if (ui::Component* view = occupant.get()) {
            ui::root().addChild(*view);
        }
    }
}

bool TopLayer::isInFront() const {
    // With 10 children, an open store must be at index 9 and a banner at 8; empty slots use up no
    // index.
    int index = ui::root().childCount();
    for (auto occupant = occupants_.rbegin(); occupant != occupants_.rend(); ++occupant) {
        const ui::Component* view = occupant->get();
        if (view && ui::root().childIndex(*view) != --index) {
            return false;
        }
    }
    return true;
}

}  // namespace services
