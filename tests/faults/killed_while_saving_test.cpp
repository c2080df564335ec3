#include <sys/wait.h>

#include <array>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include "core/app_config.h"
#include "flow/current_level.h"
#include "monkey/way_out.h"
#include "save_folder.h"

namespace {

constexpr int firstKeys = 1000;

// Every hint and every skip changes the wallet and the level states, which are stored apart.
int keysWorthOfProgress() {
    int worth = 0;
    for (const LevelState& level : AppConfig::levelStateList) {
        worth += (level.tipshowed ? 1 : 0) + (level.state == LevelState::passed ? 2 : 0);
    }
    return worth;
}

class KilledWhileSaving : public SaveFolder {
protected:
    void startAfresh() {
        std::filesystem::remove_all(folder);
        game.relaunch();
        AppConfig::addKeys(firstKeys - AppConfig::myPlayer.keys());
        game.frame();
    }

    // Buys hints and skips, and tells the pipe of the keys left after each frame that spent some.
    [[noreturn]] void spendUntilKilled(int pipe) noexcept {
        alarm(60);  // a hang fails the test instead of stopping it
        game.afterFrame = [pipe, told = AppConfig::myPlayer.keys()]() mutable {
            const int keys = AppConfig::myPlayer.keys();
            if (std::exchange(told, keys) != keys && write(pipe, &keys, sizeof keys) < 0) {
                _exit(1);
            }
        };
        game.openLevel(AppConfig::getLevelMax());
        for (int level = 0; level < flow::levelCount; ++level) {
            for (const char* button : {"n103", "n127.n128", "n137", "n127.n140"}) {
                monkey::tapInFront(game, button);  // hint, close, skip, yes
                game.wait(0.4);
            }
        }
        _exit(0);
    }

    // Returns the fewest keys that the player saw.
    int playAndKill() {
        std::array<int, 2> ends{};
        const pid_t player = pipe(ends.data()) == 0 ? fork() : -1;
        if (player < 0) {
            throw std::runtime_error("cannot start a process");
        }
        if (player == 0) {
            spendUntilKilled(ends[1]);
        }
        close(ends[1]);
        int keys = -1;
        const auto hear = [&] { return read(ends[0], &keys, sizeof keys) > 0; };
        // The time between two purchases, so that the kill falls anywhere on any machine.
        hear();
        const auto start = std::chrono::steady_clock::now();
        hear();
        std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) *
                                    random.range(0.0F, 2.0F));
        kill(player, SIGKILL);
        while (hear()) {
        }
        close(ends[0]);
        int status = 0;
        waitpid(player, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";
        return keys;
    }

    bool isDraftLeft() const {
        const auto hasDraft = [this](const std::string& name) {
            return game.storage->contains(name + ".new");
        };
        return hasDraft(engine::Preferences::fileName) || hasDraft(engine::Preferences::backupName);
    }
};

TEST_F(KilledWhileSaving, TheGameRestartsOnAWholeStateWithAllThatThePlayerSaw) {
    int inMidWrite = 0;
    for (int round = 0; round < 200; ++round) {
        if (round == 0 || AppConfig::getLevelMax() > 30) {
            startAfresh();
        }
        const int keysSeen = playAndKill();
        inMidWrite += isDraftLeft() ? 1 : 0;
        game.relaunch();

        ASSERT_THAT(game.log.problems, testing::IsEmpty()) << round;
        ASSERT_EQ(AppConfig::myPlayer.keys() + keysWorthOfProgress(), firstKeys) << round;
        ASSERT_LE(AppConfig::myPlayer.keys(), keysSeen) << round;
    }
    RecordProperty("killsInMidWrite", inMidWrite);
}

}  // namespace
