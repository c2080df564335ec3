/*
 * Keeps a component's parts and carries drawing, touch and disposal through them. addChildAt
 * places children by sorting order; they are drawn first to last, so touches are tried last to
 * first. Scenery is kept apart: it is drawn right after the child it belongs to and takes no
 * touches. The add and remove methods change children_ and the child's parent_ together, and
 * disposal relies on that to empty the list.
 */
#include "ui/component.h"

#include <algorithm>
#include <stdexcept>

#include "ui/component_ex.h"
#include "ui/stage.h"

namespace ui {
namespace {

constexpr float pressedScale = 0.94F;
constexpr double dipSeconds = 0.1;

template <class T>
T& named(const std::vector<std::unique_ptr<T>>& all, std::string_view name,
         const std::string& item) {
    for (const auto& one : all) {
        if (one->name() == name) {
            return *one;
        }
    }
    // Names the item too, so that a wrong controller or transition name can be traced to its
    // design.
    throw std::out_of_range(item + " has no " + std::string(name));
}

}  // namespace

// Children are shared and may outlive this object, so their pointers back to it are cleared.
Component::~Component() {
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
}

Object& Component::childAt(int index) const {
    return *children_.at(static_cast<std::size_t>(index));
}

// Takes a dotted path one step at a time: "a.b.c" finds "a" here and asks it for "b.c". The result
// is null when a step is missing or when a part that should hold the next one is not a component.
Object* Component::findChild(std::string_view path) const {
    const auto dot = path.find('.');
    Object* part = partNamed(path.substr(0, dot));
    if (dot == std::string_view::npos) {
        return part;
    }
    const auto* inner = dynamic_cast<const Component*>(part);
    return inner ? inner->findChild(path.substr(dot + 1)) : nullptr;
}

// Children come before scenery, so a child hides a piece of scenery with the same name.
Object* Component::partNamed(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name() == name) {
            return child.get();
        }
    }
    for (const Scenery& scenery : scenery_) {
        if (scenery.object->name() == name) {
            return scenery.object.get();
        }
    }
    return nullptr;
}

int Component::childIndex(const Object& child) const {
    const auto place = std::find_if(children_.begin(), children_.end(),
                                    [&](const auto& other) { return other.get() == &child; });
    return place == children_.end() ? -1 : static_cast<int>(place - children_.begin());
}

void Component::addChildAt(Object& child, int index) {
    if (isDisposed() || child.isDisposed()) {
        return;
    }
    // Taken out first, so that index counts the list without it; adding a present child again thus
    // moves it.
    child.removeFromParent();
    const auto first = std::partition_point(
        children_.begin(), children_.end(),
        [&](const auto& other) { return other->sortingOrder() < child.sortingOrder(); });
    const auto last = std::partition_point(first, children_.end(), [&](const auto& other) {
        return other->sortingOrder() == child.sortingOrder();
    });
    // The index counts only among children of equal sorting order. With orders 0, 0, 5, 5 and a
    // new child of order 5, first is 2 and last is 4: index 0 becomes 2, and index 9 becomes 4.
    const auto wanted = children_.begin() + std::clamp(index, 0, childCount());
    children_.insert(std::clamp(wanted, first, last), child.shared_from_this());
    child.parent_ = this;
    childrenChanged();
    redraw();
}

void Component::removeChild(Object& child) {
    if (child.parent_ != this) {
        return;
    }
    // The list may hold the last reference, so the stage takes one before the erase; the child is
    // still used below.
    stage().hold(child.shared_from_this());
    children_.erase(children_.begin() + childIndex(child));
    child.parent_ = nullptr;
    if (!isDisposed()) {
        childrenChanged();
    }
    redraw();
}

Controller& Component::controller(std::string_view name) const {
    return named(controllers_, name, itemName_);
}

Transition& Component::transition(std::string_view name) const {
    return named(transitions_, name, itemName_);
}

bool Component::hasTransition(std::string_view name) const {
    return std::any_of(transitions_.begin(), transitions_.end(),
                       [&](const auto& transition) { return transition->name() == name; });
}

// A null above puts the piece behind all children. The pointer is only compared, never followed.
void Component::addScenery(const std::shared_ptr<Object>& object, const Object* above) {
    object->parent_ = this;
    scenery_.push_back({object, above});
}

void Component::drawInOrder(const std::vector<std::string>& names) {
    std::vector<std::shared_ptr<Object>> drawn;
    for (const std::string& name : names) {
        const auto child = std::find_if(children_.begin(), children_.end(),
                                        [&](const auto& each) { return each->name() == name; });
        // An unknown name leaves a null, and a repeated one a duplicate; either fails the check
        // below, which throws before children_ has changed.
        drawn.push_back(child == children_.end() ? nullptr : *child);
    }
    if (!std::is_permutation(drawn.begin(), drawn.end(), children_.begin(), children_.end())) {
        throw std::invalid_argument(itemName_ + ": the drawing order must name each child once");
    }
    children_ = std::move(drawn);
    redraw();
}

void Component::followRoot() {
    home_ = &root();
    setSize(home_->size());
    // The size set above is only the present one; the relation makes it follow later changes of
    // the root.
    addSizeRelation(*home_);
}

void Component::ShowUI() {
    followRoot();
    root().addChild(*this);
}

void Component::RemoveUI() {
    dispose();
}

void Component::stateBangdingClicked() {
    ComponentEx::stateBangdingClicked(*this, onClicked);
}

void Component::stateBangdingSwitched() {
    ComponentEx::stateBangdingSwitched(*this, onSwitch);
}

void Component::stateBangdingSelected() {
    ComponentEx::stateBangdingSelected(*this, onDropOn);
}

void Component::dispose() {
    Object::dispose();
    for (const auto& transition : transitions_) {
        transition->dispose();
    }
    for (const auto& controller : controllers_) {
        controller->dispose();
    }
    for (const Scenery& scenery : scenery_) {
        // Scenery is not in children_, so it must not be removed through its parent: childIndex
        // would give -1 there.
        scenery.object->parent_ = nullptr;
        scenery.object->dispose();
    }
    // Disposing of a child takes it out of the list, which ends the loop. Asking for back() anew
    // each time avoids iterators that the removal would invalidate.
    while (!children_.empty()) {
        children_.back()->dispose();
    }
}

void Component::apply(const Properties& properties) {
    Object::apply(properties);
    properties.read("solid", solid_);
    properties.read("clip", clips_);
    if (const auto area = properties.find<std::vector<int>>("clipTo")) {
        // The four numbers are x, y, width and height.
        clipArea_ = Rect{{static_cast<float>(area->at(0)), static_cast<float>(area->at(1))},
                         {static_cast<float>(area->at(2)), static_cast<float>(area->at(3))}};
    }
    properties.read("dip", dips_);
    properties.read("pressedOn", pressedOn_);
    for (const Properties& choice : properties.list("page")) {
        controller(choice.get<std::string>("controller")).setPage(choice.get<int>("page"));
    }
}

void Component::setPressed(bool pressed, const Object& touched) {
    // An empty pressedOn_ lets a touch on any part play the transition; otherwise only the part of
    // that name does.
    if (hasTransition("whilePressed") && (pressedOn_.empty() || pressedOn_ == touched.name())) {
        Transition& look = transition("whilePressed");
        pressed ? look.play() : look.undo();
    }
    if (dips_) {
        const float to = pressed ? pressedScale : 1;
        // Starts from the present scale, so a release at 0.97 grows from there to 1 without a
        // jump.
        stage().tweens.start(owner(), dipSeconds, [this, from = dip_, to](float progress) {
            change(dip_, between(from, to, progress));
        });
    }
}

void Component::drawSelf(engine::Canvas& canvas, const engine::Paint& paint) {
    using engine::Matrix;
    const std::optional<Rect> clip = clipBox();
    if (clip) {
        // Uses the outer matrix, so the clip does not shrink with the dip.
        canvas.pushClip(*clip, paint.matrix);
    }
    // The dip only shows: positions and touch areas stay as they are.
    engine::Paint inner = paint;
    // Keeps the dip centred: at 0.94, a width of 200 moves right by 6 and loses 6 on either side.
    inner.matrix = paint.matrix * Matrix::translation(size() * ((1 - dip_) / 2) + contentOffset()) *
                   Matrix::scaling({dip_, dip_});
    drawScenery(nullptr, canvas, inner);
    for (const auto& child : children_) {
        child->draw(canvas, inner);
        drawScenery(child.get(), canvas, inner);
    }
    if (clip) {
        canvas.popClip();
    }
}

void Component::drawScenery(const Object* above, engine::Canvas& canvas,
                            const engine::Paint& paint) const {
    for (const Scenery& scenery : scenery_) {
        if (scenery.above == above) {
            scenery.object->draw(canvas, paint);
        }
    }
}

// May say no where the area is in fact covered: a single child has to hide all of it, and several
// that do so together do not count. During a dip the answer is no, as the shrunken content leaves
// the edges bare.
bool Component::isOpaqueOver(Rect area) const {
    const Rect inner{area.origin - contentOffset(), area.size};
    return dip_ == 1 && clipBox().value_or(box()).encloses(area) &&
           std::any_of(children_.begin(), children_.end(),
                       [&](const auto& child) { return child->hides(inner); });
}

// A "clipTo" area wins over the plain "clip" flag, which clips to the whole box.
std::optional<Rect> Component::clipBox() const {
    if (clipArea_) {
        return clipArea_;
    }
    return clips_ ? std::optional(box()) : std::nullopt;
}

// Without a clip, children that reach outside the box can still be hit; the box matters only for
// the component itself. Where no child is hit and it is not solid, null lets the touch go on to
// whatever lies behind.
Object* Component::hitSelf(Vec2 point) {
    const bool inside = box().contains(point);
    const std::optional<Rect> clip = clipBox();
    if (!clip || clip->contains(point)) {
        for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
            if (Object* hit = (*child)->hitTest(point - contentOffset())) {
                return hit;
            }
        }
    }
    return inside && solid_ ? this : nullptr;
}

}  // namespace ui
