/*
 * Fills in a yes-or-no dialog and wires its buttons before showing it.
 */
#include "flow/reset_level_layer.h"

#include "design/BtnClose.h"
#include "design/BtnOK.h"
#include "design/ReSetLevelComp.h"
#include "design/shopTitleComp.h"
#include "flow/wiring.h"

void UI_ReSetLevelLayer::ShowYN(const std::string& StrContent, const ui::Action& ClickYes,
                                const ui::Action& ClickNo) {
    UI_ReSetLevelComp& card = *m_n127;
    UI_BtnOK& ok = *card.m_n140;
    m_t0->play();
    card.m_n133->setText(StrContent);
    // The title and the OK button choose their language by page, while the question is shown just
    // as the caller passed it.
    card.m_n138->m_c3->setPage(flow::languagePage());  // the title
    ok.m_c1->setPage(flow::languagePage());
    flow::onPress(ok, ClickYes);
    flow::onDismiss(*this, *card.m_n141, ClickNo);
    ShowUI();
}

template struct ui::Binding<UI_ReSetLevelLayer>;
