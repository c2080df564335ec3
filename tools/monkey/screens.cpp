/*
 * Looks up what is on the stage from the root down, in child order, afresh at each call. The
 * pointers it hands out are not owned, so they are good only until the stage next changes.
 */
#include "monkey/screens.h"

#include "ui/stage.h"

namespace monkey {
namespace {

// A parent comes before its children, and a hidden child is left out together with everything
// inside it.
void collectShown(const ui::Component& component, std::vector<ui::Object*>& shown) {
    for (int index = 0; index < component.childCount(); ++index) {
        ui::Object& child = component.childAt(index);
        if (child.isShown()) {
            shown.push_back(&child);
            if (const auto* inner = dynamic_cast<const ui::Component*>(&child)) {
                collectShown(*inner, shown);
            }
        }
    }
}

}  // namespace

std::vector<ui::Component*> screens() {
    std::vector<ui::Component*> all;
    for (int index = 0; index < ui::root().childCount(); ++index) {
        auto* screen = dynamic_cast<ui::Component*>(&ui::root().childAt(index));
        // A root child that is no component gives null here and is passed over.
        if (screen && screen->itemName() != "HouseBanner" && screen->itemName() != "noticepop") {
            all.push_back(screen);
        }
    }
    return all;
}

std::string frontItem() {
    const std::vector<ui::Component*> all = screens();
    return all.empty() ? "" : all.back()->itemName();
}

std::vector<ui::Object*> shownIn(const ui::Component& component) {
    std::vector<ui::Object*> shown;
    collectShown(component, shown);
    return shown;
}

}  // namespace monkey
