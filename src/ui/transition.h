#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/event.h"
#include "ui/track.h"

namespace ui {

class Component;

// A keyframed animation of a component and what is inside it.
class Transition {
public:
    Transition(Component& component, const Properties& design);

    const std::string& name() const { return name_; }

    // Playing it again first stops it.
    void play(Action onComplete = {}) { play(1, 0, std::move(onComplete)); }
    // Object::forever times loops without end.
    void play(int times, double delay, Action onComplete = {});
    void playReverse(Action onComplete = {});
    // Starts it now, or when the component is first on the stage.
    void setAutoPlay(int times, double delay);
    // Leaves the end values. Neither hooks nor the completion run.
    void stop();
    // Stops it, and leaves the values that it starts from.
    void undo() {
        playReverse();
        stop();
    }
    // A paused transition still counts as playing.
    void setPaused(bool paused) { paused_ = paused && playing_; }
    bool isPlaying() const { return playing_; }
    // Runs each time play passes the label. Throws std::out_of_range for an unknown label.
    void setHook(const std::string& label, Action hook);

    void advance(double seconds);
    void dispose();

private:
    struct Cue {
        double at;
        std::string label;
        Component* target;  // whose transition it plays or stops, unless it is a label
        std::string nested;
        bool stopsNested;
        bool passed = false;
    };

    void begin(int times, double delay, bool reversed, Action onComplete);
    void rewind();
    void seek();
    void passCues();

    Component& component_;
    std::string name_;
    double length_;
    std::vector<Track> tracks_;
    std::vector<Cue> cues_;
    std::map<std::string, Action> hooks_;
    Action onComplete_;
    double time_ = 0;
    int timesLeft_ = 0;
    int run_ = 0;  // tells a callback's restart from the run that called it
    bool playing_ = false;
    bool paused_ = false;
    bool reversed_ = false;
    bool waitsForStage_ = false;
};

}  // namespace ui
