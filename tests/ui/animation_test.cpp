/*
 * Checks the timing of tweens, transitions and timers by advancing the rig's clock and comparing
 * positions and the words that note() collects. Three aliases of one fixture sort the tests into
 * separate suites. The gallery starts afresh for each test, with the piece at x 50 and the spot at
 * 0.
 */
#include "ui/gallery_test.h"

namespace {

using Tweens = GalleryTest;
using Transitions = GalleryTest;
using Timers = GalleryTest;

TEST_F(Tweens, EaseOutFromTheNextAdvanceAndCompleteOnce) {
    gallery->m_piece->tweenMoveX(150, 1).onComplete(note("done"));
    EXPECT_EQ(gallery->m_piece->x(), 50);
    wait(0.5);
    // The default easing slows towards the end: half the time covers 1 - 0.5 * 0.5 = 0.75 of the
    // way, and 50 + 0.75 * 100 = 125.
    EXPECT_NEAR(gallery->m_piece->x(), 125, 0.01);
    wait(0.5);
    EXPECT_EQ(heard, "done");
    wait(1);
    EXPECT_EQ(gallery->m_piece->x(), 150);
    EXPECT_EQ(heard, "done");
}

TEST_F(Tweens, TheLastStartedDecidesAndNoneIsCancelled) {
    gallery->m_piece->tweenMoveX(500, 1).onComplete(note("long"));
    gallery->m_piece->tweenMoveX(0, 0.5).onComplete(note("short"));
    wait(0.5);
    // Both tweens write x in this frame, and the one started later writes last. Once it has ended,
    // the longer one shows again.
    EXPECT_EQ(gallery->m_piece->x(), 0);
    wait(0.5);
    EXPECT_EQ(gallery->m_piece->x(), 500);
    EXPECT_EQ(heard, "short long");
}

TEST_F(Tweens, KilledInItsLastUpdateItDoesNotComplete) {
    ui::Tween tween = gallery->m_piece->tweenMoveX(150, 0.1).onComplete(note("done"));
    // The lambda refers to the local handle, which must therefore live until the wait is over.
    // Reaching 150 marks the last update, before completion would be reported.
    tween.onUpdate([&] {
        if (gallery->m_piece->x() == 150) {
            tween.kill();
        }
    });
    wait(1);
    EXPECT_EQ(heard, "");
}

TEST_F(Transitions, PlayPauseAndReverse) {
    ui::Transition& slide = gallery->transition("slide");
    slide.setHook("half", note("half"));
    slide.play(note("done"));
    wait(0.25);
    slide.setPaused(true);
    wait(2);
    // The slide covers 100 in one second at an even pace, so a quarter gives 25. The two paused
    // seconds add nothing, though the transition still counts as playing.
    EXPECT_NEAR(gallery->m_spot->x(), 25, 0.01);
    EXPECT_TRUE(slide.isPlaying());
    slide.setPaused(false);
    wait(0.75);
    EXPECT_EQ(takeHeard(), "half done");
    EXPECT_FALSE(gallery->m_button->m_label->visible());

    slide.playReverse(note("back"));
    wait(0.25);
    EXPECT_NEAR(gallery->m_spot->x(), 75, 0.01);
    EXPECT_TRUE(gallery->m_button->m_label->visible());
    wait(0.75);
    EXPECT_EQ(gallery->m_spot->x(), 0);
    EXPECT_EQ(heard, "half back");
}

TEST_F(Transitions, LoopUntilStoppedAndThenLeaveTheEndValuesSilently) {
    gallery->m_slide->setHook("half", note("half"));
    gallery->m_slide->play(ui::Object::forever, 1, note("done"));
    // After a delay of one second the rounds pass their middle at 1.5, 2.5 and 3.5, so the hook is
    // heard three times. Stopping in the fourth round jumps to the end value without "done".
    wait(4.25);
    gallery->m_slide->stop();
    wait(1);
    EXPECT_EQ(heard, "half half half");
    EXPECT_EQ(gallery->m_spot->x(), 100);
}

TEST_F(Transitions, ARestartedHopDoesNotDrift) {
    gallery->m_hop->play();
    wait(0.2);
    EXPECT_NEAR(gallery->m_piece->y(), 280, 0.01);
    // Restarted at 280, 40 away from rest. Taking that as the new base would end the hop off 320.
    gallery->m_hop->play();
    wait(1);
    EXPECT_EQ(gallery->m_piece->y(), 320);
}

TEST_F(Timers, OnePerKeyRearmedBySettingItAgain) {
    gallery->setTimer("once", 1, note("first"));
    gallery->setTimer("thrice", 0.4, note("tick"), 3);
    wait(0.9);
    // Moves the due time from 1.0 to 1.9, so "first" is never heard and the check at 1.8 finds
    // just the ticks of 0.4, 0.8 and 1.2.
    gallery->setTimer("once", 1, note("second"));
    wait(0.9);
    EXPECT_EQ(takeHeard(), "tick tick tick");
    wait(5);
    EXPECT_EQ(heard, "second");
}

TEST_F(Timers, AStallCountsInRealTimeButNotInFrameTime) {
    engine::after(2, {}, note("frames"));
    engine::afterRealTime(2000, {}, note("real"));
    engine::after(1, {}, note("killed")).kill();
    // Ten seconds pass within one frame. That is enough for the 2000 milliseconds of real time,
    // while the frame timer still needs its two seconds of ordinary frames.
    clock.steady += 10;
    frame();
    EXPECT_EQ(heard, "real");
    wait(2);
    EXPECT_EQ(heard, "real frames");
}

}  // namespace
