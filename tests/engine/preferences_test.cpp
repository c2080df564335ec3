/*
 * Runs Preferences on real files in a temporary folder and checks what survives a missing commit,
 * damaged files and a full disk. The fixture commits three values once. Each test then opens new
 * Preferences on the same storage, since a new object shows what is on the disk, not what another
 * one holds in memory.
 */
#include "engine/preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "hosts/native/file_storage.h"
#include "playtest/simulated_host.h"

namespace {

using engine::Preferences;

class Store : public testing::Test {
protected:
    Store() {
        Preferences first(storage, log);
        first.setString("name", "say \"猫\"\n");
        first.setInt("count", -7);
        first.setString("tail", "end");
        first.commit();
    }
    ~Store() override { std::filesystem::remove_all(folder); }

    // The process id keeps parallel runs apart; the destructor deletes the folder.
    std::string folder = testing::TempDir() + "tamboro-store-" + std::to_string(getpid());
    native::FileStorage storage{folder};
    playtest::RecordingLog log;
};

TEST_F(Store, KeepsWhatWasCommittedAndOnlyThat) {
    // This object goes away without a commit, so its 8 must not reach the file.
    Preferences(storage, log).setInt("count", 8);
    const Preferences reopened(storage, log);
    EXPECT_EQ(reopened.getString("name"), "say \"猫\"\n");
    EXPECT_EQ(reopened.getInt("count"), -7);
    EXPECT_EQ(reopened.getString("count"), "");
    EXPECT_TRUE(reopened.hasInt("count"));
    EXPECT_FALSE(reopened.hasInt("name"));
    EXPECT_EQ(reopened.textOf("count"), "-7");
    EXPECT_EQ(reopened.textOf("tail"), "end");
    EXPECT_FALSE(reopened.hasKey("other"));
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(Store, AnUnreadableFileIsKeptAsideAndTheLastGoodOneUsed) {
    int round = 0;
    for (const char* damage : {"", "{\"count\": 3", "[1]", "{\"count\": 1e99}", "\xFF\xFE"}) {
        storage.write(Preferences::fileName, damage);
        Preferences preferences(storage, log);
        preferences.commit();
        EXPECT_EQ(preferences.getInt("count"), -7) << damage;
        // Each round sets another file aside under the next number, from 1 to 5.
        EXPECT_EQ(storage.read("preferences.json.damaged-" + std::to_string(++round)), damage);
    }
    EXPECT_THAT(log.lines, testing::SizeIs(round));
}

TEST_F(Store, WithBothCopiesCutShortTheWholeValuesSurvive) {
    const std::string text = *storage.read(Preferences::fileName);
    for (const char* name : {Preferences::fileName, Preferences::backupName}) {
        // Losing five bytes cuts into tail, the last entry; the entries before it stay whole.
        storage.write(name, text.substr(0, text.size() - 5));
    }
    const Preferences preferences(storage, log);
    EXPECT_EQ(preferences.getInt("count"), -7);
    EXPECT_FALSE(preferences.hasKey("tail"));
}

TEST_F(Store, AFullDiskGivesOneErrorLosesNothingAndCatchesUp) {
    Preferences preferences(storage, log);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{10, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which would end the process; ignored, it leaves the
    // write to fail with an error. Only the soft limit is lowered, so it can be raised again.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    for (const int count : {1, 2}) {
        preferences.setInt("count", count);
        preferences.commit();
    }
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(log.lines, testing::ElementsAre(testing::StartsWith("Progress cannot be saved")));
    EXPECT_EQ(preferences.getInt("count"), 2);
    EXPECT_EQ(Preferences(storage, log).getInt("count"), -7);

    preferences.setString("tail", "later");
    preferences.commit();
    // The later commit also writes the 2 that could not be saved before.
    EXPECT_EQ(Preferences(storage, log).getInt("count"), 2);
}

}  // namespace
