/*
 * Turns taps, drags, pinches, keys and tilts into engine input, and runs the engine one sixtieth
 * of a simulated second at a time. Each gesture is a run of small steps that change the input,
 * record the deed and then run a frame, so the engine sees one step before the next comes. The
 * fingers_ map keeps each finger's state between calls: a finger must be down before it moves or
 * lifts. find and pointOn lead from a name to an object, and from there to a point where a touch
 * reaches it.
 */
#include "playtest/rig.h"

#include <algorithm>
#include <cctype>

#include "engine/memory_storage.h"
#include "hosts/native/cairo_canvas.h"

namespace playtest {
namespace {

engine::Input& input() {
    return engine::current().input;
}

// At least one frame, whatever the time: a tap's 0.04 seconds are 2.4 frames, rounded to 2, and a
// wait of 0 still runs one.
int framesIn(double seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds * Rig::framesPerSecond)));
}

// Takes one name per call and recurses on what is left after the dot: list.2.label goes to the
// child list, then to its child at index 2, then to label. A child's name wins over an index.
ui::Object* follow(ui::Object& from, std::string_view path) {
    auto* component = dynamic_cast<ui::Component*>(&from);
    if (!component) {
        return nullptr;
    }
    const auto dot = path.find('.');
    const std::string name(path.substr(0, dot));
    ui::Object* child = component->findChild(name);
    // Fewer than five digits, so that std::stoi can't overflow.
    const bool isIndex = !name.empty() && name.size() < 5 &&
                         name.find_first_not_of("0123456789") == std::string::npos;
    if (!child && isIndex && std::stoi(name) < component->childCount()) {
        child = &component->childAt(std::stoi(name));
    }
    return child && dot != std::string_view::npos ? follow(*child, path.substr(dot + 1)) : child;
}

// Shallow matches before deep ones.
void collectMatches(ui::Component& screen, const std::string& path,
                    std::vector<ui::Object*>& matches) {
    std::vector<ui::Component*> queue{&screen};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        ui::Component& component = *queue[next];
        if (ui::Object* match = follow(component, path)) {
            matches.push_back(match);
        }
        for (int index = component.childCount() - 1; index >= 0; --index) {
            if (auto* inner = dynamic_cast<ui::Component*>(&component.childAt(index))) {
                queue.push_back(inner);
            }
        }
    }
}

bool isInView(const ui::Object* object) {
    return object->isShownOnStage() &&
           engine::Rect{{}, ui::stageSize}.contains(object->boundsOnRoot().centre());
}

}  // namespace

Rig::Rig(const RigOptions& options)
    : storage(options.storage ? options.storage : std::make_shared<engine::MemoryStorage>()),
      resources(options.packageFolder),
      typeface(resources),
      seed_(options.seed) {}

engine::Host Rig::host() {
    return {clock, *storage, resources, speaker, typeface, keyboard, log, seed_};
}

void Rig::frame() {
    // The clock goes first, so the engine's frame already reads the new time.
    clock.steady += 1.0 / framesPerSecond;
    engine::current().frame();
    if (afterFrame) {
        afterFrame();
    }
}

void Rig::wait(double seconds) {
    for (int left = framesIn(seconds); left > 0; --left) {
        frame();
    }
}

void Rig::down(int finger, Vec2 point) {
    if (fingers_[finger].isDown) {
        throw StepFailure("finger " + std::to_string(finger) + " is already down");
    }
    // Starting afresh clears hasMoved, so the first move of each touch can take its short step
    // again.
    fingers_[finger] = {point, true, false};
    input().press(finger, point);
    record("down", finger, point.x, point.y);
    frame();
}

void Rig::move(int finger, Vec2 point, double seconds) {
    Finger& held = heldFinger(finger);
    const Vec2 way = point - held.position;
    const float longerAxis = std::max(std::abs(way.x), std::abs(way.y));
    // A first short step, so that what is dragged lags by the same amount at any speed.
    if (!held.hasMoved && longerAxis > dragLag) {
        // For a way of (60, 30) this goes dragLag across and half of that down.
        place(finger, held.position + way * (dragLag / longerAxis));
        frame();
    }
    held.hasMoved = true;
    // Read after the short step, so the even steps go on from there and the last one lands on
    // point; 0.3 seconds make 18 of them.
    const Vec2 from = held.position;
    const int frames = framesIn(seconds);
    for (int step = 1; step <= frames; ++step) {
        place(finger,
              ui::between(from, point, static_cast<float>(step) / static_cast<float>(frames)));
        frame();
    }
}

void Rig::up(int finger) {
    heldFinger(finger).isDown = false;
    input().release(finger);
    record("up", finger);
    frame();
}

void Rig::hold(Vec2 point, double seconds) {
    const int finger = freeFinger();
    down(finger, point);
    wait(seconds);
    up(finger);
}

void Rig::tap(Vec2 point) {
    hold(point, 0.04);
}

void Rig::drag(Vec2 from, Vec2 to, double seconds) {
    const int finger = freeFinger();
    down(finger, from);
    move(finger, to, seconds);
    up(finger);
}

void Rig::pinch(Vec2 centre, float fromGap, float toGap) {
    const int left = freeFinger();
    down(left, centre - Vec2{fromGap / 2, 0});
    // Asked for only once left is down; before that, freeFinger would give the same finger again.
    const int right = freeFinger();
    down(right, centre + Vec2{fromGap / 2, 0});
    const int frames = framesIn(0.5);
    for (int step = 1; step <= frames; ++step) {
        const float progress = static_cast<float>(step) / static_cast<float>(frames);
        // Half the gap on each side: from 100 to 200, the middle step puts each finger 75 from the
        // centre. Both are placed before the frame, so the engine sees them move together.
        const Vec2 half{ui::between(fromGap, toGap, progress) / 2, 0};
        place(left, centre - half);
        place(right, centre + half);
        frame();
    }
    up(left);
    up(right);
}

void Rig::type(const std::string& text) {
    press({engine::Keystroke::Kind::Insert, text});
}

void Rig::press(const engine::Keystroke& keystroke) {
    if (!keyboard.isOpen) {
        throw StepFailure("no text input has the focus; tap one first");
    }
    input().type(keystroke);
    record("key", static_cast<int>(keystroke.kind), keystroke.text);
    frame();
}

void Rig::turn(engine::DeviceOrientation orientation) {
    input().hold(orientation);
    record("hold", input().acceleration.x, input().acceleration.y, input().acceleration.z);
    frame();
}

void Rig::shake() {
    // Each jolt lasts three frames and goes against the one before; the closing turn then holds
    // the phone in the orientation it already had.
    for (const float jolt : {2.5F, -2.5F, 2.5F, -2.5F, 2.5F, -2.5F}) {
        input().acceleration.y = jolt;
        record("jolt", input().acceleration.x, jolt, input().acceleration.z);
        wait(0.05);
    }
    turn(input().orientation);
}

// A match on the preferred screen wins even when it is out of view. Otherwise the matches of all
// screens are gathered, and the first in view is taken or, failing that, the first of all.
ui::Object& Rig::find(const std::string& path) const {
    std::vector<ui::Object*> matches;
    for (ui::Component* screen : searchOrder()) {
        collectMatches(*screen, path, matches);
        if (!matches.empty() && screen == preferredScreen()) {
            return *matches.front();
        }
    }
    if (matches.empty()) {
        throw StepFailure("there is nothing named " + path);
    }
    const auto inView = std::find_if(matches.begin(), matches.end(), isInView);
    return inView != matches.end() ? **inView : *matches.front();
}

bool Rig::lands(Vec2 point, const ui::Object& object) {
    const ui::Object* hit = ui::root().hitTest(point);
    while (hit && hit != &object) {
        hit = hit->parent();
    }
    return hit != nullptr && engine::Rect{{}, ui::stageSize}.contains(point);
}

Vec2 Rig::pointOn(ui::Object& object) {
    // The offsets reach 7/8 of the half size, so never the edge: on an object 80 wide, the points
    // lie 5 apart. Later rings try the inner points again, which have already failed.
    constexpr int rings = 8;
    const engine::Matrix toRoot = object.toRoot();
    const Vec2 centre = object.size() * 0.5F;
    // Outwards from the middle; a point that hits the object itself beats one on a child of it.
    for (const bool itself : {true, false}) {
        for (int ring = 0; ring < rings; ++ring) {
            for (int row = -ring; row <= ring; ++row) {
                for (int column = -ring; column <= ring; ++column) {
                    const Vec2 offset{static_cast<float>(column), static_cast<float>(row)};
                    const Vec2 point = toRoot * (centre + centre * offset * (1.0F / rings));
                    if (lands(point, object) && (!itself || ui::root().hitTest(point) == &object)) {
                        return point;
                    }
                }
            }
        }
    }
    return toRoot * centre;
}

void Rig::screenshot(const std::string& file, float scale) {
    native::CairoCanvas canvas(resources, typeface);
    const Vec2 size = ui::stageSize * scale;
    canvas.beginFrame(static_cast<int>(size.x), static_cast<int>(size.y), scale, engine::surround);
    engine::current().draw(canvas, engine::Matrix::scaling({scale, scale}));
    canvas.endFrame();
    canvas.savePng(file);
}

std::vector<ui::Component*> Rig::searchOrder() const {
    std::vector<ui::Component*> screens;
    if (ui::Component* preferred = preferredScreen()) {
        screens.push_back(preferred);
    }
    for (int index = ui::root().childCount() - 1; index >= 0; --index) {
        if (auto* screen = dynamic_cast<ui::Component*>(&ui::root().childAt(index))) {
            screens.push_back(screen);
        }
    }
    return screens;
}

// The lowest number that is not down; a number not used before gets a fresh entry, so the search
// ends. With no finger down, a gesture uses finger 0.
int Rig::freeFinger() {
    int finger = 0;
    while (fingers_[finger].isDown) {
        ++finger;
    }
    return finger;
}

Rig::Finger& Rig::heldFinger(int finger) {
    if (!fingers_[finger].isDown) {
        throw StepFailure("finger " + std::to_string(finger) + " is not down");
    }
    return fingers_[finger];
}

// Runs no frame, so that a caller can place several fingers in one.
void Rig::place(int finger, Vec2 point) {
    fingers_[finger].position = point;
    ++fingerMoves;
    input().move(finger, point);
    record("move", finger, point.x, point.y);
}

}  // namespace playtest
