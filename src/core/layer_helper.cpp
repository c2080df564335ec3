/*
 * Announces and applies the grants, and wires the shop dialog to a video request whose callback
 * ends in GetKey.
 */
#include "core/layer_helper.h"

#include "bridges/ad_controller.h"
#include "bridges/analytics_controller.h"
#include "core/app_config.h"
#include "core/language.h"
#include "core/notice_pop.h"
#include "core/prefs.h"
#include "core/sound_controller.h"
#include "rewards/shop_layer.h"

namespace {

void announceGrant(const std::string& english, const std::string& chinese) {
    playSound("getcoin");
    UI_noticepop::CreateInstance()->showContent(translated(english, chinese));
}

void watchVideoForKey() {
    analyticsController::instance->LogEventSameParam("game_store_adget");
    // The key is given in the callback, not by the request itself, so nothing is granted unless
    // request_video runs it.
    adController::instance->request_video([] { LayerHelper::GetKey(); }, "dp_storekey_rev");
}

}  // namespace

void LayerHelper::GetKey(int num) {
    const std::string count = std::to_string(num);
    announceGrant("Successfully obtained " + count + " keys", "成功获得钥匙" + count + "把");
    AppConfig::addKeys(num);
}

void LayerHelper::GetAdRemoved() {
    announceGrant("Successfully Removed ADS", "广告已移除");
    // The text matters: checkFlag in saved_game takes anything but "true" or "false" for damage
    // and resets it.
    Prefs::setIsRemovedAds("true");
}

void LayerHelper::ShowShopLayer() {
    UI_ShopLayer::CreateInstance()->ShowYN(watchVideoForKey, [] {});
}
