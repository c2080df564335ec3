#include "engine/engine.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double longestFrame = 0.5;

Engine* running = nullptr;

}  // namespace

Engine::Registration::Registration(Engine& engine) {
    if (running) {
        throw std::logic_error("an engine is already running");
    }
    running = &engine;
}

Engine::Registration::~Registration() {
    running = nullptr;
}

Engine::Engine(const Host& host, Platform platform)
    : host(host),
      platform(platform),
      preferences(host.storage, host.log),
      random(host.randomSeed),
      calendar(host.clock),
      audio(host.speaker),
      startedAt_(host.clock.steadySeconds()),
      lastFrameAt_(startedAt_) {}

void Engine::frame() {
    const double now = host.clock.steadySeconds();
    const double realSeconds = now - lastFrameAt_;
    lastFrameAt_ = now;
    frameSeconds_ = std::min(realSeconds, longestFrame);

    messages.deliver();
    scene.update();
    sequences.advance(frameSeconds_);
    realTimeSequences.advance(realSeconds);
    preferences.commit();
}

void Engine::setPaused(bool paused) {
    if (paused) {
        input.cancelAll();
    }
    audio.setSuspended(paused);
    scene.setPaused(paused);
    preferences.commit();
}

void Engine::draw(Canvas& canvas, const Matrix& view) {
    needsRedraw_ = false;
    scene.draw(canvas, {view});
}

std::string Engine::loadText(const std::string& name) const {
    if (auto text = host.resources.read("texts/" + name + ".json")) {
        return std::move(*text);
    }
    throw std::runtime_error("the text resource \"" + name + "\" is missing");
}

Engine& current() {
    return *running;
}

Sequence after(double seconds, Owner owner, Action action) {
    return current()
        .sequences.start(std::move(owner))
        .appendInterval(seconds)
        .appendCallback(std::move(action));
}

Sequence afterRealTime(int milliseconds, Owner owner, Action action) {
    return current()
        .realTimeSequences.start(std::move(owner))
        .appendInterval(milliseconds / 1000.0)
        .appendCallback(std::move(action));
}

void logInfo(const std::string& line) {
    current().host.log.write(LogLevel::Info, line);
}

void logWarning(const std::string& line) {
    current().host.log.write(LogLevel::Warning, line);
}

void logError(const std::string& line) {
    current().host.log.write(LogLevel::Error, line);
}

}  // namespace engine
