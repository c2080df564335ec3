#pragma once

#include "ui/component.h"

namespace ui {

// Lays its children out in rows, and scrolls them up and down.
class List : public Component {
public:
    List();

    // Given the item's index and the item.
    std::function<void(int, Component&)> itemRenderer;
    // Makes or drops items of the layout's kind, then renders every item in order.
    void setItemCount(int count);
    // Without animation.
    void scrollToView(int index);
    float scrollPosition() const { return scroll_; }
    void scrollBy(float distance) { scrollTo(scroll_ + distance); }

    Listener onClickItem{*this};  // the item is the event's data

    std::string kind() const override { return "list"; }
    void apply(const Properties& properties) override;
    Vec2 contentOffset() const override { return {0, -scroll_}; }

protected:
    void childrenChanged() override;

private:
    void scrollTo(float position);
    void grab(Event& event);
    void pull(const Event& event);
    void letGo(const Event& event);
    void reportClick(const Event& event);

    std::string itemUrl_;
    int columns_ = 1;
    Vec2 gap_, padding_;
    float contentHeight_ = 0;
    float scroll_ = 0;

    int finger_ = -1;
    bool scrolling_ = false;
    float fingerY_ = 0;
    float speed_ = 0;
    double lastPullAt_ = 0;
    Tween glide_;
};

}  // namespace ui
