#pragma once

#include <string>

#include "design/noticepop.h"

// The toast: one line above everything, gone when its animation ends.
class UI_noticepop final : public design::noticepop {
public:
    void showContent(const std::string& content);
};
