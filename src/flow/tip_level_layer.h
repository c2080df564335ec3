#pragma once

#include <string>

#include "design/TipLevelLayer.h"

// Shows a level's hint, above everything.
class UI_TipLevelLayer final : public design::TipLevelLayer {
public:
    void showContent(const std::string& content);
};
