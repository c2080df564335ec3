/*
 * Places, sizes, shows and hit-tests what stands on the stage. State is kept relative to the
 * parent: visibility and root coordinates are worked out on demand by climbing the parent links,
 * while drawing and hit-testing come down from the parent and use the same toParent() matrix, one
 * applying it and the other undoing it. Timers, drags and tweens are handed to the stage, so those
 * calls need a running one.
 */
#include "ui/object.h"

#include "engine/engine.h"
#include "ui/group.h"
#include "ui/stage.h"

namespace ui {
namespace {

using engine::Matrix;

constexpr std::string_view dragKey = "toolkit drag";

// A call through the member pointer still reaches an override of a virtual setter. The tween is
// bound to the object's owner, which is what lets it hold a plain reference.
template <class T>
Tween tweenProperty(Object& object, void (Object::*set)(T), T from, T to, double seconds) {
    return stage().tweens.start(object.owner(), seconds, [&object, set, from, to](float progress) {
        (object.*set)(between(from, to, progress));
    });
}

}  // namespace

bool Object::isOnStage() const {
    return parent_ ? parent_->isOnStage() : this == &root();
}

void Object::removeFromParent() {
    if (parent_) {
        parent_->removeChild(*this);
    }
}

void Object::setPosition(Vec2 position) {
    change(position_, position);
}

void Object::setSize(Vec2 size) {
    const Vec2 growth = size - size_;
    change(size_, size);
    // Followers get the growth, not the size: a target going from 100 to 150 takes a follower from
    // 80 to 130.
    for (const auto& weakFollower : sizeFollowers_) {
        if (const auto follower = weakFollower.lock()) {
            follower->setSize(follower->size() + growth);
        }
    }
}

void Object::addSizeRelation(Object& target) {
    // Dropping an earlier entry for this object keeps a repeated call from adding the growth
    // twice.
    std::erase_if(target.sizeFollowers_, [this](const auto& follower) {
        return follower.expired() || follower.lock().get() == this;
    });
    target.sizeFollowers_.push_back(weak_from_this());
}

void Object::setSortingOrder(int order) {
    sortingOrder_ = order;
    if (parent_) {
        parent_->addChild(*this);
    }
}

bool Object::isShown() const {
    return visible_ && onPage_ && (!group_ || group_->isShown());
}

bool Object::isShownOnStage() const {
    return isShown() && (parent_ ? parent_->isShownOnStage() : this == &root());
}

// Looks at touchability alone: a hidden object, or one off the stage, can still be reachable.
bool Object::isReachable() const {
    return touchable_ && (!parent_ || parent_->isReachable());
}

bool Object::rollsOverAt(Vec2 pointOnRoot) const {
    return !rollOverArea_ || rollOverArea_->contains(fromRoot(pointOnRoot));
}

Matrix Object::toParent() const {
    const Vec2 pivot = size_ * pivot_;
    // The product works from the right: the pivot goes to the origin, the box is scaled and turned
    // there, then put in place. A 100 by 40 box at (10, 10), scaled by 2 about a centred pivot
    // that is not the anchor, has its corner at (-40, -10).
    Matrix matrix = Matrix::translation(pivotIsAnchor_ ? position_ : position_ + pivot);
    if (rotation_ != 0) {
        matrix = matrix * Matrix::rotation(rotation_);
    }
    return matrix * Matrix::scaling(scale_) * Matrix::translation(pivot * -1);
}

Matrix Object::toRoot() const {
    if (!parent_) {
        return toParent();
    }
    return parent_->toRoot() * Matrix::translation(parent_->contentOffset()) * toParent();
}

void Object::setDraggable(bool draggable) {
    draggable_ = draggable;
    if (draggable) {
        onTouchBegin.add(dragKey, [this](Event& event) { stage().dragger.press(*this, event); });
        onTouchMove.add(dragKey, [this](Event& event) { stage().dragger.move(*this, event); });
        onTouchEnd.add(dragKey, [this](Event& event) { stage().dragger.release(*this, event); });
    } else {
        for (Listener* listener : {&onTouchBegin, &onTouchMove, &onTouchEnd}) {
            listener->remove(dragKey);
        }
        stopDrag();
    }
}

void Object::stopDrag() {
    stage().dragger.stop(*this);
}

Tween Object::tweenMove(Vec2 to, double seconds) {
    return tweenProperty(*this, &Object::setPosition, position_, to, seconds);
}

// setX reads y anew at each step, so this can run beside a tweenMoveY.
Tween Object::tweenMoveX(float to, double seconds) {
    return tweenProperty(*this, &Object::setX, x(), to, seconds);
}

Tween Object::tweenMoveY(float to, double seconds) {
    return tweenProperty(*this, &Object::setY, y(), to, seconds);
}

Tween Object::tweenScale(Vec2 to, double seconds) {
    return tweenProperty(*this, &Object::setScale, scale_, to, seconds);
}

Tween Object::tweenFade(float to, double seconds) {
    return tweenProperty(*this, &Object::setAlpha, alpha_, to, seconds);
}

Tween Object::tweenRotate(float to, double seconds) {
    return tweenProperty(*this, &Object::setRotation, rotation_, to, seconds);
}

void Object::setTimer(std::string_view key, double interval, Action action, int times) {
    stage().timers.set(*this, key, interval, std::move(action), times);
}

void Object::clearTimer(std::string_view key) {
    stage().timers.clear(*this, key);
}

void Object::dispose() {
    // Ended first, so whatever the next steps set off already finds the object disposed.
    lifetime_.end();
    group_ = nullptr;
    stopDrag();
    removeFromParent();
}

void Object::apply(const Properties& properties) {
    properties.read("name", name_);
    setSize(properties.find<Vec2>("size").value_or(size_));
    properties.read("at", position_);
    properties.read("pivot", pivot_);
    properties.read("anchor", pivotIsAnchor_);
    properties.read("scale", scale_);
    properties.read("rotation", rotation_);
    properties.read("alpha", alpha_);
    properties.read("visible", visible_);
    properties.read("touchable", touchable_);
    properties.read("greyed", greyed_);
    // Comes after the rest because the centre depends on size, pivot, scale and rotation.
    if (const auto centre = properties.find<Vec2>("centre")) {
        setCentre(*centre);
    }
    redraw();
}

void Object::draw(engine::Canvas& canvas, const engine::Paint& parentPaint) {
    const float alpha = parentPaint.alpha * alpha_ * (group_ ? group_->alpha() : 1);
    if (!isShown() || alpha <= 0) {
        return;
    }
    const Matrix matrix = parentPaint.matrix * toParent();
    if (matrix.isInvertible()) {
        drawSelf(canvas, {matrix, std::min(alpha, 1.0F), parentPaint.greyed || greyed_});
    }
}

bool Object::hides(Rect areaInParent) const {
    const Matrix matrix = toParent();
    // For a turned object the bounds are larger than the area, so the answer errs towards not
    // hiding.
    return isShown() && alpha_ * (group_ ? group_->alpha() : 1) >= 1 && matrix.isInvertible() &&
           isOpaqueOver(matrix.inverse().boundsOf(areaInParent));
}

Object* Object::hitTest(Vec2 pointInParent) {
    if (!touchable_ || !isShown()) {
        return nullptr;
    }
    const Matrix matrix = toParent();
    return matrix.isInvertible() ? hitSelf(matrix.inverse() * pointInParent) : nullptr;
}

// Asks about the parent, not the object itself: change() has already stored the new value, and an
// object just hidden still needs the frame that takes it off the screen.
void Object::redraw() const {
    if (!parent_ || parent_->isShownOnStage()) {
        engine::current().requestRedraw();
    }
}

}  // namespace ui
