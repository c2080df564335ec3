#pragma once

#include "ui/component.h"

namespace ui {

// Shows a value from 0 to max by the length of its child "bar", or "bar_v" if that stands upright.
// The bar is designed at full length; it grows rightwards or upwards unless reversed.
class ProgressBar : public Component {
public:
    double value() const { return value_; }
    void setValue(double value);
    double max() const { return max_; }

    std::string kind() const override { return "progress bar"; }
    void apply(const Properties& properties) override;

protected:
    void bind() override;
    virtual void showValue();
    // Where the bar's tip is at that fraction of its length.
    Vec2 tipAt(float fraction) const;
    float fraction() const { return static_cast<float>(value_ / max_); }

private:
    Object* bar_ = nullptr;
    Rect fullBar_;
    double value_ = 0;
    double max_ = 100;
    bool upright_ = false;
    bool reversed_ = false;
};

}  // namespace ui
