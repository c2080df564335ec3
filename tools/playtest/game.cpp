/*
 * Puts a launch of the real game on the rig and answers questions about its state, partly through
 * the launch and partly through the game's global screens and settings. The launch can be replaced
 * while the rig stays.
 */
#include "playtest/game.h"

#include <algorithm>
#include <utility>

#include "core/app_config.h"
#include "flow/level_base_layer.h"
#include "flow/select_level_layer.h"
#include "playtest/script.h"
#include "rewards/shop_keys2_layer.h"

namespace playtest {

Game::Game(const Settings& settings, const RigOptions& options) : Rig(options), settings(settings) {
    relaunch();
}

void Game::relaunch() {
    // The old launch has to go first: the assignment alone would build the new one while the old
    // was still alive.
    launch_.reset();
    launch_ = std::make_unique<Launch>(host(), settings);
    wait(0.6);
}

void Game::openLevel(int playerLevel) {
    // Tested before anything is changed, so a bad number leaves the game as it was.
    if (playerLevel < 1 || playerLevel > static_cast<int>(AppConfig::levelStateList.size())) {
        throw StepFailure("there is no level No." + std::to_string(playerLevel));
    }
    if (UI_ShopKeys2Layer::Instance) {
        UI_ShopKeys2Layer::Instance->RemoveUI();
    }
    AppConfig::currentSelectedLevel = playerLevel;
    UI_SelectLevelLayer::StartCurrentLevel();
    wait(0.5);
}

void Game::run(const std::string& script) {
    Script(*this).run(script);
}

ui::Component* Game::level() const {
    const UI_LevelBaseLayer* screen = UI_LevelBaseLayer::Instance;
    // A disposed screen counts as no level, even while Instance still points to it.
    return screen && !screen->isDisposed() ? dynamic_cast<ui::Component*>(&screen->childAt(1))
                                           : nullptr;
}

bool Game::isWon() const {
    return level() && UI_LevelBaseLayer::Instance->isWon();
}

int Game::newPlaysOf(const std::string& sound) {
    const auto& clips = speaker.clips;
    // The exchange stores the present count and returns the previous one, 0 for a sound not asked
    // about before. With 3 clips then and 5 now, only the last two are searched. The minimum keeps
    // the start inside a list that has become shorter.
    const auto checked = std::min(std::exchange(clipsChecked_[sound], clips.size()), clips.size());
    return static_cast<int>(
        std::count(clips.begin() + static_cast<std::ptrdiff_t>(checked), clips.end(), sound));
}

void Game::forgetSounds() {
    speaker.clips.clear();
    clipsChecked_.clear();
}

}  // namespace playtest
