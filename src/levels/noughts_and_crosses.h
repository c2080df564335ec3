#pragma once

#include "core/language.h"
#include "ui/text.h"

// What the two games against Mack share.

inline void namePlayers(ui::Text& crosses, ui::Text& noughts) {
    crosses.setText(translated("Mack", "麦克"));
    noughts.setText(translated("You", "你"));
}

// Marks come and go by their alpha, so that an empty cell still takes touches.
inline void drawMark(ui::Object& mark) {
    mark.setAlpha(1);
}

inline void rubOut(ui::Object& mark) {
    mark.setAlpha(0);
}
