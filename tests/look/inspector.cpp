/*
 * Walks the tree of objects from the stage root down and adds a line to the findings for a touch
 * area or text that breaks a limit. The path and the in-list flag are handed down on the way, so a
 * finding says where it lies, and text anywhere inside a list gets the lower limit.
 */
#include "look/inspector.h"

#include "ui/list.h"
#include "ui/stage.h"
#include "ui/text.h"

namespace {

constexpr float smallestText = 32;
constexpr float smallestListText = 26;
constexpr float fingerSize = 88;
// A match may be this thin, being long.
constexpr float thinnest = 60;

bool wantsTouches(const ui::Object& object) {
    return object.isReachable() && !(object.onClick.isEmpty() && object.onTouchBegin.isEmpty());
}

// The lengths of the matrix columns give the scale however the object is turned, and the half unit
// forgives rounding. At 130 by 60 the long side is over twice the short one, so 60 will do; at 110
// by 60 it is not, and 88 is asked for.
bool fitsAFinger(const ui::Object& object) {
    const engine::Matrix matrix = object.toRoot();
    const float across = object.width() * std::hypot(matrix.a, matrix.b) + 0.5F;
    const float down = object.height() * std::hypot(matrix.c, matrix.d) + 0.5F;
    const bool isMatch = std::max(across, down) >= 2 * std::min(across, down);
    return std::min(across, down) >= (isMatch ? thinnest : fingerSize);
}

}  // namespace

void Inspector::inspectStage() {
    inspect(ui::root(), "", false);
}

void Inspector::inspect(ui::Object& object, const std::string& path, bool isInList) {
    // A hidden object, or one squashed flat, is left out with all its children.
    if (!object.isShown() || !object.toRoot().isInvertible()) {
        return;
    }
    if (wantsTouches(object) && !fitsAFinger(object)) {
        findings.insert(path + " is too small to touch");
    }
    if (auto* text = dynamic_cast<ui::Text*>(&object); text && !text->text().empty()) {
        if (text->layout().overflows) {
            findings.insert(path + " overflows: " + text->text());
        } else if (text->layout().fontSize < (isInList ? smallestListText : smallestText)) {
            findings.insert(path + " is too small to read: " + text->text());
        }
    }
    if (auto* component = dynamic_cast<ui::Component*>(&object)) {
        for (int index = 0; index < component->childCount(); ++index) {
            ui::Object& child = component->childAt(index);
            const auto* inner = dynamic_cast<ui::Component*>(&child);
            // An unnamed child starts a new path from its item name, so the same finding in
            // several rows is one entry in the set.
            inspect(child, child.name().empty() ? inner->itemName() : path + '.' + child.name(),
                    isInList || dynamic_cast<ui::List*>(component) != nullptr);
        }
    }
}
