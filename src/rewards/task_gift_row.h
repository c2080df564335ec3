#pragma once

#include <optional>
#include <string>

#include "design/jianglilibaoComp.h"

// Task k is to pass player level 10 k. Nothing for an id that is no number or names no level.
std::optional<int> levelOfTask(const std::string& taskid);

// A task gift: keys for a video, once, when the task's level has been passed.
class UI_jianglilibaoComp final : public design::jianglilibaoComp {
public:
    // The task's words, its reward, and an id that names a level.
    UI_jianglilibaoComp& Init(const std::string& str, int num, const std::string& taskid);

private:
    void claim();
    void GetKey();

    std::string _taskid;
    int _num = 0;
};
