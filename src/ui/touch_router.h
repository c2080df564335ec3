#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/input.h"
#include "ui/object.h"

namespace ui {

// Turns the fingers' comings and goings into the objects' events.
class TouchRouter {
public:
    // A finger that strays further than this on either axis does not click.
    static constexpr float clickReach = 50;

    // A new finger counts in its touch-begin handler; a lifted one no longer in its touch-end.
    int touchCount() const { return static_cast<int>(fingers_.size()); }
    bool isDown(int finger) const { return fingers_.contains(finger); }
    // On the root. For a finger that is not down, where the last touch was.
    Vec2 touchPosition(int finger) const;

    void capture(int finger, Object& captor);
    void cancelClick(int finger);
    void route(const engine::Touch& touch);

private:
    // An object, then its ancestors.
    using Chain = std::vector<std::shared_ptr<Object>>;

    struct Finger {
        Vec2 start, position;
        Chain pressed, hovered, captors;
        bool mayClick = true;
    };
    struct Click {
        double at = -1;
        Vec2 position;
    };

    static Chain chainAt(Vec2 point);
    void begin(Event event);
    void move(Event event);
    void end(Event event, engine::TouchPhase phase);
    void click(Event event, const Chain& pressed);

    std::map<int, Finger> fingers_;
    Vec2 lastPosition_;
    Click lastClick_;
};

}  // namespace ui
