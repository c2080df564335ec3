/*
 * Plays the game at random from one seed. play takes the levels of the walkthroughs in turn and
 * makes a new Player, with a game of its own, every 25 rounds. A round opens a level, follows its
 * walkthrough in whole or in part and mixes in random habits. Habits and steps pass through event,
 * which counts them, so a fault can be placed. Two flags remember videos and purchases that were
 * refused, so that their answers can still come late. The order of the rolls has to stay the same
 * for a seed to repeat.
 */
#include "monkey/player.h"

#include <array>
#include <sstream>
#include <utility>

#include "core/app_config.h"
#include "monkey/screens.h"
#include "monkey/way_out.h"
#include "playtest/playthrough.h"

namespace monkey {
namespace {

constexpr int roundsPerInstallation = 25;

Settings randomSettings(Dice& dice) {
    using engine::Platform;
    constexpr std::array others{Platform::IPhone, Platform::Editor, Platform::Other};
    // Three games in four run as Android. Initialisers in braces are evaluated in the order
    // written, so the rolls are too.
    return {.english = dice.oneIn(2),
            .bannerShowed = dice.oneIn(2),
            .platform = dice.oneIn(4) ? dice.pick(others) : Platform::Android};
}

// A number that changes when anything in the component moves, turns, grows or fades.
double poseOf(const ui::Component& component) {
    double pose = 0;
    for (const ui::Object* object : shownIn(component)) {
        pose +=
            object->x() + object->y() + object->scale().x + object->rotation() + object->alpha();
    }
    return pose;
}

}  // namespace

Report play(std::uint32_t seed, int events) {
    const auto& scripts = playtest::walkthroughs();
    Dice dice(seed);
    Report report;
    // Declared outside the try so that the handler can name the level. The loop steps on before it
    // plays, so the first level played is the one after this.
    auto level = std::next(scripts.begin(), dice.range(0, static_cast<int>(scripts.size())));
    try {
        while (report.events < events) {
            Player player(dice, report);
            // The number of events is a lower bound: it is checked between rounds, and a round
            // runs to its end.
            for (int round = 0; round < roundsPerInstallation && report.events < events; ++round) {
                level = ++level == scripts.end() ? scripts.begin() : level;
                player.playRound(level->first);
            }
        }
    } catch (const std::exception& error) {
        throw Fault("seed " + std::to_string(seed) + ", event " + std::to_string(report.events) +
                    ", round of No." + std::to_string(level->first) + ": " + error.what());
    }
    return report;
}

// The event count makes each game's seed different yet repeatable: 1 for the first, 4001 for one
// that begins after 4,000 events.
Player::Player(Dice& dice, Report& report)
    : dice_(dice),
      report_(report),
      game_(randomSettings(dice), {.seed = 1 + static_cast<std::uint32_t>(report.events)}) {}

void Player::playRound(int level) {
    // The upper bound is left out, so 50 means 0 to 49 fidgets.
    const auto fidgetUpTo = [this](int most) {
        for (int left = dice_.range(0, most); left > 0; --left) {
            fidget();
        }
    };
    // A level cannot be picked through a dialog.
    if (dice_.oneIn(3) || frontItem() != "LevelBaseLayer" || screens().size() > 2) {
        goHome();
    }
    if (dice_.oneIn(4)) {
        fidgetUpTo(80);
        goHome();
    }
    game_.openLevel(level);
    if (dice_.oneIn(3)) {
        fidgetUpTo(100);
    }
    followWalkthrough(level);
    if (dice_.oneIn(2)) {
        event("interruptions", [this] { interrupt(); });
    }
    fidgetUpTo(50);
    draw();
}

void Player::event(const std::string& name, const engine::Action& act) {
    // Counted before the act, so that a fault's message includes the event that caused it and the
    // screen is the one on which it began.
    ++report_.events;
    ++report_.counts["events: " + name];
    ++report_.counts["on " + frontItem()];
    act();
}

void Player::fidget() {
    struct Habit {
        int weight;
        const char* name;
        engine::Action act;
    };
    // Built anew at each call, because some weights follow the state of the game. A weight of 0
    // rules a habit out. While loading, waits weigh 200 against 175 for the ten kinds of gestures
    // together.
    const std::array<Habit, 16> habits{{
        {60, "taps", [this] { hands_.tap(); }},
        {12, "repeated taps", [this] { hands_.tapRepeatedly(); }},
        {14, "taps of several fingers", [this] { hands_.tapTogether(); }},
        {3, "holds", [this] { hands_.hold(); }},
        {40, "drags", [this] { hands_.drag(); }},
        {4, "pinches", [this] { hands_.pinch(); }},
        {14, "stray fingers", [this] { hands_.stray(); }},
        {16, "lifts of all fingers", [this] { hands_.liftAll(); }},
        {6, "typing", [this] { hands_.type(); }},
        {6, "turns and shakes", [this] { hands_.turn(); }},
        {frontItem() == "LoadingLayer" ? 200 : 14, "waits",
         [this] { game_.wait(dice_.range(0.0F, 1.5F)); }},
        {game_.level() ? 3 : 0, "interruptions", [this] { interrupt(); }},
        {game_.openSheet() ? 150 : 0, "answers to a sheet", [this] { answerSheet(); }},
        {isVideoOwed_ || isPurchaseOwed_ ? 10 : 2, "unasked answers", [this] { answerUnasked(); }},
        {2, "spells in the background", [this] { leaveApp(); }},
        {dice_.oneIn(2) ? 1 : 0, "relaunches", [this] { relaunch(); }},
    }};
    int total = 0;
    for (const Habit& habit : habits) {
        total += habit.weight;
    }
    // A roll of 65 leaves 5 after the 60 of the taps and falls below 0 at the repeated taps, which
    // are then played. The roll is less than the total, so one habit is always reached, and a
    // weight of 0 can never take it below 0.
    int roll = dice_.range(0, total);
    for (const Habit& habit : habits) {
        roll -= habit.weight;
        if (roll < 0) {
            event(habit.name, habit.act);
            return;
        }
    }
}

// All of it or its beginning; as written, or with fidgeting between the steps.
void Player::followWalkthrough(int level) {
    std::vector<std::string> steps;
    std::istringstream script(playtest::walkthroughs().at(level));
    for (std::string line; std::getline(script, line);) {
        // Expectations are left out, since random play may already have led the level elsewhere.
        if (!line.empty() && !line.starts_with('#') && !line.starts_with("expect")) {
            steps.push_back(line);
        }
    }
    if (dice_.oneIn(5)) {
        // Keeps at least one step fewer than the whole, and perhaps none.
        steps.resize(dice_.range(0, static_cast<int>(steps.size())));
    }
    const bool fidgets = dice_.oneIn(3);
    // Fingers left down or a tilted device would disturb steps written for an untouched game.
    hands_.liftAll();
    game_.turn(engine::DeviceOrientation::Portrait);
    for (const std::string& step : steps) {
        event("steps of walkthroughs", [&] { attempt(step); });
        if (fidgets && dice_.oneIn(3)) {
            fidget();
        }
    }
    if (dice_.oneIn(2)) {
        // A win is not demanded: a failed expectation is only counted.
        attempt("expect won");
    }
}

// A step may well be impossible by now, and that is no fault of the game's.
void Player::attempt(const std::string& steps) {
    try {
        game_.run(steps);
    } catch (const playtest::StepFailure&) {
        ++report_.counts["steps that came to nothing"];
    }
}

// Leaves the level by one of its buttons, without waiting for anything to end.
void Player::interrupt() {
    struct Button {
        std::string name, path;
    };
    static const std::array<Button, 3> buttons{
        {{"Back", "n125"}, {"Replay", "n138"}, {"Skip", "n137"}}};
    // Callers make sure of a level at most, not that it is in front; a dialog may cover it.
    if (frontItem() != "LevelBaseLayer") {
        return;
    }
    hands_.liftAll();
    const Button button = game_.isWon() ? Button{"Next", "n146.n127.n134"} : dice_.pick(buttons);
    if (game_.isWon()) {
        game_.wait(dice_.range(0.3F, 1.3F));  // the panel is coming in
    }
    // Lets a reward or purchase arrive just before the level is left.
    if (dice_.oneIn(4)) {
        answerUnasked();
    }
    if (!tapInFront(game_, button.path)) {
        return;
    }
    game_.wait(dice_.range(0.05F, 0.3F));
    // Asked between the two taps: the dialog has had time to come, and the tap that confirms may
    // take the level away.
    const bool isMoving = isLevelMoving();
    // Next has no dialog to confirm, unlike the other buttons.
    if (button.name == "Next") {
        ++report_.counts["Next"];
    } else if (frontItem() == "ReSetLevelLayer" && tapInFront(game_, "n127.n140")) {
        ++report_.counts[button.name + (isMoving ? " in mid-animation" : " at rest")];
    } else if (frontItem() == "SkipLevelLayer" && tapInFront(game_, "n127.n132")) {
        ++report_.counts["Skip for a video"];
    }
}

void Player::answerSheet() {
    hands_.liftAll();
    // Read before the answer, which may bring another item to the front.
    const std::string item = frontItem();
    const bool accepts = dice_.oneIn(2);
    attempt(accepts ? "service accept" : "service cancel");
    // A refusal leaves the answer owed, so it may still arrive later. An accepted one settles the
    // debt, and half the time the same answer is sent a second time.
    if (item == "HouseVideo" || item == "StoreSheet") {
        (item == "HouseVideo" ? isVideoOwed_ : isPurchaseOwed_) = !accepts;
        if (accepts && dice_.oneIn(2)) {
            game_.wait(dice_.range(0.0F, 0.8F));
            item == "HouseVideo" ? rewardVideo() : confirmPurchase();
            ++report_.counts["doubled answers"];
        }
    }
}

void Player::answerUnasked() {
    // What is owed comes first, a video before a purchase. With nothing owed it is an even choice,
    // and the game gets an answer it did not ask for.
    const bool isVideo = isVideoOwed_ || (!isPurchaseOwed_ && dice_.oneIn(2));
    // Clears the debt and tells whether there was one, so that only late answers are counted here.
    if (std::exchange(isVideo ? isVideoOwed_ : isPurchaseOwed_, false)) {
        ++report_.counts[isVideo ? "late rewards" : "late purchases"];
    }
    isVideo ? rewardVideo() : confirmPurchase();
    game_.frame();
}

void Player::rewardVideo() {
    game_.services().ads.onVideoRewarded.emit("");
}

void Player::confirmPurchase() {
    engine::current().messages.send("iapController", "callback_itembuy");
}

void Player::leaveApp() {
    constexpr std::array awaySeconds{0.0, 3.0, 90'000.0};
    engine::current().setPaused(true);
    // The clock moves while the game is paused, so it meets the whole gap at once on its return.
    // The longest, 90,000 s, is 25 hours and so more than a day.
    game_.clock.steady += dice_.pick(awaySeconds);
    engine::current().setPaused(false);
    game_.frame();
}

void Player::relaunch() {
    // The number of keys must come through the relaunch unchanged, neither lost nor granted twice.
    const int keys = AppConfig::myPlayer.keys();
    game_.relaunch();
    // Answers owed to the run that has ended are dropped.
    isVideoOwed_ = isPurchaseOwed_ = false;
    if (AppConfig::myPlayer.keys() != keys) {
        throw Fault("a relaunch changed the keys");
    }
}

void Player::goHome() {
    hands_.liftAll();
    returnToTitle(game_);
    ++report_.counts["returns to the title page"];
}

// Small, since nobody looks: it is for the sanitizers.
void Player::draw() {
    constexpr float scale = 0.1F;
    // The canvas and the matrix shrink by the same factor, so the whole stage still fits: 750 by
    // 1334 becomes 75 by 133.
    const engine::Vec2 size = ui::stageSize * scale;
    canvas_.beginFrame(static_cast<int>(size.x), static_cast<int>(size.y), scale, engine::surround);
    engine::current().draw(canvas_, engine::Matrix::scaling({scale, scale}));
    canvas_.endFrame();
}

bool Player::isLevelMoving() {
    // Looks the level up at each call, since the frame between the two may take it away; no level
    // counts as 0.
    const auto pose = [this] { return game_.level() ? poseOf(*game_.level()) : 0; };
    const double before = pose();
    // The comparison needs a frame to pass, so asking moves the game on.
    game_.frame();
    return pose() != before;
}

}  // namespace monkey
