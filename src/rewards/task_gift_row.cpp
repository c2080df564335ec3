/*
 * Runs a gift row tied to a level. A claim works the level out from the task id, then asks for a
 * video if that level is passed, or else tells the player which one is incomplete. The reward
 * removes the row, pays the keys and finishes the task.
 */
#include "rewards/task_gift_row.h"

#include <charconv>

#include "bridges/ad_controller.h"
#include "bridges/analytics_controller.h"
#include "core/app_config.h"
#include "core/language.h"
#include "core/layer_helper.h"
#include "core/notice_pop.h"
#include "core/task_help.h"
#include "engine/engine.h"
#include "flow/wiring.h"
#include "rewards/claim_button.h"

std::optional<int> levelOfTask(const std::string& taskid) {
    constexpr int levelsPerTask = 10;
    // The division drops a partial group: 95 levels make 9 tasks, so id 10 names no level.
    const int taskCount = static_cast<int>(AppConfig::levelStateList.size()) / levelsPerTask;

    int task = 0;
    const char* end = taskid.data() + taskid.size();
    const bool isAllDigits = std::from_chars(taskid.data(), end, task).ptr == end;
    // An empty id, or one too large for an int, gets past the digit test but leaves task at 0, so
    // the lower bound turns it away. "12a" stops short of the end.
    if (!isAllDigits || task < 1 || task > taskCount) {
        return std::nullopt;
    }
    return task * levelsPerTask;
}

UI_jianglilibaoComp& UI_jianglilibaoComp::Init(const std::string& str, int num,
                                               const std::string& taskid) {
    _taskid = taskid;
    _num = num;
    m_n149->setText(translated("Reward key +", "奖励钥匙 +") + std::to_string(num));
    m_n150->setText(str);
    labelAsClaim(*m_n148);
    flow::onPress(*m_n148, [this] { claim(); });
    return *this;
}

void UI_jianglilibaoComp::claim() {
    engine::logInfo("taskid is " + _taskid);
    // value() throws when the id names no level; the sign-in page checks this before it adds a
    // row.
    const int level = levelOfTask(_taskid).value();
    if (AppConfig::getLevelState(level) == LevelState::passed) {
        adController::instance->request_video(owner().guard([this] { GetKey(); }),
                                              "dp_signjob_rev");
    } else {
        const std::string number = std::to_string(level);
        UI_noticepop::CreateInstance()->showContent(
            translated("  Incomplete Stage " + number, "未完成第" + number + "关"));
    }
}

void UI_jianglilibaoComp::GetKey() {
    RemoveUI();
    LayerHelper::GetKey(_num);
    TaskHelp::FinishTask(_taskid);
    analyticsController::instance->LogEventSameParam("game_sign_reward");
}

template struct ui::Binding<UI_jianglilibaoComp>;
