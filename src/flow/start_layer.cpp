/*
 * Wires the title page's buttons to the pages they open and keeps its key count up to date. Init
 * registers the handlers. Those for the level list, the shop and the sign-in reach their page
 * through UI_MainLayer::Instance, which has to be set before a press.
 */
#include "flow/start_layer.h"

#include "bridges/ad_controller.h"
#include "bridges/analytics_controller.h"
#include "core/app_config.h"
#include "core/layer_helper.h"
#include "core/prefs.h"
#include "core/sound_controller.h"
#include "design/BtnEveryDay.h"
#include "design/BtnKeyNum.h"
#include "design/BtnShop.h"
#include "design/BtnStart.h"
#include "engine/engine.h"
#include "flow/main_layer.h"
#include "flow/select_level_layer.h"
#include "flow/wiring.h"

namespace {

void openLevelList() {
    engine::logInfo("Start");
    playSound("clickbtn");
    UI_MainLayer::Instance->m_selectLevel->play();
    // Redrawn at each opening, so the list shows the level states of that moment.
    UI_SelectLevelLayer::Instance->updateLevelInfo();
    adController::instance->preload_intel();
    analyticsController::instance->LogEventSameParam("game_list");
    Prefs::setIsFirstOpenGame("false");
}

void openShop() {
    engine::logInfo("Shop");
    playSound("clickbtn");
    UI_MainLayer::Instance->m_t5->play();
    analyticsController::instance->LogEventSameParam("game_store");
}

void openSignIn() {
    engine::logInfo("KeyNum");
    playSound("clickbtn");
    UI_MainLayer::Instance->m_t1->play();
    adController::instance->preload_intel();
    analyticsController::instance->LogEventSameParam("game_sign");
}

}  // namespace

void UI_StartLayer::Init() {
    // The handler also runs at once, so the count is filled in before any key changes hands.
    flow::followKeys(*this, [this] { MyPlayer_playerKeysChangeEventHandler(); });
    m_n113->onClick.add(openLevelList);
    m_n123->onClick.add(openShop);
    // onPress adds the click sound here; the handlers added directly to onClick play it
    // themselves.
    flow::onPress(*m_n103, LayerHelper::ShowShopLayer);
    m_n124->onClick.add(openSignIn);
}

void UI_StartLayer::MyPlayer_playerKeysChangeEventHandler() {
    m_n103->m_n4->setText(std::to_string(AppConfig::myPlayer.keys()));
}

template struct ui::Binding<UI_StartLayer>;
