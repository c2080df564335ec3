/*
 * Runs the win panel of a level screen. Init fills in the texts and wires Next and the bonus
 * button. Next marks the level screen as moved on, selects the next level and, after a delay, puts
 * a new screen in place of the old one. The bonus button asks for a video, whose reward adds a key
 * and then fires Next's click, so both ways out end in goToNextLevel.
 */
#include "flow/win_level_layer.h"

#include "bridges/ad_controller.h"
#include "bridges/analytics_controller.h"
#include "core/app_config.h"
#include "core/layer_helper.h"
#include "design/BtnWaiting02.h"
#include "design/BtnWaitingNextLevel.h"
#include "design/winLevelComp.h"
#include "flow/current_level.h"
#include "flow/level_base_layer.h"
#include "flow/select_level_layer.h"
#include "flow/wiring.h"

namespace {

constexpr int bonusEnglishPage = 2;
constexpr double bonusRestSeconds = 0.5;

}  // namespace

void UI_WinLevelLayer::Init() {
    UI_winLevelComp& card = *m_n127;
    UI_BtnWaitingNextLevel& next = *card.m_n134;
    UI_BtnWaiting02& bonus = *card.m_n132;
    card.m_n133->setText(flow::currentTips().passLevel);
    card.m_c1->setPage(flow::languagePage());
    next.m_c1->setPage(flow::languagePage());
    bonus.m_c1->setPage(isEnglish() ? bonusEnglishPage : 0);
    flow::onPress(next, [this] { goToNextLevel(); });
    flow::onPress(bonus, [this] { watchBonusVideo(); });
}

void UI_WinLevelLayer::GetKey() {
    LayerHelper::GetKey();
    // Firing the click runs the handler that Init added, with its sound and its hasMovedOn check.
    m_n127->m_n134->onClick.fire();
}

void UI_WinLevelLayer::goToNextLevel() {
    UI_LevelBaseLayer& screen = *UI_LevelBaseLayer::Instance;
    // A screen is left once: a second press, or a reward that comes after Next, stops here instead
    // of selecting yet another level.
    if (screen.hasMovedOn()) {
        return;
    }
    screen.moveOn();
    // Tested before selectNextLevel, so the level being left counts: 4 makes the request, 5 does
    // not.
    if (AppConfig::currentSelectedLevel % 2 == 0) {
        adController::instance->request_intel("dp_game_ins");
    }
    flow::selectNextLevel();
    m_n127->m_n134->setTouchable(false);
    setTimer("next", flow::leaveDelaySeconds, [&screen] {
        screen.close();
        UI_SelectLevelLayer::StartCurrentLevel();
    });
    analyticsController::instance->LogEventMoreSameParam("game_over_next");
}

void UI_WinLevelLayer::watchBonusVideo() {
    const auto reward = [this, panel = owner()] {
        // The video may outlast the panel. The owner is captured by value, so it can be asked
        // before anything touches this.
        if (panel.isAlive()) {
            GetKey();
        } else {
            LayerHelper::GetKey();  // the key was earned all the same
        }
    };
    adController::instance->request_video(reward, "dp_playkey_rev");
    analyticsController::instance->LogEventMoreSameParam("game_over_reward");

    UI_BtnWaiting02& bonus = *m_n127->m_n132;
    bonus.setTouchable(false);
    setTimer("bonus", bonusRestSeconds, [&bonus] { bonus.setTouchable(true); });
}

template struct ui::Binding<UI_WinLevelLayer>;
