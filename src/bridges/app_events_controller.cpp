/*
 * Activates the app-events service at once if it is initialized, and otherwise through the action
 * given to initialize(), guarded by this object's owner.
 */
#include "bridges/app_events_controller.h"

void appEventsController::onApplicationPause(bool paused) {
    if (!paused) {
        activate();
    }
}

void appEventsController::activate() {
    if (appEvents_.isInitialized()) {
        appEvents_.activateApp();
    } else {
        appEvents_.initialize(owner().guard([this] { appEvents_.activateApp(); }));
    }
}
