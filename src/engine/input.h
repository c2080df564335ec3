#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// The phone's physical pose. LandscapeRight is a quarter turn clockwise from upright.
enum class DeviceOrientation {
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    FaceUp,
    FaceDown
};

// In units of standard gravity; y runs along the long side and reads -1 when upright.
struct Acceleration {
    float x = 0, y = -1, z = 0;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    TouchPhase phase;
    int finger;
    Vec2 position;
};

struct Keystroke {
    enum class Kind {
        Insert,   // text goes in at the caret
        Compose,  // text is what the input method is still working on
        Replace,  // text is the whole content, for hosts that do the editing themselves
        Backspace,
        Delete,
        Left,
        Right,
        Home,
        End,
        Enter
    };
    Kind kind;
    std::string text{};
};

// The host pushes what happens; the toolkit takes it once a frame.
class Input {
public:
    // A pointer is any number by which the host knows one contact. Positions are on the stage.
    void press(int pointer, Vec2 position);
    void move(int pointer, Vec2 position);
    void release(int pointer);
    void cancel(int pointer);
    void cancelAll();
    void type(Keystroke keystroke) { keystrokes_.push_back(std::move(keystroke)); }

    // For hosts without sensors: the pose, with the gravity that goes with it.
    void hold(DeviceOrientation pose);

    std::vector<Touch> takeTouches();
    std::vector<Keystroke> takeKeystrokes();

    // While off, a finger that comes down beside another is never reported.
    bool multiTouchEnabled = true;
    DeviceOrientation orientation = DeviceOrientation::Portrait;
    Acceleration acceleration;

private:
    struct Contact {
        int pointer;
        int finger;
        Vec2 position;
    };

    std::vector<Contact>::iterator find(int pointer);
    int lowestFreeFinger() const;
    void lift(int pointer, TouchPhase phase);

    std::vector<Contact> contacts_;
    std::vector<Touch> touches_;
    std::vector<Keystroke> keystrokes_;
};

}  // namespace engine
