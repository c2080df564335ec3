/*
 * Drives the game through its levels and screens in both languages and runs the inspector over the
 * stage at each stop. Findings pile up in one inspector for the whole test and are compared with
 * an empty report only at the end, so a single run lists them all.
 */
#include <gmock/gmock.h>

#include "design/DoubleGetlLayer.h"
#include "flow/level_base_layer.h"
#include "flow/tip_level_layer.h"
#include "look/inspector.h"
#include "playtest/playthrough.h"

namespace {

class Look : public testing::TestWithParam<bool> {
protected:
    void inspectAfter(const std::string& script) {
        // The wait comes before the look, so that what is still moving or fading has time to
        // settle.
        game.run(script + "\n wait 1.2");
        inspector.inspectStage();
    }
    std::string report() const {
        std::string lines;
        for (const std::string& finding : inspector.findings) {
            lines += finding + '\n';
        }
        return lines;
    }

    playtest::Game game{{.english = GetParam()}};
    Inspector inspector;
};

TEST_P(Look, EveryLevelIsReadableAndTouchableFromItsHintToItsWin) {
    for (const auto& [level, walkthrough] : playtest::walkthroughs()) {
        game.openLevel(level);
        UI_LevelBaseLayer::ShowThisLevelTip();
        inspectAfter("");
        // The hint is taken away and its sounds forgotten before the walkthrough, which is written
        // to start on the open level.
        UI_TipLevelLayer::Instance->RemoveUI();
        game.forgetSounds();
        inspectAfter(walkthrough + "\n wait 1");
    }
    EXPECT_EQ(report(), "");
}

TEST_P(Look, EveryScreenIsReadableAndTouchable) {
    // The order matters: a step starts on the screen that the last one left, so "service accept"
    // answers the video opened just before it.
    for (const char* step : {
             "tap n131.n103",                              // a video for a key
             "tap n127.n132",                              // the video
             "service accept \n wait 1 \n tap n127.n128",  // the toast
             "tap n131.n123",                              // the shop
             "tap n132.n129 \n wait 1 \n tap n131.n124",   // the sign-in page
             "tap n126.n125 \n wait 1 \n tap n131.n113",
             "tap n130.n124.5",                                  // a locked level
             "relaunch",                                         // the offer
             "tap n145",                                         // the store
             "service cancel \n wait 5 \n level 1 \n tap n138",  // play again?
             "level 1 \n tap n137",                              // skip it?
             "tap n127.n140 \n wait 1 \n tap n137 \n wait 1 \n tap n127.n140 \n wait 1 \n tap n137",
         }) {
        SCOPED_TRACE(step);
        inspectAfter(step);
    }
    EXPECT_EQ(report(), "");
}

TEST_P(Look, TheDoubleGetDialogIsReadableThoughNoScreenOpensIt) {
    // Opened through its own class, since no tap leads here; the texts expected below prove that
    // it is showing before it is inspected.
    UI_DoubleGetlLayer::CreateInstance()->ShowUI();
    inspectAfter(GetParam() ? "expect text n127.n129.n122 Double up \n expect text n134.n11 OK"
                            : "expect text n127.n129.n122 双倍奖励 \n expect text n134.n11 确定");
    EXPECT_EQ(report(), "");
}

INSTANTIATE_TEST_SUITE_P(Game, Look, testing::Bool(),
                         [](const auto& test) { return test.param ? "en" : "zh"; });

}  // namespace
