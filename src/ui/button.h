#pragma once

#include "ui/component.h"

namespace ui {

// A component whose controller "button" is on page 1 while it is pressed.
class Button : public Component {
public:
    void setPressed(bool pressed, const Object& touched) override {
        Component::setPressed(pressed, touched);
        controller("button").setPage(pressed ? 1 : 0);
    }
    std::string kind() const override { return "button"; }
};

}  // namespace ui
