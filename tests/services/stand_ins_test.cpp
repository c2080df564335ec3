/*
 * Exercises the local ads, store and analytics on an otherwise empty stage. The fixture writes ad
 * signals and purchase callbacks into `heard` in the order they arrive. Tests call a service, let
 * the rig's clock run, press buttons on the sheet that opens, and compare `heard`, the children of
 * the root or the text in storage. Since the clock moves only through the rig, checks made right
 * after a call see the state before any time has passed.
 */
#include "services/stand_ins.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/memory_storage.h"
#include "playtest/rig.h"
#include "services/local/event_file.h"
#include "services/local/local_analytics.h"
#include "ui/text.h"

namespace services {
namespace {

using Lines = std::vector<std::string>;

// Memory storage whose appends throw once isFull is set, as on a full disk. The texts written
// earlier stay readable.
struct FillableStorage : engine::MemoryStorage {
    bool isFull = false;

    std::size_t append(const std::string& name, const std::string& text) override {
        if (isFull) {
            throw engine::StorageError("the disk is full");
        }
        return MemoryStorage::append(name, text);
    }
};

// The stand-ins on an empty stage, with all that they answer noted in `heard`.
class StandInsTest : public testing::Test {
protected:
    StandInsTest() {
        run.scene.add<ui::Stage>();
        standIns = &run.scene.add<StandIns>(ui::Language::English);
        ads().onBannerLoaded.add({}, [this] { heard.push_back("banner"); });
        ads().onBannerLoadFailed.add({}, [this](auto&) { heard.push_back("no banner"); });
        ads().onInterstitialShowSucceeded.add({}, [this] { heard.push_back("shown"); });
        ads().onInterstitialClosed.add({}, [this] { heard.push_back("closed"); });
        ads().onVideoRewarded.add({}, [this](auto& place) { heard.push_back(place); });
        for (const char* method : {"callback_itembuy", "callback_failed_itembuy"}) {
            // The method pointer is captured by value, because the loop variable is gone when the
            // callback runs; the literal it points to lasts.
            run.messages.expose("iapController", method, {},
                                [this, method](auto&) { heard.push_back(method); });
        }
    }

    AdMediation& ads() const { return standIns->services().ads; }
    void startAds() { ads().start("key", {"rewardedvideo", "interstitial", "banner"}); }
    void press(const std::string& button) {
        // This wait counts towards a running video: dismissing after 4.2 seconds taps at 4.5,
        // still short of the 5-second end.
        rig.wait(0.3);
        rig.tap(rig.find(button).boundsOnRoot().centre());
        rig.wait(0.1);
    }
    std::string textOf(const std::string& name) const {
        return dynamic_cast<ui::Text&>(rig.find(name)).text();
    }

    // Members are built in this order, and it matters: the rig takes the storage, and the engine
    // takes the rig's host. The shared pointer lets tests read the texts and fill the disk while
    // the rig uses it.
    std::shared_ptr<FillableStorage> storage = std::make_shared<FillableStorage>();
    playtest::Rig rig{{.storage = storage}};
    engine::Engine run{rig.host(), engine::Platform::Android};
    // Owned by the scene; it is a pointer because the constructor body sets it after the engine
    // exists.
    StandIns* standIns;
    Lines heard;
};

TEST_F(StandInsTest, NoAdShowsBeforeTheStart) {
    ads().loadBanner(BannerSize::Smart, BannerPosition::Bottom);
    ads().loadInterstitial();
    rig.wait(0.1);
    ads().showInterstitial("break");
    ads().showRewardedVideo("hint");
    // Longer than a whole video, so a reward that came late would be heard. Only the banner
    // reports its failure; the other calls pass silently.
    rig.wait(6);
    EXPECT_EQ(heard, Lines{"no banner"});
    EXPECT_EQ(ui::root().childCount(), 0);
}

TEST_F(StandInsTest, TheBannerKeepsToItsBandAndStaysAwayOnceDestroyed) {
    startAds();
    ads().loadBanner(BannerSize::Smart, BannerPosition::Bottom);
    rig.wait(0.1);
    ASSERT_EQ(ui::root().childCount(), 1);
    EXPECT_EQ(ui::root().childAt(0).boundsOnRoot().origin, (ui::Vec2{0, 1234}));
    // A banner does not count as an open sheet.
    EXPECT_EQ(standIns->openSheet(), nullptr);

    ads().loadBanner(BannerSize::Smart, BannerPosition::Bottom);
    // Destroyed before the second load could answer. That load must be dropped, so `heard` keeps
    // the single "banner" of the first.
    ads().destroyBanner();
    rig.wait(0.1);
    EXPECT_EQ(ui::root().childCount(), 0);
    EXPECT_EQ(heard, Lines{"banner"});
}

TEST_F(StandInsTest, AnInterstitialShowsOnceForEachLoad) {
    startAds();
    ads().loadInterstitial();
    rig.wait(0.1);
    ads().showInterstitial("break");
    // Nothing is raised inside the call itself; the signals follow once time runs.
    EXPECT_EQ(heard, Lines{});
    press("dismiss");
    EXPECT_EQ(heard, (Lines{"shown", "closed"}));
    // The first showing used up the load, so this one opens nothing.
    ads().showInterstitial("break");
    EXPECT_EQ(standIns->openSheet(), nullptr);
}

TEST_F(StandInsTest, OnlyAVideoWatchedToTheEndRewards) {
    startAds();
    ads().showRewardedVideo("closed early");
    rig.wait(4.2);
    // 0.8 seconds remain of five, and the display rounds up.
    EXPECT_EQ(textOf("seconds"), "1");
    press("dismiss");

    ads().showRewardedVideo("watched");
    ads().setApplicationPaused(true);
    // The ten paused seconds do not count. After resuming, 4.8 seconds are too few and 5.2 are
    // enough, and the video dismissed early has left nothing in `heard`.
    rig.wait(10);
    ads().setApplicationPaused(false);
    rig.wait(4.8);
    EXPECT_EQ(heard, Lines{});
    rig.wait(0.4);
    EXPECT_EQ(heard, Lines{"watched"});
    EXPECT_EQ(standIns->openSheet(), nullptr);
}

TEST_F(StandInsTest, TheStoreOffersTheLastRequestAndAnswersOnce) {
    run.messages.callActivity("rateme");
    EXPECT_EQ(standIns->openSheet(), nullptr);

    run.messages.callActivity("request_android_iapItem02");
    EXPECT_EQ(textOf("price"), "$0.99");
    press("dismiss");

    run.messages.callActivity("request_android_iapItem03");
    // Replaces the request before it, which gets no answer of its own: the failure in `heard`
    // comes from the dismissed Item02 and the success from this one.
    run.messages.callActivity("request_android_iapItem06");
    EXPECT_EQ(textOf("product"), "40 keys + no ads");
    press("accept");
    EXPECT_EQ(heard, (Lines{"callback_failed_itembuy", "callback_itembuy"}));
    EXPECT_EQ(standIns->openSheet(), nullptr);
}

TEST_F(StandInsTest, ASheetStaysInFrontOfALaterOverlay) {
    run.messages.callActivity("request_android_iapItem04");
    ui::Component& overlay = *ui::stage().library.create("StandIns", "HouseVideo");
    // Even the highest sorting order, shown later, must not cover the sheet, or the tap on accept
    // would land on the overlay.
    overlay.setSortingOrder(std::numeric_limits<int>::max());
    overlay.ShowUI();
    press("accept");
    EXPECT_EQ(heard, Lines{"callback_itembuy"});
}

TEST_F(StandInsTest, EventsKeepTheirParametersInOrderAndTyped) {
    // "level" comes before "keys", against the alphabet, so sorted output would show. The quote
    // and line break must be escaped, and 3 must stay a number.
    standIns->services().eventAnalytics.logEvent("won", {{"level", "7\"\n"}, {"keys", 3}});
    // ordered_json keeps the order of the file, where plain json would sort the keys. Parsing the
    // whole text works because it holds one event.
    const auto line = nlohmann::ordered_json::parse(storage->texts[LocalEventAnalytics::fileName]);
    EXPECT_EQ(line["event"], "won");
    EXPECT_EQ(line["parameters"].dump(), R"({"level":"7\"\n","keys":3})");
}

TEST_F(StandInsTest, TheChannelRecordsNeitherEarlyEventsNorItsKey) {
    ChannelAnalytics& channel = standIns->services().channelAnalytics;
    channel.logEvent("early");
    channel.start("secret", "App Store");
    channel.logEvent("late");
    const std::string& file = storage->texts[LocalChannelAnalytics::fileName];
    // Shows first that the channel writes at all; otherwise the two absences below would prove
    // nothing.
    EXPECT_NE(file.find("late"), std::string::npos);
    EXPECT_EQ(file.find("early"), std::string::npos);
    EXPECT_EQ(file.find("secret"), std::string::npos);
}

TEST_F(StandInsTest, AnEventFileIsCappedAndOutlivesAFullDisk) {
    EventFile file("events");
    for (int count = 0; count < 500; ++count) {
        file.record(std::string(1000, 'x'));
    }
    EXPECT_LT(storage->texts["events"].size(), EventFile::fullSize);
    // The full file moves to events.old and a new one begins. The tolerance of 1100 leaves room
    // for about one record of 1000 letters with its surroundings.
    EXPECT_NEAR(storage->texts["events.old"].size(), EventFile::fullSize, 1100);

    storage->isFull = true;
    file.record("lost");
    file.record("lost too");
    // Two records fail, yet neither throws out of record() and the problem is logged once.
    EXPECT_EQ(rig.log.problems.size(), 1U);
}

}  // namespace
}  // namespace services
