/*
 * Carries out the start-up steps of the local analytics and the channel's check that it was
 * started. Completions run through a zero delay, under the owner of lifetime_.
 */
#include "services/local/local_analytics.h"

#include "engine/engine.h"

namespace services {

void LocalAppEvents::initialize(engine::Action onComplete) {
    engine::after(0, lifetime_.owner(), [this, onComplete = std::move(onComplete)] {
        // Set first, so that isInitialized already gives true inside the completion.
        initialized_ = true;
        if (onComplete) {
            onComplete();
        }
    });
}

void LocalEventAnalytics::checkAndFixDependencies(
    std::function<void(DependencyStatus)> onComplete) {
    engine::after(0, lifetime_.owner(), [onComplete = std::move(onComplete)] {
        onComplete(DependencyStatus::Available);
    });
}

void LocalChannelAnalytics::start(const std::string& /*appKey*/, const std::string& channel) {
    started_ = true;
    file_.record("start", {{"channel", channel}});
}

void LocalChannelAnalytics::logEvent(const std::string& name) {
    if (!started_) {
        return;
    }
    file_.record(name);
    // The setting governs this echo alone; the file has the event either way.
    if (logEnabled_) {
        engine::logInfo("Channel event: " + name);
    }
}

}  // namespace services
