#pragma once

#include "design/everydayItem.h"

// One day of the sign-in page.
class UI_everydayItem final : public design::everydayItem {
public:
    // The pages of m_c2.
    enum class State { Locked, Claimed, Claimable };

    void setItem(int indexday, int keynum);
    State state() const { return static_cast<State>(m_c2->page()); }
    void setState(State state) { m_c2->setPage(static_cast<int>(state)); }

    int _indexday = 0;  // from 0
    int _keynum = 0;
};
