#include "ui/event.h"

#include <algorithm>

#include "ui/stage.h"

namespace ui {

void Event::captureTouch() const {
    stage().touches.capture(finger, *sender);
}

Listener::Listener(Object& sender) : sender_(sender) {}

void Listener::set(Handler handler) {
    clear();
    add(std::move(handler));
}

void Listener::add(std::string_view key, Handler handler) {
    if (!key.empty()) {
        remove(key);
    }
    entries_.push_back({key, std::move(handler)});
}

void Listener::remove(std::string_view key) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.key == key; });
}

void Listener::fire(Event& event) {
    // A copy, since a handler may change the list; and none runs after one has disposed the sender.
    for (const Entry& entry : std::vector(entries_)) {
        if (!sender_.isDisposed()) {
            event.sender = &sender_;
            entry.handler(event);
        }
    }
}

void Listener::fire() {
    Event event;
    fire(event);
}

}  // namespace ui
