#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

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

}  // namespace
