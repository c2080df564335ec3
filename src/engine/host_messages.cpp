#include "engine/host_messages.h"

#include <utility>

#include "engine/engine.h"

namespace engine {

void HostMessages::setActivity(Owner owner, Receiver activity) {
    activity_ = {std::move(owner), std::move(activity)};
}

void HostMessages::callActivity(const std::string& method) const {
    if (activity_.receiver && activity_.owner.isAlive()) {
        activity_.receiver(method);
    }
}

void HostMessages::expose(const std::string& object, const std::string& method, Owner owner,
                          Receiver receiver) {
    methods_[object + '.' + method] = {std::move(owner), std::move(receiver)};
}

void HostMessages::send(const std::string& object, const std::string& method,
                        std::string argument) {
    inbox_.push_back({object + '.' + method, std::move(argument)});
}

void HostMessages::deliver() {
    for (const Message& message : std::exchange(inbox_, {})) {
        const auto method = methods_.find(message.address);
        if (method != methods_.end() && method->second.owner.isAlive()) {
            method->second.receiver(message.argument);
        } else {
            logWarning("No receiver for the host message " + message.address);
        }
    }
}

}  // namespace engine
