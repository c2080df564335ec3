#pragma once

#include <string>

class TaskHelp {
public:
    // Marks the first task with that id as claimed, and stores the list.
    static void FinishTask(const std::string& c_taskid);
};
