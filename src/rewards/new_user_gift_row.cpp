/*
 * Sets up a gift row whose button asks for a video; the reward removes the row, pays the keys and
 * records the gift as taken.
 */
#include "rewards/new_user_gift_row.h"

#include "bridges/ad_controller.h"
#include "bridges/analytics_controller.h"
#include "core/layer_helper.h"
#include "core/prefs.h"
#include "flow/wiring.h"
#include "rewards/claim_button.h"

namespace {

constexpr int giftKeys = 2;

}  // namespace

UI_xinshoulibaoComp& UI_xinshoulibaoComp::Init() {
    m_c1->setPage(flow::languagePage());
    labelAsClaim(*m_n146);
    flow::onPress(*m_n146, [this] {
        adController::instance->request_video(owner().guard([this] { GetKey(); }), "dp_new_rev");
    });
    return *this;
}

void UI_xinshoulibaoComp::GetKey() {
    RemoveUI();
    LayerHelper::GetKey(giftKeys);
    // The sign-in page adds this row only while the flag is 0.
    Prefs::setIsNewUserGiftGet(1);
    analyticsController::instance->LogEventSameParam("game_sign_new");
}

template struct ui::Binding<UI_xinshoulibaoComp>;
