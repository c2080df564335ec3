#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/lifetime.h"

namespace engine {

// The by-name calls between the game and the app that hosts it.
class HostMessages {
public:
    using Receiver = std::function<void(const std::string&)>;

    // Game to host. The receiver is given the method's name; without one, calls are dropped.
    void setActivity(Owner owner, Receiver activity);
    void callActivity(const std::string& method) const;

    // Host to game. Only a method exposed here can be reached; it is given the argument.
    void expose(const std::string& object, const std::string& method, Owner owner,
                Receiver receiver);
    // Arrives at the start of the next frame.
    void send(const std::string& object, const std::string& method, std::string argument = {});
    void deliver();

private:
    struct Endpoint {
        Owner owner;
        Receiver receiver;
    };
    struct Message {
        std::string address;
        std::string argument;
    };

    Endpoint activity_;
    std::map<std::string, Endpoint> methods_;
    std::vector<Message> inbox_;
};

}  // namespace engine
