#pragma once

#include "ui/object.h"

namespace ui {

// A picture. It takes no touches.
class Image : public Object {
public:
    // How much of the picture shows, from 0 to 1, counted from the side that the layout names.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

    std::string kind() const override { return "image"; }
    void apply(const Properties& properties) override;

protected:
    void setPicture(const std::string& file) { change(picture_, file); }
    void drawSelf(engine::Canvas& canvas, const engine::Paint& paint) override;

private:
    Rect filledPart() const;

    std::string picture_;
    std::string fillFrom_ = "left";
    float fillAmount_ = 1;
    bool flipped_ = false;
};

}  // namespace ui
