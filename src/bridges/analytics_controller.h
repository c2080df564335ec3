#pragma once

#include <string>

#include "core/scene_singleton.h"
#include "core/settings.h"
#include "services/services.h"

namespace GameModel {

// Reports the game's flow. Every parameter is read from the game at the moment of sending.
class analyticsController final : public SceneSingleton<analyticsController> {
public:
    analyticsController(const services::Services& services, const Settings& settings)
        : services_(services), settings_(settings) {}

    void start() override { channelLogin(); }
    void channelLogin();

    // An event's name, and the key and value of its one parameter.
    void LogEvent(const std::string& parm01, const std::string& parm02, const std::string& parm03);
    void GameOpenLogEvent(const std::string& eventName);
    void GamePlayLogEvent(const std::string& eventName);
    // With the play record of the current level.
    void LogEventMoreSameParam(const std::string& eventName);
    void LogEventSameParam(const std::string& eventName);
    void game_store_buyget_Event(const std::string& sku_id);
    void game_buydialog_show_Event() { GameOpenLogEvent("game_buydialog_show"); }
    void game_buydialog_close_Event() { GameOpenLogEvent("game_buydialog_close"); }
    void game_buydialog_more_Event() { GameOpenLogEvent("game_buydialog_more"); }
    // A bare name, to the channel service only.
    void ChannelEvent(const std::string& key);
    void Pay(int /*money*/, const std::string& /*itemKey*/) {}

private:
    void send(const std::string& name, const services::Parameters& parameters);

    services::Services services_;
    Settings settings_;
};

}  // namespace GameModel

using GameModel::analyticsController;
