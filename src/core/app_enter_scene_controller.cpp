/*
 * Brings the game up and times the play. awake() sets up input, frame rate and user interface,
 * loads the tables in the chosen language, then loads or creates the saved game; start() opens the
 * main screen half a second later. While a record runs, update() counts its seconds, and
 * StartRecord() resets them along with the other counts.
 */
#include "core/app_enter_scene_controller.h"

#include <stdexcept>

#include "bridges/analytics_controller.h"
#include "core/app_config.h"
#include "core/record_json.h"
#include "core/saved_game.h"
#include "design/UITamboroBinder.h"
#include "flow/main_layer.h"
#include "ui/stage.h"

namespace {

// Keeps the resource's text in `text`.
template <class Row>
std::vector<Row> loadTable(const std::string& resource, std::string& text) {
    // Filled before parsing, so it holds the text even when the read fails.
    text = engine::current().loadText(resource);
    const auto rows = record_json::read<std::vector<Row>>(text);
    if (!rows) {
        // A damaged table throws, rather than passing for an empty one.
        throw std::runtime_error("The text resource " + resource + " is damaged");
    }
    return *rows;
}

void openMainScreen() {
    UI_MainLayer* screen = UI_MainLayer::CreateInstance();
    screen->ShowUI();
    screen->Init();
    analyticsController::instance->GameOpenLogEvent("game_open");
}

}  // namespace

AppEnterSceneController::AppEnterSceneController(const Settings& settings,
                                                 services::MobileAds& mobileAds)
    : needClearCache(settings.needClearCache),
      openAllLevel(settings.openAllLevel),
      IsEnlish(settings.english),
      BannerShowed(settings.bannerShowed),
      mobileAds_(mobileAds) {}

AppEnterSceneController::~AppEnterSceneController() {
    // A newer controller may already have taken the place, and must then stay registered.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void AppEnterSceneController::awake() {
    Instance = this;
    engine::current().input.multiTouchEnabled = false;
    engine::current().targetFrameRate = 60;
    ui::stage().defaultFont = "DIN Alternate";
    ui::stage().library.addPackage("UITamboro",
                                   IsEnlish ? ui::Language::English : ui::Language::Chinese);
    UITamboroBinder::BindAll();
    loadTables();
    InitData();
}

void AppEnterSceneController::loadTables() {
    // English tables have their own resources, such as "TipsPropertyEn"; the others carry no
    // suffix.
    const std::string suffix = IsEnlish ? "En" : "";
    AppConfig::tipsPropertyList =
        loadTable<TipsProperty>("TipsProperty" + suffix, tipsPropertyListJson);
    AppConfig::everyDayPropertyList =
        loadTable<EveryDayProperty>("EveryDayProperty" + suffix, everyDayPropertyListJson);
    AppConfig::taskInfoPropertyList =
        loadTable<TaskInfoProperty>("TaskInfoProperty" + suffix, taskInfoPropertyListJson);
}

void AppEnterSceneController::InitData() {
    // The same switch that wipes the preferences turns on AppConfig::Log().
    AppConfig::isDebugLog = needClearCache;
    if (needClearCache) {
        // Must precede the check for a saved game, so that a wiped one is not loaded.
        engine::current().preferences.deleteAll();
    }
    if (saved_game::exists()) {
        saved_game::load(openAllLevel);
    } else {
        saved_game::create(openAllLevel);
    }
}

void AppEnterSceneController::start() {
    mobileAds_.initialize([] {});
    engine::after(0.5, owner(), openMainScreen);
}

void AppEnterSceneController::update() {
    if (!IsStart) {
        return;
    }
    time += static_cast<float>(engine::current().frameSeconds());
    // At most 1 is added per frame, so one very long frame does not inflate the record.
    if (time > 1) {
        ++RecordSumTime;
        time = 0;
    }
}

// Counts are reset here and not in StopRecord(), so a finished record stays readable until the
// next begins.
void AppEnterSceneController::StartRecord() {
    RecordSumTime = 0;
    TipKeyCount = 0;
    WrongSumCount = 0;
    IsStart = true;
}
