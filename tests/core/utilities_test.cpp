/*
 * Tests small helpers on a bare engine with a simulated clock: box overlap, calendar days, random
 * codes and the frame rate label. No game is started, so tests that depend on time set the clock
 * themselves before the call that reads it. The stored sign-in time links storeSignInTime with a
 * later aNewDay.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/day_helper.h"
#include "core/helper.h"
#include "core/prefs.h"
#include "core/random_helper.h"
#include "core/show_fps.h"
#include "core/unix_time_util.h"
#include "playtest/game.h"
#include "ui/graph.h"

namespace {

constexpr std::int64_t hour = 3600;
constexpr std::int64_t day = 24 * hour;

// An engine without the game.
class Utilities : public testing::Test {
protected:
    // Must come before run, which is built from rig.host().
    playtest::Rig rig;
    engine::Engine run{rig.host(), engine::Platform::Android};
};

TEST_F(Utilities, OverlapIsStrictAndUsesTheScaledSize) {
    struct Case {
        ui::Vec2 position;
        float scale;
        bool overlaps;
    };
    // The position is a corner from which the box extends by size times scale. At x = -150 the
    // piece ends at -50 with scale 1 and misses the target, but at 50 with scale 2 and hits it.
    // Boxes that only touch, at 100, do not overlap.
    const Case cases[] = {{{0, 0}, 1, true},    {{99.5, 0}, 1, true},  {{100, 0}, 1, false},
                          {{0, 100}, 1, false}, {{-150, 0}, 1, false}, {{-150, 0}, 2, true},
                          {{50, 50}, 0, true},  {{100, 50}, 0, false}};
    ui::Graph target;
    ui::Graph piece;
    target.setSize({100, 100});
    piece.setSize({100, 100});
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        piece.setPosition(each.position);
        piece.setScale({each.scale, each.scale});
        EXPECT_EQ(Helper::AABBColliderBoxCheck(piece, target), each.overlaps);
        EXPECT_EQ(Helper::AABBColliderBoxCheck(target, piece), each.overlaps);
    }
}

TEST_F(Utilities, ANewDayBeginsAtLocalMidnight) {
    struct Case {
        std::int64_t signIn, now;  // from a local midnight
        bool isNew;
    };
    // Two minutes across midnight make a new day, almost 24 hours within one day do not, and
    // neither does a clock set back to the day before.
    const Case cases[] = {{-60, 60, true}, {60, day - 60, false}, {day, 60, false}};
    // Days in 2026, around the 32-bit limit in January 2038, and in 2100.
    for (const std::int64_t dayNumber : {20468, 24855, 24856, 47500}) {
        for (const int zone : {0, 8, -5}) {
            for (const Case& each : cases) {
                SCOPED_TRACE(testing::Message() << dayNumber << " " << zone << " " << each.signIn);
                rig.clock.utcOffset = zone * static_cast<int>(hour);
                // Local midnight in UTC seconds: in zone 8 it falls 8 hours before the UTC one,
                // hence the minus.
                const std::int64_t midnight = dayNumber * day - zone * hour;
                rig.clock.unixAtStart = midnight + each.signIn;
                DayHelper::storeSignInTime();
                EXPECT_EQ(Prefs::QianDaoLastTime(), std::to_string(midnight + each.signIn));

                Prefs::setApkOpenDayCount(4);
                rig.clock.unixAtStart = midnight + each.now;
                EXPECT_EQ(DayHelper::aNewDay(), each.isNew);
                EXPECT_EQ(Prefs::ApkOpenDayCount(), each.isNew ? 5 : 4);
            }
        }
    }
}

TEST_F(Utilities, StoredSecondsCountFromTheLocalEpoch) {
    rig.clock.utcOffset = 8 * hour;
    EXPECT_EQ(UnixTimeUtil::UnixTimeToDateTime(0).seconds, 8 * hour);
    EXPECT_THROW(UnixTimeUtil::UnixTimeToDateTime(-1), std::out_of_range);

    rig.clock.unixAtStart = 10;
    DayHelper::storeSignInTime(1);
    // Going back from second 10 would fall below 0, which UnixTimeToDateTime refuses, so 0 is
    // stored.
    EXPECT_EQ(Prefs::QianDaoLastTime(), "0");
}

TEST_F(Utilities, RandomCodesAreDigits) {
    const std::string code = RandomHelper::GenerateRandomCode(200);
    EXPECT_EQ(code.size(), 200U);
    // With 200 even draws, a digit is missing about 7 times in a billion.
    EXPECT_EQ(std::set<char>(code.begin(), code.end()).size(), 10U);
    EXPECT_EQ(code.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(RandomHelper::GenerateVeryCode(-1), "");
}

TEST_F(Utilities, TheFpsLabelShowsTheLastHalfSecond) {
    struct LabelReader : engine::Canvas {
        std::string label;
        void drawText(const std::string& line, ui::Vec2, float, engine::Color,
                      const engine::Paint&) override {
            label = line;
        }
        void drawPicture(const std::string&, ui::Vec2, const engine::Paint&) override {}
        void drawShape(const engine::Shape&, const engine::Paint&) override {}
        void pushClip(ui::Rect, const engine::Matrix&) override {}
        void popClip() override {}
    } canvas;

    run.scene.add<ShowFPS>();
    for (int frame = 1; frame <= 30; ++frame) {
        // Time stands still until the last frame, so the label gets 30 frames / 0.52 s = 57.69.
        rig.clock.steady = frame == 30 ? 0.52 : 0;
        run.frame();
    }
    run.draw(canvas, {});
    EXPECT_EQ(canvas.label, "FPS:57.69");
}

}  // namespace
