#include "core/task_help.h"

#include "core/app_config.h"

void TaskHelp::FinishTask(const std::string& c_taskid) {
    for (TaskState& task : AppConfig::taskStateList) {
        if (task.taskid == c_taskid) {
            task.isFinished = true;
            AppConfig::storeTaskStates();
            return;
        }
    }
}
