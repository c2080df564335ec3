/*
 * Declares the abstract analytics services and the plain data that passes through them. A caller
 * builds a Parameters list and hands it to logEvent along with the event's name, except for the
 * channel service, which takes the name alone. Start-up differs: two services report back through
 * a completion, the channel is started with a key and a channel name, and the attribution can only
 * be asked whether it is initialized.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/lifetime.h"

// Completions run on the main thread, after the call has returned: guard them with their owner.
namespace services {

struct Parameter {
    std::string key;
    // Text or a whole number; a fraction has to be turned into one of them first.
    std::variant<std::string, std::int64_t> value;
};
using Parameters = std::vector<Parameter>;

class AppEvents {
public:
    virtual ~AppEvents() = default;

    virtual bool isInitialized() const = 0;
    virtual void initialize(engine::Action onComplete) = 0;
    virtual void activateApp() = 0;
    virtual void logEvent(const std::string& name, const Parameters& parameters) = 0;
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };

std::string nameOf(DependencyStatus status);

class EventAnalytics {
public:
    static constexpr const char* loginEvent = "login";

    virtual ~EventAnalytics() = default;

    virtual std::string name() const = 0;
    virtual void checkAndFixDependencies(std::function<void(DependencyStatus)> onComplete) = 0;
    virtual void logEvent(const std::string& name, const Parameters& parameters) = 0;
};

// Takes bare event names, and drops them until it is started.
class ChannelAnalytics {
public:
    virtual ~ChannelAnalytics() = default;

    virtual void start(const std::string& appKey, const std::string& channel) = 0;
    virtual void setLogEnabled(bool enabled) = 0;
    virtual void logEvent(const std::string& name) = 0;
};

class Attribution {
public:
    virtual ~Attribution() = default;

    virtual std::string name() const = 0;
    virtual bool isInitialized() const = 0;
};

}  // namespace services
