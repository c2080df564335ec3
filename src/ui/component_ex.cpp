/*
 * Wires ready-made behaviours into a component's listeners and keeps no state of its own.
 */
#include "ui/component_ex.h"

namespace ui {

void ComponentEx::stateBangdingClicked(Component& component, const Action& onClicked) {
    if (onClicked) {
        component.onClick.add(onClicked);
    }
}

void ComponentEx::stateBangdingSwitched(Component& component,
                                        const std::function<void(bool)>& onSwitch) {
    component.onClick.add([&component, onSwitch] {
        Controller& state = component.controller("c1");
        // Page 1 leads to 0, and any other page to 1. The target is fixed before onSwitch runs, so
        // the callback still finds the old page.
        const bool switchesOn = state.page() != 1;
        if (onSwitch) {
            onSwitch(switchesOn);
        }
        state.setPage(switchesOn ? 1 : 0);
    });
}

void ComponentEx::stateBangdingSelected(
    Component& component,
    const std::function<void(const std::string&, const std::string&)>& onDropOn) {
    component.onDragMove.add([&component] {
        Transition& selected = component.transition("selected");
        // Moves keep coming during a drag, so play is called only when the loop is not already
        // running.
        if (!selected.isPlaying()) {
            selected.play(forever, 0);
        }
    });
    component.onDragEnd.add([&component] { component.transition("selected").stop(); });
    component.onDrop.add([&component, onDropOn](Event& event) {
        if (onDropOn && event.data) {
            onDropOn(event.data->name(), component.name());
        }
    });
}

}  // namespace ui
