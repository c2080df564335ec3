#pragma once

#include <string>

#include "engine/engine.h"

// How a build or a command line sets up the scene.
struct Settings {
    bool english = true;
    bool needClearCache = false;
    bool openAllLevel = false;
    bool bannerShowed = false;
    bool soundIsOn = true;
    bool showFps = false;
    bool developmentBuild = false;
    engine::Platform platform = engine::Platform::Android;

    std::string adKeyAndroid = "c7a3e1f9";
    std::string adKeyIPhone = "e2f8c05a";
    std::string channelKeyAndroid = "3c1a0f7b2d9e4a6c8b5f0d21";
    std::string channelKeyIPhone = "7d2e9b4c1a0f6e3d5c8a2b94";
};
