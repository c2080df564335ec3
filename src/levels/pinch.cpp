/*
 * Turns touch events on a piece into pinch steps: each move with two fingers down compares their
 * gap with the last one kept in dis and reports only the direction.
 */
#include "levels/pinch.h"

#include <utility>

#include "ui/stage.h"

void Pinch::watch(ui::Object& piece, std::function<void(Way)> onStep) {
    onStep_ = std::move(onStep);
    piece.onTouchBegin.set([this](ui::Event& event) { catchTouchMove(event); });
    piece.onTouchMove.set([this](ui::Event& event) { move(event); });
}

void Pinch::catchTouchMove(const ui::Event& event) {
    event.captureTouch();
    dis = 0;  // a new pinch is not measured against the end of the one before
    if (onGrab) {
        onGrab();
    }
}

void Pinch::move(const ui::Event& event) {
    const ui::TouchRouter& touches = ui::stage().touches;
    if (touches.touchCount() == 1 && onLoneMove) {
        onLoneMove(event.position);
    }
    if (touches.touchCount() != 2) {
        dis = 0;
        return;
    }
    const float gap = (touches.touchPosition(0) - touches.touchPosition(1)).length();
    // The first move of a pair only stores its gap: 120 after 0 reports nothing, then 130 after
    // 120 reports Apart. An unchanged gap counts as Together.
    if (const float before = std::exchange(dis, gap); before != 0) {
        onStep_(gap > before ? Way::Apart : Way::Together);
    }
}

void growBy(ui::Object& piece, float step) {
    piece.setScale(piece.scale() + ui::Vec2{step, step});
}
