#pragma once

#include "ui/object.h"

namespace ui {

// A finger held on an object: begin and a first action after 1.5 s, then an action every second.
// Keep it as a member of the component that holds the object.
class LongPressGesture {
public:
    explicit LongPressGesture(Object& host);

    Listener onBegin;
    Listener onAction;
    Listener onEnd;  // the finger lifted after a begin

private:
    void press(Event& event);
    void tick();
    void release(const Event& event);

    Object& host_;
    int finger_ = -1;
    Vec2 start_;
    bool begun_ = false;
};

}  // namespace ui
