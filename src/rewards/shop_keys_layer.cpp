/*
 * Wires the shop's buttons to purchase requests and analytics. The packs of keys share sell(),
 * which logs each tap under its sku, while the first item logs an event of its own. The pack that
 * removes the ads also takes the player back to the title when its purchase calls back, and its
 * button is disabled if the saved preference says it is bought.
 */
#include "rewards/shop_keys_layer.h"

#include <string>

#include "bridges/analytics_controller.h"
#include "bridges/iap_controller.h"
#include "core/prefs.h"
#include "design/BtnBuyOrGet.h"
#include "design/BtnClose.h"
#include "design/BuyItemComp.h"
#include "flow/main_layer.h"
#include "flow/wiring.h"

namespace {

void sell(UI_BuyItemComp& item, const std::string& sku, const ui::Action& requestPurchase) {
    flow::onPress(*item.m_n139, [sku, requestPurchase] {
        requestPurchase();
        analyticsController::instance->game_store_buyget_Event(sku);
    });
}

void returnToTitle() {
    UI_MainLayer::Instance->m_t0->play();
}

}  // namespace

void UI_ShopKeysLayer::Init() {
    flow::onPress(*m_n129, [] {
        returnToTitle();
        analyticsController::instance->LogEventSameParam("game_store_back");
    });
    flow::onPress(*m_n131->m_n139, [] {
        iapController::instance->request_iapItem01();
        analyticsController::instance->LogEventSameParam("game_store_adget");
    });
    sell(*m_n137, "bp_iap_10keys", [] { iapController::instance->request_iapItem02(); });
    sell(*m_n138, "bp_iap_20keys", [] { iapController::instance->request_iapItem03(); });
    sell(*m_n139, "bp_iap_40keys", [] { iapController::instance->request_iapItem04(); });
    sell(*m_n140, "bp_iap_40keys_removeads", [this] {
        iapController::instance->request_iapItem05(owner().guard([this] {
            returnToTitle();
            // Reads the saved preference again, so the purchase must be stored before this
            // callback runs for the button to turn grey.
            showRemoveAdsState();
        }));
    });
    showRemoveAdsState();
}

void UI_ShopKeysLayer::showRemoveAdsState() {
    // The preference is text, and any value other than "true" leaves the pack on sale.
    const bool isBought = Prefs::IsRemovedAds() == "true";
    m_n140->m_n139->setTouchable(!isBought);
    m_n140->m_n139->setGreyed(isBought);
}

template struct ui::Binding<UI_ShopKeysLayer>;
