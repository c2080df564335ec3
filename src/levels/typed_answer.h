#pragma once

#include <functional>
#include <string>

#include "design/sure84.h"
#include "ui/text_input.h"

// Labels an input and its confirm plate, and hands over the text as typed at each confirmation.
void askForAnswer(ui::TextInput& input, ui::Component& plate, ui::Text& plateLabel,
                  const std::function<void(const std::string&)>& judge);

inline void askForAnswer(ui::TextInput& input, UI_sure84& plate,
                         const std::function<void(const std::string&)>& judge) {
    askForAnswer(input, plate, *plate.m_n363, judge);
}

std::string upperCased(std::string text);
