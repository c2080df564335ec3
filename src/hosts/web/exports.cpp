// What the page asks of the game. Points are in the canvas's pixels.
#include <emscripten.h>

#include <memory>

#include "hosts/web/page.h"
#include "hosts/web/web_host.h"

namespace {

using Kind = engine::Keystroke::Kind;

// Empty until start succeeds. Exports that go through it do not check, so the page must call start
// first.
std::unique_ptr<web::WebHost> host;

engine::Input& input() {
    return engine::current().input;
}

// An exception would reach the page as a bare number.
bool succeeds(const engine::Action& action) {
    // Tells the page the reason and returns false instead of letting the exception out. Only start
    // hands that result back to the page.
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        page_fail(error.what());
        return false;
    }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE bool start(bool english, std::uint32_t randomSeed) {
    Settings settings;
    settings.english = english;
    // The new host is built in full before it is assigned, so when its constructor throws, the
    // pointer keeps what it held.
    return succeeds([&] { host = std::make_unique<web::WebHost>(settings, randomSeed); });
}

EMSCRIPTEN_KEEPALIVE void frame() {
    // The result is dropped, because page_fail has already told the page. A failed frame does not
    // prevent later calls.
    succeeds([] { host->frame(); });
}

EMSCRIPTEN_KEEPALIVE void fit(float width, float height, bool showsStrip) {
    host->fit({width, height}, showsStrip);
}

EMSCRIPTEN_KEEPALIVE void set_paused(bool paused) {
    engine::current().setPaused(paused);
}

EMSCRIPTEN_KEEPALIVE void lose_focus() {
    host->shell().loseFocus();
}

EMSCRIPTEN_KEEPALIVE void touch_down(int pointer, float x, float y) {
    // A finger's start and moves pass through the shell, which gets their points. Its end carries
    // no point and goes straight to the engine's input, under the same pointer number.
    host->shell().touchDown(pointer, {x, y});
}

EMSCRIPTEN_KEEPALIVE void touch_move(int pointer, float x, float y) {
    host->shell().touchMove(pointer, {x, y});
}

EMSCRIPTEN_KEEPALIVE void touch_up(int pointer) {
    input().release(pointer);
}

EMSCRIPTEN_KEEPALIVE void touch_cancel(int pointer) {
    input().cancel(pointer);
}

EMSCRIPTEN_KEEPALIVE void mouse_down(float x, float y) {
    host->shell().mouseDown({x, y});
}

EMSCRIPTEN_KEEPALIVE void mouse_move(float x, float y) {
    host->shell().mouseMove({x, y});
}

EMSCRIPTEN_KEEPALIVE void mouse_up() {
    // Releasing the button, turning the wheel and lifting all go to the shell's hand, while
    // presses and moves of the mouse go to the shell itself.
    host->shell().hand.release();
}

EMSCRIPTEN_KEEPALIVE void turn_wheel(float notches) {
    host->shell().hand.turnWheel(notches);
}

EMSCRIPTEN_KEEPALIVE void lift_all() {
    host->shell().hand.liftAll();
}

EMSCRIPTEN_KEEPALIVE void perform(hosts::Command command) {
    host->shell().perform(command);
}

EMSCRIPTEN_KEEPALIVE void sense(float x, float y, float z, double seconds) {
    // The time comes from the page with the reading, since the pose filter measures how long a
    // pose has lasted by these times.
    host->sense({x, y, z}, seconds);
}

EMSCRIPTEN_KEEPALIVE void hold_upright() {
    input().hold(engine::DeviceOrientation::Portrait);
}

// The whole text is sent, not the change, and the caret then goes back one Left keystroke at a
// time. With "abcd" and 2, that is one Replace and two Lefts; with 0 it is the Replace alone.
EMSCRIPTEN_KEEPALIVE void replace_text(const char* text, int charactersAfterCaret) {
    input().type({Kind::Replace, text});
    for (int step = 0; step < charactersAfterCaret; ++step) {
        input().type({Kind::Left});
    }
}

EMSCRIPTEN_KEEPALIVE void submit_text() {
    input().type({Kind::Enter});
}
}
