/*
 * Links the host's messages to controller methods, and some of these back to the Android activity.
 * Each takeCharge() registers its methods under an object name and a method name; when the host
 * sends that pair, the method runs.
 */
#include "bridges/host_requests.h"

#include "engine/engine.h"

namespace {

// On other platforms the request is dropped silently.
void askAndroidHost(const char* method) {
    if (engine::current().platform == engine::Platform::Android) {
        engine::current().messages.callActivity(method);
    }
}

// The names are plain strings that the host addresses, so renaming a method does not change them.
// The text of the message is ignored.
template <class Controller>
void expose(Controller* controller, const char* object, const char* name,
            void (Controller::*method)()) {
    engine::current().messages.expose(object, name, controller->owner(),
                                      [=](const std::string&) { (controller->*method)(); });
}

}  // namespace

void exitController::takeCharge() {
    expose(this, "exitController", "reqExit", &exitController::reqExit);
    expose(this, "exitController", "noInternet", &exitController::noInternet);
}

void exitController::reqExit() {
    askAndroidHost("exitVel3Rusk");
}

void exitController::noInternet() {
    askAndroidHost("noInternet");
}

namespace GameModel {

void rateController::takeCharge() {
    expose(this, "rateController", "rateInGame", &rateController::rateInGame);
}

void rateController::rateInGame() {
    askAndroidHost("rateme");
}

void moregameController::takeCharge() {
    expose(this, "moregameController", "moregameInGame", &moregameController::moregameInGame);
    expose(this, "moregameController", "reqIsShowMoreGame", &moregameController::reqIsShowMoreGame);
}

}  // namespace GameModel
