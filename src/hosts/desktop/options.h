#pragma once

#include <optional>
#include <string>

#include "core/settings.h"

namespace desktop {

struct Options {
    Settings settings;
    std::string saveFolder;
    // Set when there is nothing to play: help was asked for, or the command line is wrong.
    std::optional<int> exitCode;
};

Options parseOptions(int argc, char** argv);

}  // namespace desktop
