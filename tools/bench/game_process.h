#pragma once

#include <sys/types.h>

#include <string>

namespace bench {

// The real program in its window, from a first launch with every level open. It needs a display
// of its own, tall enough for the stage at full size.
class GameProcess {
public:
    GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess();

    // Takes a point on the stage.
    static void click(int x, int y);
    static void press(const std::string& key);
    // How many of its analytics events hold this text.
    int eventsWith(const std::string& text) const;
    // Of all its threads.
    double cpuMilliseconds() const;
    double peakMebibytes() const;

private:
    std::string saveFolder_;
    pid_t id_ = 0;
};

}  // namespace bench
