/*
 * Fills in the toast before showing it, and removes it from the animation's end callback.
 */
#include "core/notice_pop.h"

#include <limits>

void UI_noticepop::showContent(const std::string& content) {
    m_n129->setText(content);
    setSortingOrder(std::numeric_limits<int>::max());
    ShowUI();
    m_t0->play([this] { RemoveUI(); });
}

template struct ui::Binding<UI_noticepop>;
