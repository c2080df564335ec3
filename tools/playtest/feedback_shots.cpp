/*
 * Reads the rig's list of played clips after every frame and turns each "wrong" and "right" into a
 * countdown that ends in a screenshot. Several countdowns can run at once.
 */
#include "playtest/feedback_shots.h"

#include <algorithm>
#include <utility>

namespace playtest {
namespace {

// The cross has grown most of the way by then, and has not yet gone.
constexpr int framesAfterSound = Rig::framesPerSecond * 3 / 10;

}  // namespace

FeedbackShots::FeedbackShots(Rig& rig, std::string prefix, float scale)
    : rig_(rig), prefix_(std::move(prefix)), scale_(scale) {
    rig_.afterFrame = [this] { afterFrame(); };
}

void FeedbackShots::afterFrame() {
    const std::vector<std::string>& clips = rig_.speaker.clips;
    // Starts from 0, so clips from before this object was made are taken up in its first frame.
    for (; clipsSeen_ < clips.size(); ++clipsSeen_) {
        const std::string& clip = clips[clipsSeen_];
        if (clip == "wrong" || clip == "right") {
            const int count = clip == "wrong" ? ++wrongs_ : ++rights_;
            pending_.push_back(
                {prefix_ + '-' + clip + '-' + std::to_string(count) + ".png", framesAfterSound});
        }
    }
    // A shot queued just above is counted down in the same frame, so it is taken framesAfterSound
    // - 1 frames after the sound was noticed.
    for (Pending& shot : pending_) {
        if (--shot.framesLeft == 0) {
            rig_.screenshot(shot.file, scale_);
        }
    }
    std::erase_if(pending_, [](const Pending& shot) { return shot.framesLeft <= 0; });
}

}  // namespace playtest
