/*
 * Wires four buttons to one count: plus, minus and Clean change it and rewrite the display, while
 * Sure runs the caller's judge.
 */
#include "levels/counter.h"

#include <algorithm>
#include <string>

#include "core/language.h"
#include "core/sound_controller.h"

// The handlers keep a reference to count, so it must live as long as they can run.
void askForCount(int& count, const CounterControls& controls, const ui::Action& judge,
                 CounterQuirks quirks) {
    controls.sureLabel->setText(translated("Sure", "确定"));
    controls.cleanLabel->setText(translated("Clean", "清除"));

    const auto onPress = [quirks](ui::Object* button, const ui::Action& action) {
        button->onClick.set([quirks, action] {
            if (quirks.clicks) {
                playSound("clickbtn");
            }
            action();
        });
    };
    const auto step = [&count, quirks, display = controls.display](int by) {
        // A step of -1 from 0 gives max(-1, 0) = 0, or -1 with goesBelowZero.
        count = quirks.goesBelowZero ? count + by : std::max(count + by, 0);
        display->setText(std::to_string(count));
    };

    onPress(controls.plus, [step] { step(1); });
    onPress(controls.minus, [step] { step(-1); });
    onPress(controls.clean, [&count, quirks, display = controls.display] {
        count = 0;
        // Even behind a blank display the count is 0, so the next plus shows 1.
        display->setText(quirks.cleanLeavesBlank ? "" : "0");
    });
    onPress(controls.sure, judge);
}
