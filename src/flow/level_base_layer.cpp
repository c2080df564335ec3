/*
 * Runs the screen round one level: it wires the buttons, shows the question, gives hints and skips
 * for keys or videos, and records a win. Back, Replay and Skip open a question first, and the
 * answer acts only if this screen is still there. Replay and Skip close the screen and have the
 * level list build a new one, while Back returns to the list after a delay. The selected level,
 * level states and keys live in AppConfig, so the order of changes there matters.
 */
#include "flow/level_base_layer.h"

#include "bridges/ad_controller.h"
#include "bridges/analytics_controller.h"
#include "core/app_config.h"
#include "core/app_enter_scene_controller.h"
#include "core/check_phone_rotation.h"
#include "core/sound_controller.h"
#include "design/BtnBack.h"
#include "design/BtnKeyNum.h"
#include "design/BtnNext.h"
#include "design/BtnRePlay.h"
#include "flow/current_level.h"
#include "flow/main_layer.h"
#include "flow/reset_level_layer.h"
#include "flow/select_level_layer.h"
#include "flow/skip_level_layer.h"
#include "flow/tip_level_layer.h"
#include "flow/win_level_layer.h"
#include "flow/wiring.h"

namespace {

constexpr int hintPrice = 1;
constexpr int skipPrice = 2;

bool canAfford(int price) {
    return AppConfig::myPlayer.keys() >= price;
}

void report(const std::string& event) {
    analyticsController::instance->LogEventMoreSameParam(event);
}

void markHintBought(int level) {
    AppConfig::levelStateList.at(level - 1).tipshowed = true;
    AppConfig::storeLevelStates();
}

// Only counts and reports; buyHint checks the same state again and decides how the hint is paid
// for.
void pressHint() {
    report("game_play_tips");
    if (!flow::currentState().tipshowed) {
        AppEnterSceneController& app = *AppEnterSceneController::Instance;
        if (app.IsStart) {
            ++app.TipKeyCount;
        }
        if (!canAfford(hintPrice)) {
            report("game_play_kshow");
            report("game_play_kshow_c");
        }
    }
    UI_LevelBaseLayer::buyHint();
}

}  // namespace

void UI_LevelBaseLayer::Init() {
    soundController::instance->PlayBGM();
    flow::followKeys(*this, [this] { MyPlayer_playerKeysChangeEventHandler(); });
    m_n146->Init();  // the win panel
    m_n148->setVisible(AppEnterSceneController::Instance->BannerShowed);

    flow::onPress(*m_n125, [this] {
        confirm(translated("Back to selection?", "返回选关?"),
                owner().guard([this] { leaveForList(); }));
    });
    flow::onPress(*m_n138, [this] {
        confirm(translated("Do you want to play again?", "要重来吗?"),
                whileCurrent([this] { replay(); }));
    });
    flow::onPress(*m_n137, [this] { offerSkip(); });
    flow::onPress(*m_n103, pressHint);
}

// For class 100 this reads entry 99; if the index there is 100, the title is "No.1".
void UI_LevelBaseLayer::configLevel(int level) {
    const TipsProperty& tips = AppConfig::tipsPropertyList.at(level - 1);
    m_n140->setText("No." + std::to_string(flow::mirroredNumber(tips.index)));
    m_n141->setText(tips.question);
}

void UI_LevelBaseLayer::reSetLevel() {
    m_t0->play();
}

// Passes whichever level is selected at this moment, so it must run before the selection moves on.
void UI_LevelBaseLayer::Win() {
    won_ = true;
    playSound("win");
    m_win->play();
    m_n146->m_t0->play();
    report("game_over");
    const int level = AppConfig::currentSelectedLevel;
    AppConfig::setLevelState(level, LevelState::passed);
    analyticsController::instance->LogEvent("Achieve Level", "level", std::to_string(level));
}

void UI_LevelBaseLayer::ShowThisLevelTip() {
    UI_TipLevelLayer::CreateInstance()->showContent(flow::currentTips().content);
    markHintBought(AppConfig::currentSelectedLevel);
}

void UI_LevelBaseLayer::buyHint() {
    if (flow::currentState().tipshowed) {
        ShowThisLevelTip();
    } else if (canAfford(hintPrice)) {
        ShowThisLevelTip();
        // Taken last, when the hint is already open and stored as bought.
        AppConfig::addKeys(-hintPrice);
    } else {
        adController::instance->request_video(Instance->hintReward(), "dp_playkey_rev");
    }
}

ui::Action UI_LevelBaseLayer::hintReward() {
    // Copied now, because another level may be selected by the time the video ends. The level is
    // then marked by this number even if show does nothing.
    const int level = AppConfig::currentSelectedLevel;
    return [level, show = whileCurrent(ShowThisLevelTip)] {
        show();
        markHintBought(level);
    };
}

// The level must be marked as passed before the selection moves. After close only shared state and
// static calls are used, not this screen's members. On level 100 the selection stays put, so the
// same level starts again.
void UI_LevelBaseLayer::SkipAndStartNextLevel() {
    close();
    if (!flow::isCurrentLevelPassed()) {
        AppConfig::setLevelState(AppConfig::currentSelectedLevel, LevelState::passed);
    }
    flow::selectNextLevel();
    UI_SelectLevelLayer::StartCurrentLevel();
}

void UI_LevelBaseLayer::MyPlayer_playerKeysChangeEventHandler() {
    m_n103->m_n4->setText(std::to_string(AppConfig::myPlayer.keys()));
}

void UI_LevelBaseLayer::close() {
    removeQuestion_();
    RemoveUI();
}

template <class Dialog>
Dialog& UI_LevelBaseLayer::newQuestion() {
    removeQuestion_();
    Dialog& dialog = *Dialog::CreateInstance();
    // The guard belongs to the dialog, so calling this after the dialog has closed itself does not
    // touch the dangling reference.
    removeQuestion_ = dialog.owner().guard([&dialog] { dialog.RemoveUI(); });
    return dialog;
}

void UI_LevelBaseLayer::confirm(const std::string& question, const ui::Action& onYes) {
    // No needs no action, as the dialog closes itself. After yes it stays open until close or the
    // next question removes it.
    newQuestion<UI_ReSetLevelLayer>().ShowYN(question, onYes, [] {});
}

ui::Action UI_LevelBaseLayer::whileCurrent(ui::Action action) {
    // The owner is checked before the inner action runs, so movedOn_ is read only while this
    // screen exists.
    return owner().guard([this, action = std::move(action)] {
        if (!movedOn_) {
            action();
        }
    });
}

void UI_LevelBaseLayer::leaveForList() {
    // Comes before the delay, so that a video ending meanwhile cannot start the next level.
    moveOn();
    adController::instance->request_intel("dp_game_ins");
    setTimer("back", flow::leaveDelaySeconds, [this] {
        close();
        CheckPhoneRotation::Instance->Init();
        UI_MainLayer::Instance->m_t4->play();
        UI_SelectLevelLayer::Instance->updateLevelInfo();
        AppEnterSceneController::Instance->StopRecord();
        report("game_play_back");
    });
}

void UI_LevelBaseLayer::replay() {
    AppEnterSceneController::Instance->StopRecord();
    report("game_play_refr");
    close();
    UI_SelectLevelLayer::StartCurrentLevel();
}

// A passed level is skipped for nothing, whatever the keys. For one not passed, 3 keys pay the
// price of 2 and leave 1, while 1 key is too few and a video is offered instead.
void UI_LevelBaseLayer::offerSkip() {
    const std::string question = translated("Do you want to skip it?", "是否跳过?");
    const ui::Action skip = whileCurrent([this] { SkipAndStartNextLevel(); });
    if (canAfford(skipPrice)) {
        confirm(question, whileCurrent([this] { skipForKeys(); }));
    } else if (flow::isCurrentLevelPassed()) {
        confirm(question, skip);
    } else {
        newQuestion<UI_SkipLevelLayer>().ShowYN(
            [skip] { adController::instance->request_video(skip, "dp_playkey_rev"); }, [] {});
    }
}

void UI_LevelBaseLayer::skipForKeys() {
    AppEnterSceneController::Instance->StopRecord();
    report("game_play_next");
    // Must be read first: the skip marks this level as passed and then selects another, so asking
    // afterwards would give the wrong answer.
    const bool isFree = flow::isCurrentLevelPassed();
    SkipAndStartNextLevel();
    if (!isFree) {
        AppConfig::addKeys(-skipPrice);
    }
}

template struct ui::Binding<UI_LevelBaseLayer>;
