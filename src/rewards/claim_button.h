#pragma once

#include "core/language.h"
#include "design/BtnLingQu.h"

// The claim button of the gift rows has a page for each label in each language.
inline void labelAsClaim(UI_BtnLingQu& button) {
    button.m_c1->setPage(isEnglish() ? 3 : 1);
}

inline void labelAsClaimAgain(UI_BtnLingQu& button) {
    button.m_c1->setPage(isEnglish() ? 2 : 0);
}
