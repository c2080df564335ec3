#pragma once

#include <string>

#include "design/ReSetLevelLayer.h"

// The yes-or-no question of Back, Replay and Skip.
class UI_ReSetLevelLayer final : public design::ReSetLevelLayer {
public:
    // Yes leaves the dialog open, for the caller to close; no closes it.
    void ShowYN(const std::string& StrContent, const ui::Action& ClickYes,
                const ui::Action& ClickNo);
};
