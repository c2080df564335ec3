/*
 * Starts the event-analytics dependency check and, if it ends as available, logs a login and
 * whether attribution is initialized; any other status only goes to the error log.
 */
#include "bridges/init_check.h"

#include "bridges/analytics_controller.h"

using services::DependencyStatus;

void InitCheck::start() {
    eventAnalytics_.checkAndFixDependencies([this, owner = owner()](DependencyStatus status) {
        // The answer may come after this object has gone, so the captured owner is asked before
        // `this` is used.
        if (owner.isAlive()) {
            report(status);
        }
    });
}

void InitCheck::report(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        engine::logError("Could not resolve all " + eventAnalytics_.name() +
                         " dependencies: " + services::nameOf(status));
        return;
    }
    eventAnalytics_.logEvent(services::EventAnalytics::loginEvent, {});
    analyticsController::instance->LogEvent(attribution_.name(), "Init",
                                            attribution_.isInitialized() ? "Success" : "Failed");
}
