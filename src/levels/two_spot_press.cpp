/*
 * Remembers the spot under a lone finger and reports it together with the spot of a second one.
 */
#include "levels/two_spot_press.h"

#include "ui/stage.h"

void TwoSpotPress::watch(std::initializer_list<ui::Object*> spots) {
    for (ui::Object* spot : spots) {
        spot->onTouchBegin.set([this, spot] { touchBegin(*spot); });
        spot->onTouchEnd.set([this, spot] { touchEnd(*spot); });
    }
}

void TwoSpotPress::touchBegin(ui::Object& spot) {
    const int fingers = ui::stage().touches.touchCount();
    if (fingers == 1 && !last) {
        last = &spot;
    } else if (fingers == 2 && last) {
        // The first spot stays remembered, so lifting the second finger and putting it down again
        // reports another pair.
        onPair(*last, spot);
    }
}

void TwoSpotPress::touchEnd(ui::Object& spot) {
    if (ui::stage().touches.touchCount() > 0) {
        return;
    }
    last = nullptr;
    if (onLetGo) {
        onLetGo(spot);
    }
}
