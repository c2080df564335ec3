#pragma once

#include "ui/object.h"

namespace ui {

// A plain shape. Its whole box takes touches, even without a colour.
class Graph : public Object {
public:
    std::string kind() const override { return "graph"; }
    void apply(const Properties& properties) override;

protected:
    void drawSelf(engine::Canvas& canvas, const engine::Paint& paint) override;
    bool isOpaqueOver(Rect area) const override;
    Object* hitSelf(Vec2 point) override { return box().contains(point) ? this : nullptr; }

private:
    engine::Shape shape_;
};

}  // namespace ui
