/*
 * Sets up a gift row whose button asks for a video and pays one gift for it. The row stays in
 * place afterwards.
 */
#include "rewards/key_gift_row.h"

#include "bridges/ad_controller.h"
#include "bridges/analytics_controller.h"
#include "core/layer_helper.h"
#include "flow/wiring.h"
#include "rewards/claim_button.h"

UI_yaoshilibaoComp& UI_yaoshilibaoComp::Init() {
    m_c1->setPage(flow::languagePage());
    labelAsClaim(*m_n147);
    flow::onPress(*m_n147, [this] {
        adController::instance->request_video(owner().guard([this] { GetKey(); }),
                                              "dp_signkey_rev");
    });
    return *this;
}

void UI_yaoshilibaoComp::GetKey() {
    // Later rewards set the same page again, so the button keeps this label however often it is
    // used.
    labelAsClaimAgain(*m_n147);
    LayerHelper::GetKey();
    analyticsController::instance->LogEventSameParam("game_sign_getkey");
}

template struct ui::Binding<UI_yaoshilibaoComp>;
