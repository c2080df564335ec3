#pragma once

#include <string>

#include "core/settings.h"
#include "engine/scene.h"
#include "services/mobile_ads.h"

// Starts the game, and keeps the play record that the analytics events report.
class AppEnterSceneController final : public engine::SceneObject {
public:
    static inline AppEnterSceneController* Instance = nullptr;

    AppEnterSceneController(const Settings& settings, services::MobileAds& mobileAds);
    ~AppEnterSceneController() override;

    void awake() override;
    void start() override;
    void update() override;

    void StartRecord();
    void StopRecord() { IsStart = false; }

    bool needClearCache;
    bool openAllLevel;
    bool IsEnlish;
    bool BannerShowed;

    int IsOpenGame = 0;  // 1 from the first level start of the run

    // The play record.
    bool IsStart = false;
    int RecordSumTime = 0;  // whole seconds
    int TipKeyCount = 0;    // presses on a hint not yet bought
    int WrongSumCount = 0;  // every sound

private:
    void loadTables();
    void InitData();

    services::MobileAds& mobileAds_;
    std::string tipsPropertyListJson;
    std::string everyDayPropertyListJson;
    std::string taskInfoPropertyListJson;
    float time = 0;
};
