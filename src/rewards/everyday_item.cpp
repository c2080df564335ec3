/*
 * Fills one sign-in day and keeps its index and keys for the claim; index 0 is shown as day 1.
 */
#include "rewards/everyday_item.h"

#include <string>

#include "core/language.h"

void UI_everydayItem::setItem(int indexday, int keynum) {
    _indexday = indexday;
    _keynum = keynum;
    const std::string day = std::to_string(indexday + 1);
    m_n116->setText(std::to_string(keynum));
    m_n118->setText(translated("No." + day + " Day", "第" + day + "天"));
}

template struct ui::Binding<UI_everydayItem>;
