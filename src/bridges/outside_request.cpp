/*
 * Carries a request to the outside and brings its answer back under a loading cover. begin()
 * covers the screen, asks and stops the music; once an answer comes, the caller uses finish(),
 * which renews the cover, restarts the music and grants.
 */
#include "bridges/outside_request.h"

#include <utility>

#include "core/loading_layer.h"
#include "core/sound_controller.h"
#include "engine/engine.h"

namespace outside_request {
namespace {

constexpr float waitingCoverSeconds = 5;
constexpr float answeredCoverSeconds = 1;
constexpr double simulatedAnswerSeconds = 1;
constexpr double grantDelaySeconds = 0.5;

}  // namespace

bool isOnDevice() {
    const engine::Platform platform = engine::current().platform;
    return platform == engine::Platform::Android || platform == engine::Platform::IPhone;
}

void begin(engine::Owner owner, const engine::Action& ask, engine::Action simulateAnswer) {
    UI_LoadingLayer::CreateInstance()->ShowAndRemove(waitingCoverSeconds);
    if (isOnDevice()) {
        ask();
    } else if (engine::current().platform == engine::Platform::Editor) {
        engine::after(simulatedAnswerSeconds, std::move(owner), std::move(simulateAnswer));
    }
    soundController::instance->StopBGM();
}

void finish(engine::Owner owner, engine::Action grant) {
    // A host may answer when nothing was asked in this run.
    if (UI_LoadingLayer::Instance) {
        // Takes away the waiting cover, which may have time left of its 5 seconds, before the
        // shorter one is made.
        UI_LoadingLayer::Instance->RemoveUI();
    }
    UI_LoadingLayer::CreateInstance()->ShowAndRemove(answeredCoverSeconds);
    // The grant comes after 0.5 of the cover's 1 second, so it takes effect while the screen is
    // still covered.
    engine::after(grantDelaySeconds, std::move(owner), [grant = std::move(grant)] {
        soundController::instance->PlayBGM();
        grant();
    });
}

bool runOnce(engine::Action& pending) {
    const engine::Action action = std::exchange(pending, nullptr);
    if (action) {
        action();
    }
    // False for an empty action, so a repeated callback is not reported twice.
    return static_cast<bool>(action);
}

}  // namespace outside_request
