#pragma once

#include "levels/level_frame.h"

// Wrong feedback with the cross moved onto the piece that caused it.

inline void showWrongAt(LevelFrame& level, const ui::Object& piece) {
    level.showWrong({.at = piece.position()});
}

inline void wrongAtOnTap(LevelFrame& level, ui::Object& piece) {
    piece.onClick.set([&level, &piece] { showWrongAt(level, piece); });
}
