/*
 * Walks back to the title page by looking up the front screen's exits, tapping the first one
 * within reach, waiting and looking again. It does not check that a step led anywhere; a walk that
 * goes in circles ends at the step limit.
 */
#include "monkey/way_out.h"

#include "monkey/report.h"
#include "monkey/screens.h"

namespace monkey {
namespace {

using playtest::Game;

// At 0.6 seconds a step, 60 steps give the game at least 36 seconds to reach the title.
constexpr int mostSteps = 60;
constexpr double secondsPerStep = 0.6;

// The buttons that lead out of each screen; the first that can be reached is the one to press.
const std::map<std::string, std::vector<std::string>> exits{
    {"MainLayer", {"n132.n129", "n130.n125", "n126.n125"}},
    {"LevelBaseLayer", {"n125", "n146.n127.n134"}},
    {"ReSetLevelLayer", {"n127.n141"}},
    {"SkipLevelLayer", {"n127.n128"}},
    {"TipLevelLayer", {"n127.n128"}},
    {"ShopLayer", {"n127.n128"}},
    {"ShopKeys2Layer", {"n129"}},
    {"HouseVideo", {"dismiss"}},
    {"HouseInterstitial", {"dismiss"}},
    {"StoreSheet", {"dismiss"}},
    {"LoadingLayer", {}}};

// Needs at least one open screen, as back() of an empty list is undefined. Being shown is not
// enough: the point to tap must also land on the button.
ui::Object* reachableInFront(const std::string& path) {
    ui::Object* button = screens().back()->findChild(path);
    const bool isThere = button && button->isShownOnStage();
    return isThere && Game::lands(Game::pointOn(*button), *button) ? button : nullptr;
}

bool isOnTitle() {
    return frontItem() == "MainLayer" && reachableInFront("n131.n113");
}

void stepOut(Game& game) {
    const std::string item = frontItem();
    // A screen that can come to the front needs an entry, if only an empty one, because at()
    // throws for a missing key.
    for (const std::string& path : exits.at(item)) {
        if (tapInFront(game, path)) {
            break;
        }
    }
    game.wait(secondsPerStep);
    // Answered here and now, since the next step would find n127.n141 in the table and press that
    // instead of n127.n140.
    if (item == "LevelBaseLayer" && frontItem() == "ReSetLevelLayer") {
        tapInFront(game, "n127.n140");  // yes, back
        game.wait(secondsPerStep);
    }
}

}  // namespace

bool tapInFront(Game& game, const std::string& path) {
    ui::Object* button = reachableInFront(path);
    if (button) {
        game.tap(Game::pointOn(*button));
    }
    return button != nullptr;
}

void returnToTitle(Game& game) {
    // The title is looked for before the limit, so arriving with the sixtieth step still counts.
    for (int steps = 0; !isOnTitle(); ++steps) {
        if (steps == mostSteps) {
            throw Fault("there is no way out of " + frontItem());
        }
        stepOut(game);
    }
}

}  // namespace monkey
