#pragma once

#include <string>
#include <vector>

#include "ui/component.h"

// What a player sees.
namespace monkey {

// The screens, dialogs and sheets from the back to the front, without the banner and the toasts.
std::vector<ui::Component*> screens();
// The item of the one in front; empty before the main screen is up.
std::string frontItem();
// Whatever shows in the component, at any depth.
std::vector<ui::Object*> shownIn(const ui::Component& component);

}  // namespace monkey
