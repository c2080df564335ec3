/*
 * Moves one property of an object along an eased curve between two ends. A name from the design
 * picks a getter and a setter that treat the property as a float. Calls to seek give a time on the
 * forward timeline, even in reverse; the first one that finds the track due settles the ends, and
 * from then on each writes a value until the track is done. A done track writes nothing until it
 * is rewound.
 */
#include "ui/track.h"

#include <algorithm>
#include <map>

#include "engine/sequence.h"
#include "ui/component.h"
#include "ui/movie_clip.h"
#include "ui/properties.h"

namespace ui {

struct Track::Property {
    float (*get)(Object&);
    void (*set)(Object&, float);
};

namespace {

MovieClip& clip(Object& object) {
    return dynamic_cast<MovieClip&>(object);
}

Image& image(Object& object) {
    return dynamic_cast<Image&>(object);
}

Controller& pages(Object& object) {
    return dynamic_cast<Component&>(object).controller("c1");
}

// The map is built once and never changes, so a track can keep a pointer to its entry. An unknown
// name throws std::out_of_range. Switches are on above 0, and whole numbers drop their fraction:
// 2.9 sets frame 2.
const Track::Property& propertyNamed(const std::string& name) {
    // clang-format off
    static const std::map<std::string, Track::Property> properties{
        {"x", {[](Object& o) { return o.x(); }, [](Object& o, float v) { o.setX(v); }}},
        {"y", {[](Object& o) { return o.y(); }, [](Object& o, float v) { o.setY(v); }}},
        {"width", {[](Object& o) { return o.width(); },
                   [](Object& o, float v) { o.setSize({v, o.height()}); }}},
        {"height", {[](Object& o) { return o.height(); },
                    [](Object& o, float v) { o.setSize({o.width(), v}); }}},
        {"scaleX", {[](Object& o) { return o.scale().x; },
                    [](Object& o, float v) { o.setScale({v, o.scale().y}); }}},
        {"scaleY", {[](Object& o) { return o.scale().y; },
                    [](Object& o, float v) { o.setScale({o.scale().x, v}); }}},
        {"rotation", {[](Object& o) { return o.rotation(); },
                      [](Object& o, float v) { o.setRotation(v); }}},
        {"alpha", {[](Object& o) { return o.alpha(); }, [](Object& o, float v) { o.setAlpha(v); }}},
        {"visible", {[](Object& o) { return o.visible() ? 1.0F : 0.0F; },
                     [](Object& o, float v) { o.setVisible(v > 0); }}},
        {"touchable", {[](Object& o) { return o.touchable() ? 1.0F : 0.0F; },
                       [](Object& o, float v) { o.setTouchable(v > 0); }}},
        {"fill", {[](Object& o) { return image(o).fillAmount(); },
                  [](Object& o, float v) { image(o).setFillAmount(v); }}},
        {"playing", {[](Object& o) { return clip(o).playing() ? 1.0F : 0.0F; },
                     [](Object& o, float v) { clip(o).setPlaying(v > 0); }}},
        {"frame", {[](Object& o) { return static_cast<float>(clip(o).frame()); },
                   [](Object& o, float v) { clip(o).setFrame(static_cast<int>(v)); }}},
        {"page", {[](Object& o) { return static_cast<float>(pages(o).page()); },
                  [](Object& o, float v) { pages(o).setPage(static_cast<int>(v)); }}},
    };
    // clang-format on
    return properties.at(name);
}

}  // namespace

Track::Track(Object& target, const Properties& design)
    : target_(&target),
      property_(&propertyNamed(design.get<std::string>("property"))),
      curve_(static_cast<Ease>(design.get<int>("ease"))),
      designedFrom_(design.find<float>("from")),
      designedTo_(design.find<float>("to")) {
    design.read("at", at_);
    design.read("for", length_);
    design.read("times", times_);
    design.read("yoyo", yoyo_);
    design.read("by", by_);
}

void Track::seek(double time, bool reversed) {
    // The slack makes each edge count a little early in the direction of play: with an end at 2, a
    // forward play is done just below 2, and a reverse one comes due just above it.
    const bool pastStart = time >= at_ + (reversed ? engine::timeSlack : -engine::timeSlack);
    const bool pastEnd =
        time >= at_ + length_ * times_ + (reversed ? engine::timeSlack : -engine::timeSlack);
    if (state_ == State::Done || (reversed ? pastEnd : !pastStart)) {
        return;
    }
    // Ends that the design leaves open are read here, so a looped "by" of 5 goes from 10 to 15,
    // then from 15 to 20. A reverse play keeps the ends of the forward one, since the current
    // value no longer tells where that began.
    if (state_ == State::Waiting && !(reversed && hasEnds_)) {
        from_ = designedFrom_.value_or(property_->get(*target_));
        to_ = designedTo_.value_or(from_ + by_);
        hasEnds_ = true;
    }
    state_ = (reversed ? !pastStart : pastEnd) ? State::Done : State::Running;

    // A yoyo with an even number of rounds finishes where it began.
    const float last = yoyo_ && times_ % 2 == 0 ? 0 : 1;
    const float progress = state_ == State::Running ? progressAt(time) : reversed ? 0 : last;
    property_->set(*target_, between(from_, to_, progress));
}

// Runs only in the Running state, which a length of 0 never reaches, so the divisor is not 0. With
// at 1, length 2, three yoyo rounds and time 3.5, rounds is 1.25: round 1 is a quarter through
// and, mirrored, eases 0.75. The limits absorb the slack at both edges.
float Track::progressAt(double time) const {
    const double rounds = std::max(time - at_, 0.0) / length_;
    const int round = std::min(static_cast<int>(rounds), times_ - 1);
    const auto part = static_cast<float>(std::min(rounds - round, 1.0));
    return eased(curve_, yoyo_ && round % 2 == 1 ? 1 - part : part);
}

}  // namespace ui
