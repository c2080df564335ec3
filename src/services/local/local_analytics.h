/*
 * Puts local classes behind the analytics interfaces. The three that take events pass them to an
 * EventFile, which does the formatting, the renaming of full files and the handling of storage
 * errors. Only the channel checks its state before it records; the other two write events even
 * before their start-up step has completed.
 */
#pragma once

#include "services/analytics.h"
#include "services/local/event_file.h"

// The analytics services, each writing to a file of its own.
namespace services {

class LocalAppEvents final : public AppEvents {
public:
    // The three file names must differ, or the services would append to and rename one another's
    // files.
    static constexpr const char* fileName = "app-events.jsonl";

    bool isInitialized() const override { return initialized_; }
    void initialize(engine::Action onComplete) override;
    void activateApp() override { file_.record("activate_app"); }
    void logEvent(const std::string& name, const Parameters& parameters) override {
        file_.record(name, parameters);
    }

private:
    EventFile file_{fileName};
    // Still false when initialize returns; the deferred action sets it.
    bool initialized_ = false;
    engine::Lifetime lifetime_;
};

class LocalEventAnalytics final : public EventAnalytics {
public:
    static constexpr const char* fileName = "event-analytics.jsonl";

    std::string name() const override { return "LocalAnalytics"; }
    void checkAndFixDependencies(std::function<void(DependencyStatus)> onComplete) override;
    void logEvent(const std::string& name, const Parameters& parameters) override {
        file_.record(name, parameters);
    }

private:
    EventFile file_{fileName};
    engine::Lifetime lifetime_;
};

class LocalChannelAnalytics final : public ChannelAnalytics {
public:
    static constexpr const char* fileName = "channel-analytics.jsonl";

    void start(const std::string& appKey, const std::string& channel) override;
    void setLogEnabled(bool enabled) override { logEnabled_ = enabled; }
    void logEvent(const std::string& name) override;

private:
    EventFile file_{fileName};
    bool started_ = false;
    bool logEnabled_ = false;
};

class LocalAttribution final : public Attribution {
public:
    std::string name() const override { return "LocalAttribution"; }
    // There is no start-up step to wait for, so it is ready from construction.
    bool isInitialized() const override { return true; }
};

}  // namespace services
