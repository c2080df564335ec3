#pragma once

#include "ui/progress_bar.h"

namespace ui {

// A progress bar with a child "grip", centred on the bar's tip, by which the player moves it.
class Slider : public ProgressBar {
public:
    Listener onChanged{*this};  // by the player, not by setValue

    std::string kind() const override { return "slider"; }

protected:
    void bind() override;
    void showValue() override;

private:
    void slideTo(Vec2 tip);

    Object* grip_ = nullptr;
    Vec2 tipFromFinger_;
};

}  // namespace ui
