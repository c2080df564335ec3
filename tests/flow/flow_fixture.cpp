/*
 * Presses the game's buttons as a player would and reads back what came of it. The button helpers
 * find their target through the Instance of its layer at the moment of the call, so that layer
 * must exist by then, and pass it to tap, which checks that it can be seen, touches its centre and
 * lets time pass. Winning and setting keys act on the game directly, without a touch. Reading
 * events moves a position in the analytics file, so events that were returned once do not come
 * again.
 */
#include "flow_fixture.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "core/app_config.h"
#include "design/BtnBack.h"
#include "design/BtnClose.h"
#include "design/BtnKeyNum.h"
#include "design/BtnNext.h"
#include "design/BtnOK.h"
#include "design/BtnRePlay.h"
#include "design/BtnStart.h"
#include "design/BtnWaiting.h"
#include "design/BtnWaiting02.h"
#include "design/BtnWaitingNextLevel.h"
#include "design/ReSetLevelComp.h"
#include "design/skipLevelComp.h"
#include "design/tipLevelComp.h"
#include "design/winLevelComp.h"
#include "flow/level_base_layer.h"
#include "flow/reset_level_layer.h"
#include "flow/select_level_layer.h"
#include "flow/skip_level_layer.h"
#include "flow/start_layer.h"
#include "flow/tip_level_layer.h"
#include "flow/win_level_layer.h"
#include "services/local/local_analytics.h"

void FlowTest::tap(const ui::Object& object, double settleSeconds) {
    // A failed ASSERT leaves only this function: the calling test goes on, without the touch or
    // the wait.
    ASSERT_TRUE(object.isShownOnStage()) << object.name();
    game.tap(object.boundsOnRoot().centre());
    game.wait(settleSeconds);
}

void FlowTest::tapPlay() {
    tap(*UI_StartLayer::Instance->m_n113);
}

void FlowTest::tapBack() {
    tap(*UI_LevelBaseLayer::Instance->m_n125);
}

void FlowTest::tapReplay() {
    tap(*UI_LevelBaseLayer::Instance->m_n138);
}

void FlowTest::tapSkip() {
    tap(*UI_LevelBaseLayer::Instance->m_n137);
}

void FlowTest::tapHint() {
    tap(*UI_LevelBaseLayer::Instance->m_n103);
}

void FlowTest::closeHint() {
    tap(*UI_TipLevelLayer::Instance->m_n127->m_n128);
}

void FlowTest::tapOk(double settleSeconds) {
    // Stops before a missing question is looked up through its Instance, and also fails when two
    // questions lie on top of each other.
    ASSERT_EQ(shown("ReSetLevelLayer"), 1);
    tap(*UI_ReSetLevelLayer::Instance->m_n127->m_n140, settleSeconds);
}

void FlowTest::tapWatchToSkip() {
    tap(*UI_SkipLevelLayer::Instance->m_n127->m_n132);
}

void FlowTest::tapNext(double settleSeconds) {
    tap(nextButton(), settleSeconds);
}

void FlowTest::tapBonus() {
    tap(*UI_WinLevelLayer::Instance->m_n127->m_n132);
}

void FlowTest::watchVideo() {
    game.run("service accept\nwait 1.5");
}

void FlowTest::abandonVideo() {
    game.run("service cancel\nwait 5");
}

void FlowTest::win() {
    UI_LevelBaseLayer::Instance->Win();
    game.wait(1.1);
}

void FlowTest::setKeys(int count) {
    // The difference may be negative: from 3 keys, setKeys(1) adds -2.
    AppConfig::addKeys(count - keys());
}

int FlowTest::keys() {
    return AppConfig::myPlayer.keys();
}

int FlowTest::level() {
    return AppConfig::currentSelectedLevel;
}

ui::Object& FlowTest::tile(int playerLevel) {
    // Player levels count from 1, the children of the list from 0.
    return UI_SelectLevelLayer::Instance->m_n124->childAt(playerLevel - 1);
}

ui::Object& FlowTest::nextButton() {
    return *UI_WinLevelLayer::Instance->m_n127->m_n134;
}

int FlowTest::shown(const std::string& item) {
    int count = 0;
    for (int index = 0; index < ui::root().childCount(); ++index) {
        const auto* layer = dynamic_cast<ui::Component*>(&ui::root().childAt(index));
        // The cast gives null for a child that is not a component, which then counts as 0.
        count += layer && layer->itemName() == item ? 1 : 0;
    }
    return count;
}

FlowTest::Lines FlowTest::takeEvents() {
    const std::string file =
        game.storage->read(services::LocalEventAnalytics::fileName).value_or("");
    // exchange hands out the old position while storing the new one: with 100 bytes read before
    // and 150 in the file now, only the last 50 are parsed. The file may only grow, as substr
    // throws for a position past the end.
    std::istringstream fresh(file.substr(std::exchange(eventsTaken_, file.size())));
    Lines events;
    for (std::string line; std::getline(fresh, line);) {
        // The ordered variant keeps the parameters in the order of the file, which the expected
        // strings rely on.
        const auto record = nlohmann::ordered_json::parse(line);
        std::string event = record.at("event");
        for (const auto& [key, value] : record.at("parameters").items()) {
            event +=
                " " + key + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
        }
        events.push_back(event);
    }
    return events;
}

FlowTest::Lines FlowTest::takeEventNames() {
    Lines events = takeEvents();
    for (std::string& event : events) {
        // Cuts at the last space before the first '=', so "Achieve Level level=1" becomes "Achieve
        // Level". A single word without parameters stays whole, as both searches find nothing.
        event = event.substr(0, event.rfind(' ', event.find('=')));
    }
    return events;
}
