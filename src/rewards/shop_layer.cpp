/*
 * Prepares a dialog with the caller's two actions and opens it; ShowUI() comes last, so both
 * buttons are wired by the time it is asked for.
 */
#include "rewards/shop_layer.h"

#include "design/BtnClose.h"
#include "design/BtnWaiting.h"
#include "design/shopContentComp.h"
#include "design/shopTitleComp.h"
#include "flow/wiring.h"

void UI_ShopLayer::ShowYN(const ui::Action& ClickYes, const ui::Action& ClickNo) {
    UI_shopContentComp& content = *m_n127;
    content.m_n129->m_c3->setPage(flow::languagePage());  // the title
    m_t0->play();
    flow::onPress(*content.m_n132, ClickYes);
    flow::onDismiss(*this, *content.m_n128, ClickNo);
    ShowUI();
}

template struct ui::Binding<UI_ShopLayer>;
