/*
 * Sells keys and ad removal, for a video or through the host's store. A purchase stores its grant
 * in _itembuycallback and asks the host; the host's callback_itembuy message then runs the grant,
 * after the short delay of finish(). Only one grant can be pending, so a new purchase replaces the
 * one before.
 */
#include "bridges/iap_controller.h"

#include "bridges/ad_controller.h"
#include "bridges/outside_request.h"
#include "core/layer_helper.h"
#include "core/prefs.h"
#include "engine/engine.h"

namespace {

engine::Action keys(int count) {
    return [count] { LayerHelper::GetKey(count); };
}

}  // namespace

void iapController::takeCharge() {
    const auto expose = [this](const char* method, engine::HostMessages::Receiver receiver) {
        engine::current().messages.expose("iapController", method, owner(), std::move(receiver));
    };
    expose("callback_itembuy", [this](const std::string&) { callback_itembuy(); });
    expose("callback_failed_itembuy", [this](const std::string&) { callback_failed_itembuy(); });
    expose("ProvideContent", [this](const std::string& s) { ProvideContent(s); });
    expose("provideContentFailed", [this](const std::string& s) { provideContentFailed(s); });
}

void iapController::request_iapItem01() {
    // Paid for with a video, so the grant waits in adController and not in _itembuycallback.
    adController::instance->request_video(keys(1), "");
}

void iapController::request_iapItem02() {
    purchase("request_android_iapItem02", keys(10));
}

void iapController::request_iapItem03() {
    purchase("request_android_iapItem03", keys(20));
}

void iapController::request_iapItem04() {
    purchase("request_android_iapItem04", keys(40));
}

void iapController::request_iapItem05(engine::Action callback) {
    purchase("request_android_iapItem05", keysAndNoAds(std::move(callback)));
}

void iapController::request_iapItem06(engine::Action callback) {
    purchase("request_android_iapItem06", keysAndNoAds(std::move(callback)));
}

void iapController::callback_itembuy() {
    // The grant is taken when the delay ends, not now, and is cleared as it runs: a repeated
    // answer grants nothing more.
    outside_request::finish(owner(), [this] { outside_request::runOnce(_itembuycallback); });
}

void iapController::provideContentFailed(const std::string& s) {
    engine::logInfo("[MsgFrom ios] provideContentFailed : " + s);
}

void iapController::purchase(const std::string& hostMethod, engine::Action grant) {
    // Must be stored before begin(), so that an answer finds it.
    _itembuycallback = std::move(grant);
    // The first lambda may hold hostMethod by reference, since begin() runs it before returning,
    // if at all. In the editor the second one stands in for the host's answer.
    outside_request::begin(
        owner(), [&] { engine::current().messages.callActivity(hostMethod); },
        [this] { callback_itembuy(); });
}

engine::Action iapController::keysAndNoAds(engine::Action callback) const {
    return [this, callback = std::move(callback)] {
        LayerHelper::GetKey(40);
        // Stored with the keys, so that a player who quits in the next second has both.
        Prefs::setIsRemovedAds("true");
        // Announced a second later, so that both toasts can be read.
        engine::after(1, owner(), [callback] {
            LayerHelper::GetAdRemoved();
            if (callback) {
                callback();
            }
        });
        // Runs at once, ahead of the delayed block above it: the order is keys, flag, banner, then
        // a second later the toast and the callback.
        adController::instance->remove_banner();
    };
}
