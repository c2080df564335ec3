/*
 * Wires the three buttons of a purchase offer, then shows it. Closing it or asking for more
 * removes it at once, while buying leaves it open until the purchase calls back.
 */
#include "rewards/shop_keys2_layer.h"

#include "bridges/analytics_controller.h"
#include "bridges/iap_controller.h"
#include "design/BtnBuyOrGet.h"
#include "design/BtnClose.h"
#include "flow/main_layer.h"
#include "flow/wiring.h"

void UI_ShopKeys2Layer::ShowPop() {
    flow::onPress(*m_n129, [this] {
        RemoveUI();
        analyticsController::instance->game_buydialog_close_Event();
    });
    flow::onPress(*m_n145, [this] {
        iapController::instance->request_iapItem06(owner().guard([this] { RemoveUI(); }));
        // Logged at the tap, so it counts requests, not completed purchases.
        analyticsController::instance->game_store_buyget_Event("bp_iap_open_dialog");
    });
    flow::onPress(*m_nLearnMore, [this] {
        RemoveUI();
        UI_MainLayer::Instance->m_t5->play();  // to the key shop
        analyticsController::instance->game_buydialog_more_Event();
    });
    ShowUI();
}

template struct ui::Binding<UI_ShopKeys2Layer>;
