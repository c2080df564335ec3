#pragma once

#include <optional>

#include "ui/ease.h"

namespace ui {

class Object;
class Properties;

// One property of one object over a stretch of a transition.
class Track {
public:
    Track(Object& target, const Properties& design);

    void rewind() { state_ = State::Waiting; }
    // Shows the value at that time of the transition; until it is due, it leaves the target alone.
    void seek(double time, bool reversed);

    struct Property;

private:
    enum class State { Waiting, Running, Done };

    float progressAt(double time) const;

    Object* target_;
    const Property* property_;
    double at_ = 0;
    double length_ = 0;
    int times_ = 1;
    bool yoyo_ = false;
    Ease curve_;
    std::optional<float> designedFrom_, designedTo_;
    float by_ = 0;
    // As last played forwards, which is what a reverse play undoes.
    float from_ = 0, to_ = 0;
    bool hasEnds_ = false;
    State state_ = State::Waiting;
};

}  // namespace ui
