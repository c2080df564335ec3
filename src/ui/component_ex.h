#pragma once

#include "ui/component.h"

namespace ui {

// Ready-made behaviours, each added to a component's handlers.
class ComponentEx : public Component {
public:
    static void stateBangdingClicked(Component& component, const Action& onClicked);
    // Each click flips the controller "c1", telling onSwitch first.
    static void stateBangdingSwitched(Component& component,
                                      const std::function<void(bool)>& onSwitch);
    // Loops the transition "selected" while dragged, and reports what is dropped on it.
    static void stateBangdingSelected(
        Component& component,
        const std::function<void(const std::string&, const std::string&)>& onDropOn);
};

}  // namespace ui
