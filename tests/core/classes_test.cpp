#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "playtest/class_list.h"
#include "playtest/game.h"

namespace {

TEST(Classes, EachBuildsAndIsRegisteredOnceInOrderOfUrl) {
    const playtest::Game game;
    std::set<std::string> names;
    std::vector<std::string> urls;
    for (const auto& entry : nlohmann::json::parse(playtest::describeClasses())) {
        names.insert(entry["class"]);
        urls.push_back(entry["url"]);
    }
    EXPECT_EQ(names.size(), 427U);
    ASSERT_EQ(urls.size(), 427U);
    EXPECT_EQ(std::adjacent_find(urls.begin(), urls.end(), std::greater_equal()), urls.end());
    EXPECT_EQ(urls.front(), "ui://nttwkbgrbohld4jc");
    EXPECT_EQ(urls.back(), "ui://nttwkbgrwgl5d4nu");
}

// A layout may draw its children in another order than its class binds them in; the class's
// order stands whatever the drawing order.
TEST(Classes, BindTheirChildrenInTheirOwnOrderWhateverOrderTheyAreDrawnIn) {
    const playtest::Game game;
    const std::map<std::string, std::vector<std::string>> bound{
        {"UI_Level77",  // No.24: the scuffs of a blow are drawn on the floor, under the fighters
         {"n319", "n320", "n321", "n323", "n324", "n325", "n326", "n328", "n322", "n116", "n117",
          "n151", "n236"}},
        {"UI_Level23",  // No.78: the fan, the twig and the leaf are drawn over the smoke
         {"n370", "n372", "n373", "n374", "n375", "n116", "n117", "n151", "n236"}},
    };
    for (const auto& entry : nlohmann::json::parse(playtest::describeClasses())) {
        const auto expected = bound.find(entry["class"]);
        if (expected == bound.end()) {
            continue;
        }
        std::vector<std::string> children;
        for (const auto& child : entry["children"]) {
            children.push_back(child["name"]);
        }
        EXPECT_EQ(children, expected->second) << expected->first;
    }
}

}  // namespace
