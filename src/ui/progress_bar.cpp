/*
 * Resizes one child to show a value. The designed rectangle is recorded when the bar is bound, and
 * later sizes and positions are derived from that record, not from the bar's present shape.
 */
#include "ui/progress_bar.h"

#include <algorithm>

#include "ui/properties.h"

namespace ui {

void ProgressBar::setValue(double value) {
    value_ = std::clamp(value, 0.0, max_);
    if (bar_) {
        showValue();
    }
}

void ProgressBar::apply(const Properties& properties) {
    Component::apply(properties);
    // Read before the value, which is clamped to it.
    properties.read("max", max_);
    properties.read("reverse", reversed_);
    setValue(properties.find<double>("value").value_or(value_));
}

void ProgressBar::bind() {
    upright_ = findChild("bar_v") != nullptr;
    bar_ = findChild(upright_ ? "bar_v" : "bar");
    fullBar_ = {bar_->position(), bar_->size()};
    showValue();
}

void ProgressBar::showValue() {
    // For a bar 200 wide at x 10, a quarter is 50 wide at x 10, or at x 160 when reversed.
    const Vec2 size = fullBar_.size * (upright_ ? Vec2{1, fraction()} : Vec2{fraction(), 1});
    const bool fromFarEnd = upright_ != reversed_;
    bar_->setSize(size);
    bar_->setPosition(fromFarEnd ? fullBar_.end() - size : fullBar_.origin);
}

Vec2 ProgressBar::tipAt(float fraction) const {
    const float along = upright_ != reversed_ ? 1 - fraction : fraction;
    return fullBar_.origin + fullBar_.size * (upright_ ? Vec2{0.5F, along} : Vec2{along, 0.5F});
}

}  // namespace ui
