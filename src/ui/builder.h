#pragma once

#include "ui/component.h"
#include "ui/properties.h"

namespace ui {

// Fills a component from its packed design, and then binds it.
class Builder {
public:
    static void build(Component& component, const Properties& design);
};

}  // namespace ui
