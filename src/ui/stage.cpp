/*
 * Drives the toolkit frame by frame. An update first disposes of held objects left without a
 * parent, then feeds keys and touches to the objects, and last moves tweens, transitions and
 * timers on by the frame's time. Other code reaches it through stage(), which is valid only
 * between the constructor and the destructor.
 */
#include "ui/stage.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "ui/text_input.h"

namespace ui {
namespace {

Stage* running = nullptr;

}  // namespace

Stage& stage() {
    return *running;
}

Stage::Stage() {
    running = this;
    keepAcrossScenes();
    root_->setSize(stageSize);
}

Stage::~Stage() {
    setFocus(nullptr);
    root_->dispose();
    releaseHeld();
    // Cleared last, because dispose() still reaches the stage to stop a drag.
    running = nullptr;
}

TextInput* Stage::focus() const {
    return static_cast<TextInput*>(focus_.get());
}

void Stage::setFocus(TextInput* input) {
    engine::Engine& engine = engine::current();
    if (input) {
        engine.host.keyboard.open(input->boundsOnRoot(), input->text());
    } else if (focus_) {
        engine.host.keyboard.close();
    }
    if (input != focus()) {
        engine.requestRedraw();
        if (focus_) {
            // An empty composition drops the unfinished text of the input that loses the focus.
            focus()->edit({engine::Keystroke::Kind::Compose});
        }
        focus_ = input ? input->shared_from_this() : nullptr;
    }
}

void Stage::update() {
    releaseHeld();
    // Keys first: a tap that takes the focus away must not lose what was typed just before it.
    routeKeystrokes();
    for (const engine::Touch& touch : engine::current().input.takeTouches()) {
        touches.route(touch);
    }
    const double seconds = engine::current().frameSeconds();
    tweens.advance(seconds);
    advanceTransitions(seconds);
    timers.advance(seconds);
}

void Stage::draw(engine::Canvas& canvas, const engine::Paint& paint) {
    const Rect area{{}, root_->size()};
    // A screen that fills the stage spares drawing those behind it.
    int first = std::max(root_->childCount() - 1, 0);
    // If the fourth of five children hides the area, only the fourth and fifth are drawn.
    while (first > 0 && !root_->childAt(first).hides(area)) {
        --first;
    }
    canvas.pushClip(area, paint.matrix);
    for (int index = first; index < root_->childCount(); ++index) {
        root_->childAt(index).draw(canvas, paint);
    }
    canvas.popClip();
}

void Stage::animate(Transition& transition, engine::Owner owner) {
    // To the back of the queue: the transition started last decides.
    std::erase_if(animations_, [&](const auto& other) { return other.transition == &transition; });
    animations_.push_back({&transition, std::move(owner)});
}

void Stage::releaseHeld() {
    // Disposing may hold further objects, so each batch is taken out of held_ before it is walked,
    // until none are left.
    while (!held_.empty()) {
        for (const auto& object : std::exchange(held_, {})) {
            if (!object->parent() && !object->isDisposed()) {
                object->dispose();
            }
        }
    }
}

void Stage::routeKeystrokes() {
    if (focus_ && !(focus_->isShownOnStage() && focus_->isReachable())) {
        setFocus(nullptr);
    }
    // Keys are taken even without a focus, so they do not wait for the next input. The focus is
    // tested for each key, as a handler of Enter may move it.
    for (const engine::Keystroke& keystroke : engine::current().input.takeKeystrokes()) {
        if (focus_) {
            focus()->edit(keystroke);
        }
    }
}

void Stage::advanceTransitions(double seconds) {
    // Walks a copy, since advancing may start a transition and change the list. The owner is asked
    // just before its pointer is used, as an earlier step may have ended it.
    for (const Animation& animation : std::vector(animations_)) {
        if (animation.owner.isAlive()) {
            animation.transition->advance(seconds);
        }
    }
    std::erase_if(animations_, [](const Animation& animation) {
        return !animation.owner.isAlive() || !animation.transition->isPlaying();
    });
}

}  // namespace ui
