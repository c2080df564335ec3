#pragma once

#include "design/MainLayer.h"

// The one screen that lasts the whole run. Its transitions bring its four pages into view:
// m_t0 the title page, m_t1 the sign-in page, m_t5 the key shop, and the level list m_selectLevel
// (from the title page, and back in reverse) or m_t4 (from a level).
class UI_MainLayer final : public design::MainLayer {
public:
    void Init();
};
