#pragma once

#include <map>
#include <memory>

#include "ui/object.h"

namespace ui {

// Moves draggable objects with the finger, one at a time.
class Dragger {
public:
    // How far a finger moves on either axis before it drags or scrolls.
    static constexpr float threshold = 10;

    // Null when nothing is being dragged.
    Object* dragged() const { return dragged_.get(); }

    void press(Object& object, const Event& event);
    void move(Object& object, Event& event);
    void release(Object& object, Event& event);
    void stop(const Object& object);

private:
    struct Press {
        std::weak_ptr<Object> object;
        Vec2 position;
    };

    void start(Object& object, Event& event);
    void drop(Event event);

    std::map<int, Press> presses_;  // by finger: those that may yet become drags
    std::shared_ptr<Object> dragged_;
    int finger_ = -1;
    Vec2 objectStart_, fingerStart_;
};

}  // namespace ui
