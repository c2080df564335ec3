#pragma once

#include <set>
#include <string>

#include "ui/component.h"

// Looks over what is on the stage for words too small or too big for their box, and for touch
// areas too small for a finger.
class Inspector {
public:
    void inspectStage();

    std::set<std::string> findings;

private:
    void inspect(ui::Object& object, const std::string& path, bool isInList);
};
