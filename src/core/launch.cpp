/*
 * Assembles one run by adding every object to the engine's scene in a fixed order: stage,
 * services, entry controller, rotation check, sound, bridges and, if asked for, the frame counter.
 * Launch keeps only a plain pointer to the StandIns, which live in that scene.
 */
#include "core/launch.h"

#include "bridges/ad_controller.h"
#include "bridges/ad_mediation_controller.h"
#include "bridges/analytics_controller.h"
#include "bridges/app_events_controller.h"
#include "bridges/host_requests.h"
#include "bridges/iap_controller.h"
#include "bridges/init_check.h"
#include "core/app_config.h"
#include "core/app_enter_scene_controller.h"
#include "core/check_phone_rotation.h"
#include "core/day_helper.h"
#include "core/show_fps.h"
#include "core/sound_controller.h"
#include "ui/stage.h"

Launch::Launch(const engine::Host& host, const Settings& settings)
    : engine_(host, settings.platform) {
    engine::Scene& scene = engine_.scene;
    scene.add<ui::Stage>();
    // Must come before the entry controller and addBridges, which both fetch their services
    // through standIns_.
    standIns_ = &scene.add<services::StandIns>(settings.english ? ui::Language::English
                                                                : ui::Language::Chinese);
    scene.add<AppEnterSceneController>(settings, standIns_->services().mobileAds);
    scene.add<CheckPhoneRotation>();
    addSound(settings);
    addBridges(settings);
    if (settings.showFps) {
        scene.add<ShowFPS>();
    }
}

void Launch::addSound(const Settings& settings) {
    auto& sound = engine_.scene.add<soundController>(engine_.audio);
    sound.soundIsOn = settings.soundIsOn;
    // Each name is both the clip and the name it is listed under, so announceGrant's "getcoin" has
    // to match an entry here.
    for (const char* name : {"wrong", "right", "win", "clickbtn", "getcoin", "catsmoke"}) {
        sound.sound_List.push_back({.audioClip = name, .soundName = name});
    }
}

void Launch::addBridges(const Settings& settings) {
    engine::Scene& scene = engine_.scene;
    const services::Services services = standIns_->services();
    scene.add<adController>(services.ads);
    scene.add<AdMediationController>(services.ads, settings);
    scene.add<iapController>();
    scene.add<analyticsController>(services, settings);
    scene.add<appEventsController>(services.appEvents);
    scene.add<InitCheck>(services.eventAnalytics, services.attribution);
    scene.add<exitController>();
    scene.add<GameModel::rateController>();
    scene.add<GameModel::moregameController>();
    scene.add<platformController>();
}

// Members are destroyed in reverse order of declaration, so cleanSlate_ has to stay declared
// before engine_ for this to run after the scene has gone.
Launch::CleanSlate::~CleanSlate() {
    AppConfig::reset();
    DayHelper::daylabellist.clear();
}
