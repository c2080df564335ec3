/*
 * Lays out children in rows and scrolls them by finger. grab() takes a finger, pull() turns its
 * moves into scrolling and a speed, and letGo() may carry on with a glide. Every change of scroll_
 * goes through scrollTo(), which keeps it within the content.
 */
#include "ui/list.h"

#include <algorithm>

#include "engine/engine.h"
#include "ui/stage.h"

namespace ui {
namespace {

constexpr double glideSeconds = 0.7;
// A finger that rested this long before lifting flings nothing.
constexpr double restSeconds = 0.1;

}  // namespace

List::List() {
    onTouchBegin.add([this](Event& event) { grab(event); });
    onTouchMove.add([this](Event& event) { pull(event); });
    onTouchEnd.add([this](Event& event) { letGo(event); });
    onClick.add([this](Event& event) { reportClick(event); });
}

void List::setItemCount(int count) {
    while (childCount() > count) {
        // Relies on dispose() taking the item out of the children; otherwise the count would not
        // fall.
        childAt(childCount() - 1).dispose();
    }
    while (childCount() < count && !isDisposed()) {
        addChild(*stage().library.createFromUrl(itemUrl_));
    }
    for (int index = 0; index < childCount() && itemRenderer; ++index) {
        itemRenderer(index, *childAs<Component>(index));
    }
}

void List::scrollToView(int index) {
    glide_.kill();
    const Object& item = childAt(index);
    const float lowest = item.y() + item.height() + padding_.y - height();
    // Moves no further than needed: with a list 100 high, no padding and an item 50 high at 200,
    // scroll 0 becomes 150, 180 stays and 300 becomes 200. For an item taller than the list, its
    // top wins.
    scrollTo(std::min(std::max(scroll_, lowest), item.y() - padding_.y));
}

void List::apply(const Properties& properties) {
    Component::apply(properties);
    properties.read("list", itemUrl_);
    properties.read("columns", columns_);
    properties.read("gap", gap_);
    properties.read("padding", padding_);
}

void List::childrenChanged() {
    Vec2 place = padding_;
    float bottom = 0;
    for (int index = 0; index < childCount(); ++index) {
        Object& item = childAt(index);
        if (index > 0 && index % columns_ == 0) {
            // With two columns, padding 5, gap 10 and items 40 high, the third item lands at y =
            // 55.
            place = {padding_.x, bottom + gap_.y};
        }
        item.setPosition(place);
        place.x += item.width() + gap_.x;
        bottom = std::max(bottom, place.y + item.height());
    }
    contentHeight_ = bottom + padding_.y;
    // Clamps again, as the content may have become shorter.
    scrollTo(scroll_);
}

void List::scrollTo(float position) {
    change(scroll_, std::clamp(position, 0.0F, std::max(contentHeight_ - height(), 0.0F)));
    // A glide that has run into the end is over, and must not swallow the next tap.
    if (scroll_ != position) {
        glide_.kill();
    }
}

void List::grab(Event& event) {
    if (stage().touches.isDown(finger_) && finger_ != event.finger) {
        return;
    }
    event.captureTouch();
    if (glide_.isRunning()) {
        // A touch that stops a glide must not also click what lies under it.
        glide_.kill();
        stage().touches.cancelClick(event.finger);
    }
    finger_ = event.finger;
    fingerY_ = event.position.y;
    scrolling_ = false;
    speed_ = 0;
}

void List::pull(const Event& event) {
    const float distance = fingerY_ - event.position.y;
    // fingerY_ stays put until scrolling starts, so small moves add up towards the threshold.
    scrolling_ =
        scrolling_ || (std::abs(distance) > Dragger::threshold && contentHeight_ > height());
    if (!scrolling_) {
        return;
    }
    stage().touches.cancelClick(event.finger);
    fingerY_ = event.position.y;
    scrollBy(distance);
    // The floor keeps a very short frame from giving a huge speed. Averaging smooths it: 8 units
    // in 0.016 seconds is 500, which from rest gives 250.
    const double frame = std::max(engine::current().frameSeconds(), 0.004);
    speed_ = (speed_ + static_cast<float>(distance / frame)) / 2;
    lastPullAt_ = engine::current().realSecondsSinceStart();
}

void List::letGo(const Event& event) {
    if (event.finger != finger_) {
        return;
    }
    finger_ = -1;
    if (scrolling_ && engine::current().realSecondsSinceStart() - lastPullAt_ < restSeconds) {
        // Under quadratic ease-out this starts at the finger's speed and brakes evenly.
        const float to = scroll_ + speed_ * static_cast<float>(glideSeconds) / 2;
        // A speed of 1000 aims 350 further; scrollTo() kills the glide early if it passes an end.
        glide_ = stage().tweens.start(
            owner(), glideSeconds,
            [this, from = scroll_, to](float part) { scrollTo(between(from, to, part)); });
    }
}

void List::reportClick(const Event& event) {
    Object* item = event.origin;
    // Climbs to the direct child that holds the touched object; a click on the list's bare area
    // ends at null and reports nothing.
    while (item && item->parent() != this) {
        item = item->parent();
    }
    if (item) {
        Event itemEvent = event;
        itemEvent.data = item;
        onClickItem.fire(itemEvent);
    }
}

}  // namespace ui
