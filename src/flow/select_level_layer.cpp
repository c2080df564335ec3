/*
 * Shows the level list and starts levels from it. Each tile takes its number and state from
 * AppConfig, and a click on an unlocked tile stores the selected level there and calls
 * StartCurrentLevel. The level screen calls the same method for Replay and Skip, so it relies only
 * on the stored selection and closes any level screen still open. On the way back from a level,
 * updateLevelInfo is called again to show the new states.
 */
#include "flow/select_level_layer.h"

#include "bridges/ad_controller.h"
#include "bridges/analytics_controller.h"
#include "core/app_config.h"
#include "core/app_enter_scene_controller.h"
#include "core/check_phone_rotation.h"
#include "core/layer_helper.h"
#include "core/notice_pop.h"
#include "core/sound_controller.h"
#include "design/BtnBack.h"
#include "design/BtnKeyNum.h"
#include "design/LevelSelectItem.h"
#include "flow/current_level.h"
#include "flow/level_base_layer.h"
#include "flow/main_layer.h"
#include "flow/wiring.h"
#include "ui/stage.h"

namespace {

UI_LevelSelectItem& asTile(ui::Object& item) {
    // A cast to a reference, so an item of another type throws std::bad_cast instead of giving
    // null.
    return dynamic_cast<UI_LevelSelectItem&>(item);
}

void refuseLockedLevel() {
    playSound("wrong");
    const std::string first = std::to_string(AppConfig::getLevelMax());
    UI_noticepop::CreateInstance()->showContent(
        translated("Please complete level " + first + " first", "请先完成第" + first + "关"));
}

void beginLevel(UI_LevelBaseLayer& screen, int classNumber) {
    // The level is created by name: player level 1 has class number 100 and so uses the item
    // "Level100".
    const std::string item = "Level" + std::to_string(classNumber);
    ui::Component& level = *ui::stage().library.create("UITamboro", item);
    screen.addChildAt(level, 1);  // over the background, under everything else
    level.followRoot();
    level.onBegin();
}

void unlockFirstUnpassedLevel() {
    const int level = AppConfig::getLevelMax();
    // With every level passed, that is the last one, which stays passed.
    if (AppConfig::getLevelState(level) != LevelState::passed) {
        AppConfig::setLevelState(level, LevelState::current);
    }
}

}  // namespace

void UI_SelectLevelLayer::Init() {
    flow::followKeys(*this, [this] { MyPlayer_playerKeysChangeEventHandler(); });
    flow::onPress(*m_n103, LayerHelper::ShowShopLayer);
    flow::onPress(*m_n125, [this] { goBack(); });
    updateLevelInfo();
}

void UI_SelectLevelLayer::goBack() {
    adController::instance->request_intel("dp_list2main_ins");
    setTimer("back", flow::leaveDelaySeconds,
             [] { UI_MainLayer::Instance->m_selectLevel->playReverse(); });
    analyticsController::instance->LogEventSameParam("game_list_back");
}

void UI_SelectLevelLayer::updateLevelInfo() {
    ui::List& list = *m_n124;
    list.itemRenderer = [this](int num, ui::Component& item) { RenderListItem(num, item); };
    list.setItemCount(static_cast<int>(AppConfig::tipsPropertyList.size()));
    list.onClickItem.add("open", [this](ui::Event& event) { onClickItem(event); });
}

void UI_SelectLevelLayer::RenderListItem(int num, ui::Component& item) {
    UI_LevelSelectItem& tile = asTile(item);
    tile.m_n118->setText(std::to_string(AppConfig::tipsPropertyList.at(num).index));
    for (const LevelState& level : AppConfig::levelStateList) {
        // Tiles count from 0 and levels from 1, so tile 0 takes the state whose index is 1.
        // Without a match the tile keeps the page it had.
        if (level.index == num + 1) {
            tile.m_c1->setPage(level.state);
        }
    }
    // The tile of the current level scrolls itself into view, so the list opens where play goes
    // on.
    if (tile.m_c1->page() == LevelState::current) {
        m_n124->scrollToView(num);
    }
}

void UI_SelectLevelLayer::onClickItem(const ui::Event& context) {
    const UI_LevelSelectItem& tile = asTile(*context.data);
    // The lock is read from the tile's page, as RenderListItem last set it, not from AppConfig. A
    // refused click leaves the selection unchanged.
    if (tile.m_c1->page() == LevelState::locked) {
        refuseLockedLevel();
        return;
    }
    playSound("clickbtn");
    // The fifth tile has child index 4 and selects level 5.
    AppConfig::currentSelectedLevel = m_n124->childIndex(tile) + 1;
    StartCurrentLevel();
}

void UI_SelectLevelLayer::StartCurrentLevel() {
    // Two fingers can pick two levels from the list at once.
    if (UI_LevelBaseLayer::Instance) {
        UI_LevelBaseLayer::Instance->close();
    }
    AppEnterSceneController::Instance->StartRecord();
    CheckPhoneRotation::Instance->Init();

    // Expects currentSelectedLevel to be set already. The mirrored number picks both the tips and
    // the level class, so the question and the level match.
    const int classNumber = flow::mirroredNumber(AppConfig::currentSelectedLevel);
    UI_LevelBaseLayer& screen = *UI_LevelBaseLayer::CreateInstance();
    screen.Init();
    screen.ShowUI();
    screen.configLevel(classNumber);
    // The level goes in after the screen has been set up and before the intro plays.
    beginLevel(screen, classNumber);
    screen.reSetLevel();

    // Needed at each start, because a win or a skip marks only its own level as passed.
    unlockFirstUnpassedLevel();
    analyticsController::instance->GamePlayLogEvent("game_play");
    AppEnterSceneController::Instance->IsOpenGame = 1;
}

void UI_SelectLevelLayer::MyPlayer_playerKeysChangeEventHandler() {
    m_n103->m_n4->setText(std::to_string(AppConfig::myPlayer.keys()));
}

template struct ui::Binding<UI_SelectLevelLayer>;
