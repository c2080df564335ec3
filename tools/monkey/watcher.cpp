/*
 * Hangs four checks on the game's afterFrame and throws Fault at the first broken rule. Their
 * order matters: the screen check settles which visit is current and which has just ended, the win
 * check marks one of the two as won, and the progress check reads both to judge a newly passed
 * level. An ended visit is kept for one frame only, so its win or pass must show by then.
 */
#include "monkey/watcher.h"

#include <algorithm>
#include <utility>

#include "core/app_config.h"
#include "flow/level_base_layer.h"
#include "monkey/screens.h"

namespace monkey {
namespace {

std::string named(int level) {
    return "No." + std::to_string(level);
}

int countOpen(const std::vector<ui::Component*>& open, std::string_view item) {
    return static_cast<int>(std::count_if(
        open.begin(), open.end(), [&](const auto* screen) { return screen->itemName() == item; }));
}

}  // namespace

Watcher::Watcher(playtest::Game& game, Report& report) : game_(game), report_(report) {
    game.afterFrame = [this] {
        checkLog();
        checkScreens();
        checkWins();
        checkProgress();
    };
}

void Watcher::checkLog() {
    if (!game_.log.problems.empty()) {
        throw Fault("it logged: " + game_.log.problems.front());
    }
    // Keeps the log from growing over a long run. The problems need no clearing, since the first
    // of them already throws.
    game_.log.lines.clear();
}

void Watcher::checkScreens() {
    const std::vector<ui::Component*> open = screens();
    const int levelScreens = countOpen(open, "LevelBaseLayer");
    if (levelScreens > 1) {
        throw Fault("there are two level screens");
    }
    // A visit whose screen has died moves to ended_ and leaves current_ empty. In any other frame
    // ended_ goes back to level 0.
    ended_ = current_.screen.isAlive() ? Visit{} : std::exchange(current_, {});
    const int questions = countOpen(open, "ReSetLevelLayer") + countOpen(open, "SkipLevelLayer");
    if (ended_.level != 0 && questions > 0) {
        throw Fault("a question has outlived " + named(ended_.level));
    }
    if (levelScreens == 0) {
        return;
    }
    const UI_LevelBaseLayer& screen = *UI_LevelBaseLayer::Instance;
    if (current_.level == 0) {
        current_ = {screen.owner(), AppConfig::currentSelectedLevel};
        ++report_.counts["level starts"];
        report_.levelsPlayed.insert(current_.level);
    }
    // Once the screen has moved on, the selected level may differ from the one it was opened for.
    if (!screen.hasMovedOn() && current_.level != AppConfig::currentSelectedLevel) {
        throw Fault(named(current_.level) + " shows, but another level is the current one");
    }
}

// Every report of a win plays this sound, and nothing else does.
void Watcher::checkWins() {
    // The index carries over between frames, so each clip is judged once. This relies on the clip
    // list only growing.
    for (const auto& clips = game_.speaker.clips; clipsHeard_ < clips.size(); ++clipsHeard_) {
        if (clips[clipsHeard_] != "win") {
            continue;
        }
        // A level may win in its last frame, or in its first if the phone is already turned.
        Visit& winner = ended_.level != 0 && (!game_.isWon() || current_.isWon) ? ended_ : current_;
        if (winner.level == 0) {
            throw Fault("a win came without a level");
        }
        // The exchange sets the mark and returns the old one, so a second win in the same visit
        // throws. A later visit to the level starts unmarked.
        if (std::exchange(winner.isWon, true)) {
            throw Fault(named(winner.level) + " won twice");
        }
        ++report_.counts["wins"];
        report_.levelsWon.insert(winner.level);
    }
}

void Watcher::checkProgress() {
    if (AppConfig::myPlayer.keys() < 0) {
        throw Fault("the keys are negative");
    }
    for (const LevelState& level : AppConfig::levelStateList) {
        // A level whose screen went in this frame may be passed without a win, which allows for a
        // skip. One that is still open needs its win first.
        const bool wasWonOrLeft =
            level.index == ended_.level || (level.index == current_.level && current_.isWon);
        // passed_ starts empty and only grows, so the watcher has to begin on a save in which no
        // level is passed yet.
        if (level.state != LevelState::passed) {
            if (passed_.contains(level.index)) {
                throw Fault(named(level.index) + " is no longer passed");
            }
        } else if (passed_.insert(level.index).second && !wasWonOrLeft) {
            throw Fault(named(level.index) + " was passed, but neither won nor skipped");
        }
    }
}

}  // namespace monkey
