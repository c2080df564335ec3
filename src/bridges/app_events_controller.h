#pragma once

#include "engine/scene.h"
#include "services/analytics.h"

// Tells the app-events service that the app is active: at the start, and at every resume.
class appEventsController final : public engine::SceneObject {
public:
    explicit appEventsController(services::AppEvents& appEvents) : appEvents_(appEvents) {}

    void start() override { activate(); }
    void onApplicationPause(bool paused) override;

private:
    void activate();

    services::AppEvents& appEvents_;
};
