#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/geometry.h"
#include "engine/lifetime.h"

namespace ui {

using engine::Action;
using engine::Rect;
using engine::Vec2;

class Object;

struct Event {
    Object* sender = nullptr;  // whose handler is running
    Object* origin = nullptr;  // what the finger was on: the sender, or something inside it
    Object* data = nullptr;    // the clicked list item, or the dropped object
    int finger = -1;
    Vec2 position{};  // the finger's, on the root
    bool isDoubleClick = false;
    bool propagationStopped = false;

    // In a touch-begin handler: the sender gets this finger's moves and its lift, wherever it goes.
    void captureTouch() const;
    // The sender's ancestors do not get the event.
    void stopPropagation() { propagationStopped = true; }
};

// Takes an Event&, or nothing.
class Handler {
public:
    template <class F>
    requires std::is_invocable_v<F&, Event&> Handler(F function) : function_(std::move(function)) {}

    template <class F>
    requires std::is_invocable_v<F&> Handler(F function)
        : function_([function](Event&) mutable { function(); }) {}

    void operator()(Event& event) const { function_(event); }

private:
    std::function<void(Event&)> function_;
};

// The handlers of one event of one object. None runs once the object is disposed.
class Listener {
public:
    explicit Listener(Object& sender);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // Replaces every handler, the toolkit's own dragging included.
    void set(Handler handler);
    void add(Handler handler) { add({}, std::move(handler)); }
    // Adding under the same key (a string literal) again replaces that handler.
    void add(std::string_view key, Handler handler);
    void remove(std::string_view key);
    void clear() { entries_.clear(); }
    bool isEmpty() const { return entries_.empty(); }

    // Runs this object's handlers only, touchable or not.
    void fire(Event& event);
    void fire();

private:
    struct Entry {
        std::string_view key;
        Handler handler;
    };

    Object& sender_;
    std::vector<Entry> entries_;
};

}  // namespace ui
