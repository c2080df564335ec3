/*
 * Reads what the rewards tests check: the toast on the stage, and a tally of events that grows in
 * sent_ from call to call.
 */
#include "rewards_game.h"

#include <algorithm>

#include "core/notice_pop.h"

std::string RewardsGame::toast() {
    const UI_noticepop* newest = UI_noticepop::Instance;
    return newest && newest->isOnStage() ? newest->m_n129->text() : "";
}

int RewardsGame::timesSent(const std::string& name, const std::string& words) {
    const Lines fresh = analyticsEvents();
    sent_.insert(sent_.end(), fresh.begin(), fresh.end());
    return static_cast<int>(std::count_if(sent_.begin(), sent_.end(), [&](const auto& event) {
        // The added space keeps a name from matching a longer one that starts with it.
        return event.starts_with(name + " ") && event.find(words) != std::string::npos;
    }));
}
