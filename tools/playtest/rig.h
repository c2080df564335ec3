#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "hosts/native/folder_resources.h"
#include "hosts/native/pango_typeface.h"
#include "playtest/recorder.h"
#include "playtest/simulated_host.h"
#include "ui/stage.h"

namespace playtest {

using engine::Vec2;

struct StepFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct RigOptions {
    std::shared_ptr<engine::Storage> storage{};  // a fresh one in memory unless given
    std::uint32_t seed = 1;
    std::string packageFolder = "package";  // beside the program
};

// An off-screen phone on simulated time, and the hands that hold it. All that the hands do goes
// through the engine's input, as a host's would.
class Rig {
public:
    static constexpr int framesPerSecond = 60;
    // How far a finger moves, along its longer axis, before a piece starts to follow it.
    static constexpr float dragLag = ui::Dragger::threshold + 1;

    explicit Rig(const RigOptions& options = {});
    virtual ~Rig() = default;

    engine::Host host();

    void frame();
    void wait(double seconds);

    void down(int finger, Vec2 point);
    void move(int finger, Vec2 point, double seconds);
    void up(int finger);
    // These use fingers that are not down.
    void tap(Vec2 point);
    void hold(Vec2 point, double seconds);
    void drag(Vec2 from, Vec2 to, double seconds = 0.3);
    void pinch(Vec2 centre, float fromGap, float toGap);
    void type(const std::string& text);
    void press(const engine::Keystroke& keystroke);
    void turn(engine::DeviceOrientation orientation);
    void shake();
    bool isDown(int finger) { return fingers_[finger].isDown; }
    // Where the finger is, or was last.
    Vec2 fingerAt(int finger) { return fingers_[finger].position; }

    // By name or dotted path; throws StepFailure when there is none.
    ui::Object& find(const std::string& path) const;
    // Whether a finger there would be on the object, or on something inside it.
    static bool lands(Vec2 point, const ui::Object& object);
    // A point where a finger would hit the object, if there is one; else its centre.
    static Vec2 pointOn(ui::Object& object);
    void screenshot(const std::string& file, float scale = 1);
    template <class... Details>
    void record(const char* deed, const Details&... details) {
        if (recorder) {
            recorder->write(std::lround(clock.steady * framesPerSecond), deed, details...);
        }
    }

    SimulatedClock clock;
    RecordingSpeaker speaker;
    RecordingKeyboard keyboard;
    RecordingLog log;
    std::shared_ptr<engine::Storage> storage;
    native::FolderResources resources;
    native::PangoTypeface typeface;
    engine::Action afterFrame;
    // Told of all that the hands do, when set.
    std::unique_ptr<Recorder> recorder;
    int fingerMoves = 0;

protected:
    // Where a name is looked up before the screens are, from the top down.
    virtual ui::Component* preferredScreen() const { return nullptr; }

private:
    struct Finger {
        Vec2 position;
        bool isDown = false;
        bool hasMoved = false;
    };

    std::vector<ui::Component*> searchOrder() const;
    int freeFinger();
    Finger& heldFinger(int finger);
    void place(int finger, Vec2 point);

    std::uint32_t seed_;
    std::map<int, Finger> fingers_;
};

}  // namespace playtest
