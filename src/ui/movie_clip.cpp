/*
 * Steps through a list of pictures on a repeating timer, armed by playing and cleared by stopping.
 * While hidden it keeps the timer but holds its frame.
 */
#include "ui/movie_clip.h"

#include <algorithm>

#include "ui/properties.h"

namespace ui {

void MovieClip::setPlaying(bool playing) {
    playing_ = playing;
    loopsDone_ = 0;
    if (playing) {
        setTimer(
            "next frame", 1 / framesPerSecond_, [this] { step(); }, forever);
    } else {
        clearTimer("next frame");
    }
}

void MovieClip::setFrame(int frame) {
    frame_ = std::clamp(frame, 0, static_cast<int>(frames_.size()) - 1);
    setPicture(frames_[static_cast<std::size_t>(frame_)]);
}

void MovieClip::apply(const Properties& properties) {
    Image::apply(properties);
    properties.read("frames", frames_);
    properties.read("fps", framesPerSecond_);
    properties.read("loops", loops_);
    // The new list may be shorter, so the present frame is clamped to it: with 3 pictures, frame 5
    // becomes 2.
    setFrame(frame_);
    setPlaying(properties.find<bool>("playing").value_or(playing_));
}

void MovieClip::step() {
    if (!isShownOnStage()) {
        return;
    }
    if (frame_ + 1 < static_cast<int>(frames_.size())) {
        setFrame(frame_ + 1);
    } else if (++loopsDone_ == loops_) {
        // The last picture stays up. A count rising from 0 does not meet forever, which is -1.
        setPlaying(false);
    } else {
        setFrame(0);
    }
}

}  // namespace ui
