#pragma once

#include <string>

bool isEnglish();
// Whichever of the two is in this run's language.
std::string translated(const std::string& english, const std::string& chinese);
