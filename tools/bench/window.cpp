// The figures of the real program, taken from outside it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <functional>
#include <thread>

#include "bench/figures.h"
#include "bench/game_process.h"
#include "hosts/native/handles.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using std::this_thread::sleep_for;

// Taken off each start, since the report counts only the time beyond this wait.
constexpr double fixedWaitMilliseconds = 500;

// Polls about once a millisecond and gives up after 20 s, so that a game that never gets there
// ends the run with an error instead of hanging it.
void waitFor(const std::string& what, const std::function<bool()>& hasHappened) {
    for (const double start = nowMilliseconds(); !hasHappened(); sleep_for(1ms)) {
        if (nowMilliseconds() - start > 20'000) {
            throw std::runtime_error("waited in vain for " + what);
        }
    }
}

// The bare display and the empty stage are dark; the owl in the middle of the title page is not.
bool showsTitlePage(Display* display) {
    // One pixel from the middle of the screen is enough. The image belongs to the caller and has
    // to be destroyed.
    XImage* image = XGetImage(display, DefaultRootWindow(display), DisplayWidth(display, 0) / 2,
                              DisplayHeight(display, 0) / 2, 1, 1, AllPlanes, ZPixmap);
    const auto red = XGetPixel(image, 0, 0) >> 16 & 0xFF;
    XDestroyImage(image);
    return red > 0x60;
}

void measureStart(Display* display) {
    std::vector<Sample> starts;
    for (int run = 0; run < 7; ++run) {
        // The last game's window could otherwise be taken for the new title page.
        waitFor("a bare display", [&] { return !showsTitlePage(display); });
        const double start = nowMilliseconds();
        // Made after the clock is read, so the time includes the spawning; it ends with the round,
        // so each start is a new process.
        const GameProcess game;
        waitFor("the title page", [&] { return showsTitlePage(display); });
        starts.push_back({nowMilliseconds() - start - fixedWaitMilliseconds});
    }
    report("Process start to title page shown, beyond the 0.5 s wait: median",
           percentile(starts, 0.5).value, "ms", 250);
}

void measureStillness(const GameProcess& game, const std::string& screen) {
    sleep_for(3s);
    const double start = nowMilliseconds();
    const double usedBefore = game.cpuMilliseconds();
    sleep_for(5s);
    // CPU time adds up over all threads: 50 ms used in 5,000 ms are 1 %, which still meets the
    // limit.
    report("A still screen, music playing, share of a core: " + screen,
           100 * (game.cpuMilliseconds() - usedBefore) / (nowMilliseconds() - start), "%", 1);
}

// Turns the glass over, and takes the video that the win panel offers.
void winFirstLevel(const GameProcess& game) {
    GameProcess::press("Down");
    sleep_for(4s);
    GameProcess::click(375, 1015);
    // The quotes keep names such as game_play_20 out of the count.
    waitFor("the second level", [&] { return game.eventsWith("\"game_play_2\"") == 2; });
    sleep_for(2s);
}

void skipToLastLevel(const GameProcess& game) {
    // From the second level to the last of 100 it takes 98 skips. Each must appear in the log
    // before the next begins.
    for (int skips = 1; skips <= levelCount - 2; ++skips) {
        GameProcess::click(462, 80);
        sleep_for(250ms);
        GameProcess::click(375, 900);
        waitFor("a skip", [&] { return game.eventsWith("game_play_next") == skips; });
    }
}

}  // namespace

void measureWindow() {
    const native::Handle<Display, XCloseDisplay> display(XOpenDisplay(nullptr));
    if (!display) {
        throw std::runtime_error("there is no display");
    }
    // Has to come first, since it needs a bare display and the game below stays open to the end.
    measureStart(display.get());

    const GameProcess game;
    measureStillness(game, "title page");
    GameProcess::click(375, 990);
    sleep_for(1s);
    GameProcess::click(120, 270);
    waitFor("a level", [&] { return game.eventsWith("game_play") > 0; });
    measureStillness(game, "level");
    winFirstLevel(game);
    skipToLastLevel(game);
    // The kernel keeps the highest value reached, so one reading at the end covers everything
    // above.
    report("Peak memory of the window, through a win, a video and all levels", game.peakMebibytes(),
           "MiB", 100);
}

}  // namespace bench
