/*
 * Sets up the main screen's four pages, may open the key offer, then starts the music and asks for
 * a banner.
 */
#include "flow/main_layer.h"

#include "bridges/ad_controller.h"
#include "bridges/analytics_controller.h"
#include "core/prefs.h"
#include "core/sound_controller.h"
#include "flow/select_level_layer.h"
#include "flow/start_layer.h"
#include "rewards/everyday_reward_layer.h"
#include "rewards/shop_keys2_layer.h"
#include "rewards/shop_keys_layer.h"

namespace {

constexpr double bannerRetrySeconds = 30;
constexpr int bannerRetries = 3;

void requestBanner() {
    adController::instance->request_banner();
}

}  // namespace

void UI_MainLayer::Init() {
    m_n131->Init();  // the title page
    m_n130->Init();  // the level list
    m_n126->Init();  // the sign-in page
    m_n132->Init();  // the key shop

    // Both settings are texts, and only an exact "false" in each lets the offer open.
    if (Prefs::IsFirstOpenGame() == "false" && Prefs::IsRemovedAds() == "false") {
        UI_ShopKeys2Layer::CreateInstance()->ShowPop();
        analyticsController::instance->game_buydialog_show_Event();
    }

    soundController::instance->PlayBGM();
    requestBanner();
    // The first request has gone out already; the timer repeats it without checking whether a
    // banner came.
    setTimer("banner", bannerRetrySeconds, requestBanner, bannerRetries);
}

template struct ui::Binding<UI_MainLayer>;
