#pragma once

#include <string>
#include <vector>

#include "playtest/rig.h"

namespace playtest {

// Photographs the feedback as it shows: a shot a moment after each "wrong" and each "right", so
// that where the cross and the tick land can be looked at without pausing the play.
class FeedbackShots {
public:
    // Writes PREFIX-wrong-1.png, PREFIX-wrong-2.png… and PREFIX-right-1.png…
    FeedbackShots(Rig& rig, std::string prefix, float scale);
    FeedbackShots(const FeedbackShots&) = delete;
    FeedbackShots& operator=(const FeedbackShots&) = delete;
    ~FeedbackShots() { rig_.afterFrame = nullptr; }

private:
    struct Pending {
        std::string file;
        int framesLeft;
    };

    void afterFrame();

    Rig& rig_;
    std::string prefix_;
    float scale_;
    std::size_t clipsSeen_ = 0;
    int wrongs_ = 0;
    int rights_ = 0;
    std::vector<Pending> pending_;
};

}  // namespace playtest
