#pragma once

#include "engine/scene.h"
#include "services/analytics.h"

// Has the event-analytics service check its dependencies, and reports the outcome.
class InitCheck final : public engine::SceneObject {
public:
    InitCheck(services::EventAnalytics& eventAnalytics, services::Attribution& attribution)
        : eventAnalytics_(eventAnalytics), attribution_(attribution) {}

    void start() override;

private:
    void report(services::DependencyStatus status);

    services::EventAnalytics& eventAnalytics_;
    services::Attribution& attribution_;
};
