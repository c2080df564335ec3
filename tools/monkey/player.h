#pragma once

#include "hosts/native/cairo_canvas.h"
#include "monkey/hands.h"
#include "monkey/watcher.h"

namespace monkey {

// Plays that many events from the seed, on one fresh installation after another. An event is a
// gesture, a step of a walkthrough, a service's answer or the like. Throws Fault.
Report play(std::uint32_t seed, int events);

// The random player of one installation.
class Player {
public:
    Player(Dice& dice, Report& report);

    // Visits the level, and goes wherever chance leads from there.
    void playRound(int level);

private:
    void event(const std::string& name, const engine::Action& act);
    void fidget();
    void followWalkthrough(int level);
    void attempt(const std::string& steps);
    void interrupt();
    void answerSheet();
    void answerUnasked();
    void rewardVideo();
    void confirmPurchase();
    void leaveApp();
    void relaunch();
    void goHome();
    void draw();
    bool isLevelMoving();

    Dice& dice_;
    Report& report_;
    playtest::Game game_;
    Watcher watcher_{game_, report_};
    Hands hands_{game_, dice_};
    native::CairoCanvas canvas_{game_.resources, game_.typeface};
    // A video or purchase was cancelled, so the game still holds its reward.
    bool isVideoOwed_ = false;
    bool isPurchaseOwed_ = false;
};

}  // namespace monkey
