/*
 * Builds the game's analytics events and sends them. The event methods gather parameters from
 * Prefs, AppConfig and AppEnterSceneController and pass them with a name to send(), which gives
 * them to two services. ChannelEvent() bypasses this and sends a bare key to a third, which
 * channelLogin() starts on Android and iPhone only. AppEnterSceneController must exist before an
 * event reads its play record, since app() dereferences its instance.
 */
#include "bridges/analytics_controller.h"

#include <cstdlib>

#include "core/app_config.h"
#include "core/app_enter_scene_controller.h"
#include "core/prefs.h"

namespace GameModel {
namespace {

using services::Parameter;

// For example, "ad_ins_show" is sent as "ad_ins_show_2".
std::string suffixed(const std::string& name) {
    return name + "_2";
}

const AppEnterSceneController& app() {
    return *AppEnterSceneController::Instance;
}

Parameter number(const char* key, std::int64_t value) {
    return {key, value};
}

// Sent as text, unlike the counts that go through number().
Parameter installDays() {
    return {"install_days", std::to_string(Prefs::ApkOpenDayCount())};
}

Parameter tipsKeys() {
    return number("tips_keys", AppConfig::myPlayer.keys());
}

Parameter ifPlay() {
    return number("if_play", app().IsOpenGame);
}

Parameter gameLevel() {
    return {"game_level", std::to_string(AppConfig::currentSelectedLevel)};
}

// Level 12 with 3 hint presses gives "12-3".
Parameter levelTips() {
    return {"level_tips", std::to_string(AppConfig::currentSelectedLevel) + "-" +
                              std::to_string(app().TipKeyCount)};
}

}  // namespace

void analyticsController::channelLogin() {
    services::ChannelAnalytics& channel = services_.channelAnalytics;
    if (settings_.platform == engine::Platform::Android) {
        channel.start(settings_.channelKeyAndroid, "Google Play");
    } else if (settings_.platform == engine::Platform::IPhone) {
        channel.start(settings_.channelKeyIPhone, "App Store");
    } else {
        return;
    }
    channel.setLogEnabled(settings_.developmentBuild);
}

void analyticsController::LogEvent(const std::string& parm01, const std::string& parm02,
                                   const std::string& parm03) {
    // This one name goes out unchanged; any other gets the suffix.
    const std::string name = parm01 == "Achieve Level" ? parm01 : suffixed(parm01);
    engine::logInfo(name + "_" + parm02 + "_" + parm03);
    send(name, {Parameter{parm02, parm03}});
}

void analyticsController::GameOpenLogEvent(const std::string& eventName) {
    send(suffixed(eventName), {installDays(), tipsKeys()});
}

void analyticsController::GamePlayLogEvent(const std::string& eventName) {
    // Turns the flag round: IsOpenGame 0 gives 1, and 1 gives 0. The value is therefore 1 only
    // until IsOpenGame is set.
    const Parameter ifDailyFirst = number("if_daily_first", std::abs(app().IsOpenGame - 1));
    send(suffixed(eventName), {installDays(), ifDailyFirst, tipsKeys(), gameLevel()});
}

void analyticsController::LogEventMoreSameParam(const std::string& eventName) {
    send(suffixed(eventName), {tipsKeys(), number("tips_used", app().TipKeyCount),
                               number("stay_time", app().RecordSumTime), gameLevel(), levelTips(),
                               number("wrong_time", app().WrongSumCount)});
}

void analyticsController::LogEventSameParam(const std::string& eventName) {
    send(suffixed(eventName), {ifPlay(), tipsKeys()});
}

void analyticsController::game_store_buyget_Event(const std::string& sku_id) {
    send(suffixed("game_store_buyget"), {ifPlay(), tipsKeys(), Parameter{"sku_id", sku_id}});
}

void analyticsController::ChannelEvent(const std::string& key) {
    services_.channelAnalytics.logEvent(key);
}

// Both services get the same name and parameters, so a change to an event reaches both.
void analyticsController::send(const std::string& name, const services::Parameters& parameters) {
    services_.appEvents.logEvent(name, parameters);
    services_.eventAnalytics.logEvent(name, parameters);
}

}  // namespace GameModel
