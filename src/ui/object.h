#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/canvas.h"
#include "ui/event.h"
#include "ui/tween.h"

namespace ui {

class Component;
class Group;
class Properties;

// Anything on the stage.
//
// Parents own their children, and game code holds plain pointers. That is safe because nothing
// is freed in the frame in which it is removed, a component keeps the children it was designed
// with for as long as it exists, and whatever runs later is tied to an owner(). A disposed object
// is inert: it can be called, and nothing comes of it. An object that is left without a parent
// is disposed at the next frame.
class Object : public std::enable_shared_from_this<Object> {
public:
    static constexpr int forever = -1;

    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const std::string& name() const { return name_; }
    Component* parent() const { return parent_; }
    bool isOnStage() const;
    void removeFromParent();

    // The top-left corner of the unscaled box in the parent, or the pivot if that is the anchor.
    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    virtual void setPosition(Vec2 position);
    void setX(float x) { setPosition({x, y()}); }
    void setY(float y) { setPosition({x(), y}); }
    // The top-left corner of the unscaled box in the parent, wherever the anchor is.
    Vec2 boxCorner() const { return pivotIsAnchor_ ? position_ - size_ * pivot_ : position_; }

    Vec2 size() const { return size_; }
    float width() const { return size_.x; }
    float height() const { return size_.y; }
    virtual void setSize(Vec2 size);
    // From now on it grows and shrinks by as much as the target does.
    void addSizeRelation(Object& target);

    // Scale and rotation work about the pivot, a fraction of the size.
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { change(scale_, scale); }
    Vec2 actualSize() const { return size_ * scale_; }
    float rotation() const { return rotation_; }
    void setRotation(float degreesClockwise) { change(rotation_, degreesClockwise); }

    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { change(alpha_, alpha); }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { change(visible_, visible); }
    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    bool greyed() const { return greyed_; }
    void setGreyed(bool greyed) { change(greyed_, greyed); }
    // Siblings with a higher order stay in front.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order);

    // Visible, on its controllers' pages, and in no hidden group.
    bool isShown() const;
    // On the stage and shown, with all its ancestors.
    bool isShownOnStage() const;
    // Touchable, with all its ancestors.
    bool isReachable() const;

    engine::Matrix toParent() const;
    engine::Matrix toRoot() const;
    Vec2 fromRoot(Vec2 point) const { return toRoot().inverse() * point; }
    Rect boundsOnRoot() const { return toRoot().boundsOf({{}, size_}); }
    // The middle of the box as it shows, in the parent.
    Vec2 centre() const { return toParent() * (size_ * 0.5F); }
    void setCentre(Vec2 point) { setPosition(position_ + point - centre()); }

    // A finger that moves into this part of its box rolls over it. Narrowed to a band, a wide
    // object takes taps all over and still hears each stroke that crosses the band.
    void setRollOverArea(Rect areaInBox) { rollOverArea_ = areaInBox; }
    bool rollsOverAt(Vec2 pointOnRoot) const;

    // Works through handlers on the three touch events.
    bool draggable() const { return draggable_; }
    void setDraggable(bool draggable);
    // Ends its drag where it is, without the drag-end event.
    void stopDrag();

    // From the present value. A tween never cancels another, and ends silently with its object.
    Tween tweenMove(Vec2 to, double seconds);
    Tween tweenMoveX(float to, double seconds);
    Tween tweenMoveY(float to, double seconds);
    Tween tweenScale(Vec2 to, double seconds);
    Tween tweenFade(float to, double seconds);
    Tween tweenRotate(float to, double seconds);

    // One timer per key (a string literal): setting it again re-arms it. It ends with its object.
    void setTimer(std::string_view key, double interval, Action action, int times = 1);
    void clearTimer(std::string_view key);

    // Alive until it is disposed. Store owner().guard(action) where a callback may outlive it.
    engine::Owner owner() const { return lifetime_.owner(); }
    bool isDisposed() const { return lifetime_.hasEnded(); }
    virtual void dispose();

    // These three go to the object under the finger and then to each of its ancestors.
    Listener onTouchBegin{*this};
    Listener onTouchEnd{*this};  // and to whoever captured the touch
    Listener onClick{*this};
    Listener onTouchMove{*this};  // only after a capture
    Listener onRollOver{*this};
    Listener onDragStart{*this};
    Listener onDragMove{*this};
    Listener onDragEnd{*this};
    Listener onDrop{*this};

    // The toolkit's side.
    virtual std::string kind() const = 0;
    virtual void apply(const Properties& properties);
    void draw(engine::Canvas& canvas, const engine::Paint& parentPaint);
    // Nothing behind it shows anywhere in the area.
    bool hides(Rect areaInParent) const;
    Object* hitTest(Vec2 pointInParent);
    // A finger came down on `touched`, which is this or something inside it, or let go.
    virtual void setPressed(bool /*pressed*/, const Object& /*touched*/) {}
    void setOnPage(bool onPage) { change(onPage_, onPage); }
    void setGroup(Group* group) { group_ = group; }

protected:
    virtual void drawSelf(engine::Canvas& /*canvas*/, const engine::Paint& /*paint*/) {}
    virtual bool isOpaqueOver(Rect /*area*/) const { return false; }
    virtual Object* hitSelf(Vec2 /*point*/) { return nullptr; }
    Rect box() const { return {{}, size_}; }
    // Asks for a frame, unless it lies in something hidden.
    void redraw() const;

    template <class T>
    void change(T& field, const T& value) {
        if (!(std::exchange(field, value) == value)) {
            redraw();
        }
    }

private:
    friend class Component;

    std::string name_;
    Component* parent_ = nullptr;
    Group* group_ = nullptr;
    Vec2 position_, size_, pivot_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float alpha_ = 1;
    int sortingOrder_ = 0;
    bool pivotIsAnchor_ = false;
    bool visible_ = true;
    bool onPage_ = true;
    bool touchable_ = true;
    bool greyed_ = false;
    bool draggable_ = false;
    std::optional<Rect> rollOverArea_;  // the whole box
    std::vector<std::weak_ptr<Object>> sizeFollowers_;
    engine::Lifetime lifetime_;
};

}  // namespace ui
