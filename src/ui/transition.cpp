/*
 * Plays a component's tracks and cues against one clock. Each play goes through begin, which stops
 * the old run, rewinds and shows the first values; advance then moves the clock, seeks the tracks,
 * passes the cues that are due, and loops or completes. A reverse play keeps the clock running
 * upwards and mirrors the times instead. Hooks and completions may restart or stop the transition
 * from inside advance, which run_ and playing_ reveal.
 */
#include "ui/transition.h"

#include <algorithm>
#include <utility>

#include "engine/sequence.h"
#include "ui/stage.h"

namespace ui {
namespace {

Object& targetOf(Component& component, const Properties& design) {
    const auto path = design.find<std::string>("on");
    return path ? *component.findChild(*path) : component;
}

}  // namespace

Transition::Transition(Component& component, const Properties& design)
    : component_(component),
      name_(design.get<std::string>("name")),
      length_(design.find<double>("length").value_or(0)) {
    for (const Properties& track : design.list("tracks")) {
        tracks_.emplace_back(targetOf(component, track), track);
    }
    for (const Properties& cue : design.list("cues")) {
        const auto nested = cue.find<std::string>("transition");
        cues_.push_back({cue.get<double>("at"), cue.find<std::string>("label").value_or(""),
                         nested ? &dynamic_cast<Component&>(targetOf(component, cue)) : nullptr,
                         nested.value_or(""), cue.find<bool>("stops").value_or(false)});
    }
}

void Transition::play(int times, double delay, Action onComplete) {
    begin(times, delay, false, std::move(onComplete));
}

void Transition::playReverse(Action onComplete) {
    begin(1, 0, true, std::move(onComplete));
}

void Transition::setAutoPlay(int times, double delay) {
    play(times, delay);
    // Set after play, which clears it. The first values are already in place while the clock
    // waits.
    waitsForStage_ = true;
}

void Transition::stop() {
    if (std::exchange(playing_, false)) {
        paused_ = false;
        onComplete_ = nullptr;
        time_ = length_;
        seek();
    }
}

void Transition::setHook(const std::string& label, Action hook) {
    if (std::none_of(cues_.begin(), cues_.end(),
                     [&](const Cue& cue) { return cue.label == label; })) {
        throw std::out_of_range("transition " + name_ + " has no label " + label);
    }
    hooks_[label] = std::move(hook);
}

void Transition::advance(double seconds) {
    waitsForStage_ = waitsForStage_ && !component_.isOnStage();
    if (!playing_ || paused_ || waitsForStage_) {
        return;
    }
    // A hook may play this again; the changed run_ then keeps this call from looping or completing
    // the new run.
    const int run = run_;
    time_ += seconds;
    seek();
    passCues();
    if (!playing_ || run != run_ || time_ + engine::timeSlack < length_) {
        return;
    }
    if (timesLeft_ == Object::forever || --timesLeft_ > 0) {
        // Carries the overshoot into the next round: with a length of 2, a time of 2.1 becomes
        // 0.1. The delay is not repeated.
        time_ = std::clamp(time_ - length_, 0.0, length_);
        rewind();
        seek();
        return;
    }
    // Cleared before the call, so that a callback that plays again finds nothing to stop, and its
    // new completion is kept.
    playing_ = false;
    if (const Action onComplete = std::exchange(onComplete_, nullptr)) {
        onComplete();
    }
}

void Transition::dispose() {
    playing_ = false;
    // What they act on may be freed before this is.
    tracks_.clear();
}

void Transition::begin(int times, double delay, bool reversed, Action onComplete) {
    if (component_.isDisposed()) {
        return;
    }
    // Brings the old run to its final values first, so that the new run reads its open ends from
    // there.
    stop();
    ++run_;
    playing_ = true;
    waitsForStage_ = false;
    reversed_ = reversed;
    timesLeft_ = times;
    time_ = -delay;
    onComplete_ = std::move(onComplete);
    rewind();
    // At once, so that no frame shows the state before it.
    seek();
    stage().animate(*this, component_.owner());
}

void Transition::rewind() {
    for (Track& track : tracks_) {
        track.rewind();
    }
    for (Cue& cue : cues_) {
        cue.passed = false;
    }
}

void Transition::seek() {
    // The tracks are in the order of their starts, so the one that began last decides.
    if (reversed_) {
        // Time is mirrored: 1 into a length of 3 seeks 2. Going backwards through the tracks lets
        // the earliest one write last.
        std::for_each(tracks_.rbegin(), tracks_.rend(),
                      [this](Track& track) { track.seek(length_ - time_, true); });
    } else {
        for (Track& track : tracks_) {
            track.seek(time_, false);
        }
    }
}

void Transition::passCues() {
    const int run = run_;
    for (Cue& cue : cues_) {
        // In reverse with a length of 3, a cue at 1 is due at 2.
        const double due = reversed_ ? length_ - cue.at : cue.at;
        // Checked again for each cue, as a hook may stop the play, or restart it and leave the
        // cues to the new run.
        if (!playing_ || run != run_ || cue.passed || time_ + engine::timeSlack < due) {
            continue;
        }
        cue.passed = true;
        if (cue.target) {
            Transition& nested = cue.target->transition(cue.nested);
            cue.stopsNested ? nested.stop() : nested.play();
        } else if (const Action hook = hooks_[cue.label]) {
            // Runs a copy, so that a hook may replace itself through setHook.
            hook();
        }
    }
}

}  // namespace ui
