/*
 * Runs the built game as a child process and works it from outside. Clicks and keys go through
 * xdotool, the event log in the save folder tells what the game has done, and the kernel gives its
 * CPU time and peak memory. The object's lifetime is that of the process. The constructor does not
 * wait for the window, so callers must do so before the first click.
 */
#include "bench/game_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <ctime>
#include <fstream>

#include "bench/figures.h"

namespace bench {
namespace {

void act(const std::string& steps) {
    if (std::system(("xdotool search --onlyvisible --name Tamboro " + steps).c_str()) != 0) {
        throw std::runtime_error("cannot reach the game's window");
    }
}

}  // namespace

GameProcess::GameProcess() : saveFolder_(freshSaveFolder()) {
    const std::array<const char*, 7> words{
        BUILD_FOLDER "/tamboro", "--lang", "en", "--save", saveFolder_.c_str(),
        "--open-all-levels",     nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // The game's own output would otherwise mix with the printed figures.
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const int error =
        posix_spawn(&id_, words[0], &quiet, nullptr, const_cast<char**>(words.data()), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (error != 0) {
        throw std::runtime_error("cannot start the game");
    }
}

GameProcess::~GameProcess() {
    kill(id_, SIGTERM);
    // Reaps the child, and makes sure that it is gone before another one empties the same save
    // folder.
    waitpid(id_, nullptr, 0);
}

void GameProcess::click(int x, int y) {
    act("mousemove --window %1 " + std::to_string(x) + ' ' + std::to_string(y) + " click 1");
}

void GameProcess::press(const std::string& key) {
    act("windowfocus --sync key --window 0 " + key);
}

int GameProcess::eventsWith(const std::string& text) const {
    // While there is no log yet, no line is read and the count is 0, so callers can poll.
    std::ifstream events(saveFolder_ + "/app-events.jsonl");
    int count = 0;
    for (std::string line; std::getline(events, line);) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

double GameProcess::cpuMilliseconds() const {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("the game has ended");
    }
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

double GameProcess::peakMebibytes() const {
    return mebibytesOf(std::to_string(id_), "VmHWM");
}

}  // namespace bench
