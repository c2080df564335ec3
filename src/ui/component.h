#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/controller.h"
#include "ui/object.h"
#include "ui/transition.h"
#include "ui/ui_interface.h"

namespace ui {

// An object with children, controllers and transitions.
class Component : public Object, public UIInterface {
public:
    ~Component() override;

    int childCount() const { return static_cast<int>(children_.size()); }
    // Lookups by index, and of controllers and transitions, throw std::out_of_range.
    // The index is the drawing order, back to front.
    Object& childAt(int index) const;
    // The children of its design in the order that the binding step took them, whatever the
    // drawing order and whether or not they are still here.
    const std::vector<std::shared_ptr<Object>>& designedChildren() const {
        return designedChildren_;
    }
    // By name or dotted path, scenery included; null when there is none.
    Object* findChild(std::string_view path) const;
    // -1 for an object that is not its child.
    int childIndex(const Object& child) const;
    void addChild(Object& child) { addChildAt(child, childCount()); }
    // The sorting order wins over the index.
    void addChildAt(Object& child, int index);
    void removeChild(Object& child);

    Controller& controller(std::string_view name) const;
    Transition& transition(std::string_view name) const;
    bool hasTransition(std::string_view name) const;

    // The package item that it was built from.
    const std::string& itemName() const { return itemName_; }
    Component* home() const { return home_; }
    // Makes the root its home, and takes and keeps the root's size.
    void followRoot();

    // Called on a level once it stands in its screen.
    virtual void onBegin() {}
    void ShowUI() final;
    void HideUI() final { setVisible(false); }
    // Takes it out of whatever holds it, and disposes it.
    void RemoveUI() final;

    std::function<void(const std::string&, const std::string&)> onDropOn;
    std::function<void(bool)> onSwitch;
    Action onClicked;
    void stateBangdingClicked();
    void stateBangdingSwitched();
    void stateBangdingSelected();

    void dispose() override;
    std::string kind() const override { return "component"; }
    void apply(const Properties& properties) override;
    void setPressed(bool pressed, const Object& touched) override;
    // How far the children are shifted from their positions.
    virtual Vec2 contentOffset() const { return {}; }

protected:
    // The binding step, run once the children, controllers and transitions stand.
    virtual void bind() {}
    // Throws std::bad_cast for a child of another kind.
    template <class T>
    T* childAs(int index) const {
        return &dynamic_cast<T&>(childAt(index));
    }
    Controller* controllerAt(int index) const { return controllers_.at(index).get(); }
    Transition* transitionAt(int index) const { return transitions_.at(index).get(); }

    virtual void childrenChanged() {}
    void drawSelf(engine::Canvas& canvas, const engine::Paint& paint) override;
    bool isOpaqueOver(Rect area) const override;
    Object* hitSelf(Vec2 point) override;

private:
    friend class Builder;

    // Drawn and animated among the children without being one: it has no index and no touches.
    struct Scenery {
        std::shared_ptr<Object> object;
        const Object* above;  // the child that it lies on; null behind them all
    };

    void addScenery(const std::shared_ptr<Object>& object, const Object* above);
    // Back to front, by name: each child once.
    void drawInOrder(const std::vector<std::string>& names);
    Object* partNamed(std::string_view name) const;
    void drawScenery(const Object* above, engine::Canvas& canvas, const engine::Paint& paint) const;
    std::optional<Rect> clipBox() const;

    std::string itemName_;
    Component* home_ = nullptr;
    std::vector<Scenery> scenery_;
    std::vector<std::shared_ptr<Object>> children_;
    // The bound fields point at these, so they stay even when removed.
    std::vector<std::shared_ptr<Object>> designedChildren_;
    std::vector<std::unique_ptr<Controller>> controllers_;
    std::vector<std::unique_ptr<Transition>> transitions_;
    bool solid_ = false;  // its empty area takes touches
    bool clips_ = false;
    std::optional<Rect> clipArea_;  // where it cuts its children off, when not at its edge
    std::string pressedOn_;         // unless empty, only a press on this child plays "whilePressed"
    bool dips_ = false;
    float dip_ = 1;
};

}  // namespace ui
