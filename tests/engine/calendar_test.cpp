/*
 * Checks dates at the edges of midnight and the bounds of random integers.
 */
#include "engine/calendar.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/random.h"

namespace {

TEST(Calendar, NamesTheDayOnEitherSideOfMidnight) {
    // Second -1 needs rounding down; rounding towards 0 would give 1970-01-01.
    EXPECT_EQ(engine::DateTime{-1}.dateText(), "1969-12-31");
    EXPECT_EQ(engine::DateTime{1'709'251'199}.dateText(), "2024-02-29");
    EXPECT_EQ(engine::DateTime{4'102'444'800}.dateText(), "2100-01-01");
}

TEST(Random, IntegersNeverReachTheUpperEnd) {
    engine::Random random(1);
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        drawn.insert(random.range(-1, 2));
    }
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    // An empty range gives its lower end.
    EXPECT_EQ(random.range(4, 4), 4);
}

}  // namespace
