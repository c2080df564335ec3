/*
 * Fills in the skip dialog's texts, wires its two buttons to the caller's actions and only then
 * shows it.
 */
#include "flow/skip_level_layer.h"

#include "design/BtnClose.h"
#include "design/BtnWaiting.h"
#include "design/shopTitleComp.h"
#include "design/skipLevelComp.h"
#include "flow/wiring.h"

void UI_SkipLevelLayer::ShowYN(const ui::Action& ClickYes, const ui::Action& ClickNo) {
    UI_skipLevelComp& card = *m_n127;
    m_t0->play();
    card.m_n129->m_c3->setPage(flow::languagePage());  // the title
    card.m_n133->setText(
        translated("It takes 2 keys to skip this level, the current key is insufficient.",
                   "跳过本关需要2把钥匙，你现在的钥匙还不够。"));
    flow::onPress(*card.m_n132, ClickYes);
    // ClickNo runs before the dialog is removed, so the action still finds it in place.
    flow::onDismiss(*this, *card.m_n128, ClickNo);
    ShowUI();
}

template struct ui::Binding<UI_SkipLevelLayer>;
