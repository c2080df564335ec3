#pragma once

#include <string>

#include "engine/audio.h"
#include "engine/calendar.h"
#include "engine/host.h"
#include "engine/host_messages.h"
#include "engine/input.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/sequence.h"

namespace engine {

// Whom the game believes it is running on; a setting, not a fact about the host.
enum class Platform { Android, IPhone, Editor, Other };

enum class ScreenOrientation { Automatic, Portrait };

// One run. There is one at a time, reached through current().
class Engine {
    // First to come and last to go, so that current() holds for every other member's life.
    struct Registration {
        explicit Registration(Engine& engine);
        ~Registration();
    } registration_{*this};

public:
    Engine(const Host& host, Platform platform);

    // Host messages, scene objects, sequences; then one commit of the preferences.
    void frame();
    // The app went away or came back. Going away cancels the touches.
    void setPaused(bool paused);

    // `view` leads from the stage to device pixels.
    void draw(Canvas& canvas, const Matrix& view);
    void requestRedraw() { needsRedraw_ = true; }
    bool needsRedraw() const { return needsRedraw_; }

    // The last frame's length. A stall is cut short, so that animations do not leap.
    double frameSeconds() const { return frameSeconds_; }
    double realSecondsSinceStart() const { return host.clock.steadySeconds() - startedAt_; }
    // The text resource of that name; throws std::runtime_error when there is none.
    std::string loadText(const std::string& name) const;

    const Host host;
    const Platform platform;
    int targetFrameRate = 30;
    ScreenOrientation screenOrientation = ScreenOrientation::Automatic;
    Input input;
    Preferences preferences;
    Random random;
    Calendar calendar;
    Audio audio;
    HostMessages messages;
    Sequencer sequences;          // on frame time
    Sequencer realTimeSequences;  // on real time, stalls and pauses included
    Scene scene;

private:
    double startedAt_;
    double lastFrameAt_;
    double frameSeconds_ = 0;
    bool needsRedraw_ = true;
};

Engine& current();

// A sequence of one wait and one callback.
Sequence after(double seconds, Owner owner, Action action);
Sequence afterRealTime(int milliseconds, Owner owner, Action action);

void logInfo(const std::string& line);
void logWarning(const std::string& line);
void logError(const std::string& line);

}  // namespace engine
