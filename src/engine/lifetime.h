#pragma once

#include <functional>
#include <memory>

namespace engine {

using Action = std::function<void()>;

// Held by whatever runs later (a delay, a tween, a stored callback) to learn whether the thing
// it works for is still there. The default owner is the run itself, which is always there.
class Owner {
public:
    Owner() = default;
    explicit Owner(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}

    bool isAlive() const { return !alive_ || *alive_; }
    // The action, made to do nothing once the owner has gone.
    Action guard(Action action) const;

private:
    std::shared_ptr<const bool> alive_;
};

// Held by the thing itself; it ends when told to, or with its holder.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { end(); }

    void end() { *alive_ = false; }
    bool hasEnded() const { return !*alive_; }
    Owner owner() const { return Owner(alive_); }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
