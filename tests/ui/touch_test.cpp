/*
 * Checks which object hears which touch event: hits, drags, strokes across an object, captured
 * touches, clicks and long presses. Most tests attach note() handlers, move fingers through the
 * rig and compare the words in `heard`, whose order is part of the check. Where several moves must
 * fall into one frame, or no finger is down, the engine's input is fed directly.
 */
#include "design/Dialog.h"
#include "ui/gallery_test.h"
#include "ui/long_press.h"

namespace {

using Touches = GalleryTest;

TEST_F(Touches, OnlyWhatIsSolidShownAndTouchableIsHit) {
    const auto hit = [](const ui::Object* object) { return ui::root().hitTest(middleOf(object)); };
    EXPECT_EQ(hit(gallery->m_picture), nullptr);
    EXPECT_EQ(hit(gallery->m_title), nullptr);
    for (ui::Object* object :
         std::initializer_list<ui::Object*>{gallery->m_spot, gallery->m_piece}) {
        object->setAlpha(0);
        // Full transparency does not stop a hit; being untouchable or invisible does.
        EXPECT_EQ(hit(object), object);
        object->setTouchable(false);
        EXPECT_EQ(hit(object), nullptr);
        // Restored first, so that the next miss is due to visibility alone.
        object->setTouchable(true);
        object->setVisible(false);
        EXPECT_EQ(hit(object), nullptr);
    }
    UI_Dialog::CreateInstance()->ShowUI();
    EXPECT_EQ(hit(gallery->m_button), UI_Dialog::Instance->m_backdrop);
}

TEST_F(Touches, AShortDragDropsAndThenClicksButALongOneOnlyDrops) {
    ui::Object& piece = *gallery->m_piece;
    piece.setDraggable(true);
    piece.onDragStart.set(note("start"));
    piece.onDragEnd.set(note("drop"));
    piece.onClick.set(note("click"));
    // A move of 9 is too short to start a drag, and up to 50 the lift still counts as a click. The
    // map runs in ascending order, so the position checked after the loop belongs to 51.
    for (const auto& [distance, events] :
         std::map<float, std::string>{{9, "click"}, {50, "start drop click"}, {51, "start drop"}}) {
        piece.setPosition({50, 320});
        drag({100, 380}, {100 + distance, 380});
        EXPECT_EQ(takeHeard(), events) << distance;
    }
    // The piece trails the finger by dragLag, the distance spent before the drag began.
    EXPECT_EQ(piece.position(), (Vec2{50 + 51 - dragLag, 320}));
}

TEST_F(Touches, ASecondDragEndsTheFirst) {
    for (ui::Object* piece : {gallery->m_piece, gallery->m_other}) {
        piece->setDraggable(true);
        piece->onDragStart.set(note("start-" + piece->name()));
        piece->onDragEnd.set(note("drop-" + piece->name()));
    }
    down(0, {100, 380});
    move(0, {100, 280}, 0.1);
    down(1, {300, 380});
    move(1, {300, 280}, 0.1);
    // The second drag has already dropped this piece, so the further move of finger 0 must leave
    // it here.
    const Vec2 dropped = gallery->m_piece->position();
    move(0, {100, 180}, 0.1);
    up(0);
    up(1);
    EXPECT_EQ(heard, "start-piece start-other drop-piece drop-other");
    EXPECT_EQ(gallery->m_piece->position(), dropped);
}

TEST_F(Touches, ReplacingATouchHandlerRemovesTheDragging) {
    gallery->m_piece->setDraggable(true);
    // set() replaces all handlers of the event, including the one through which setDraggable moves
    // the piece.
    gallery->m_piece->onTouchMove.set(note("move"));
    drag({100, 380}, {200, 380});
    EXPECT_EQ(gallery->m_piece->x(), 50);
    EXPECT_THAT(heard, testing::StartsWith("move"));
}

TEST_F(Touches, EachFingerMovesOnceAFrameAndJustBeforeItsOwnEvent) {
    std::vector<float> gaps;
    gallery->m_piece->onTouchBegin.set([](ui::Event& event) { event.captureTouch(); });
    gallery->m_piece->onTouchMove.set([&] {
        const ui::TouchRouter& touches = ui::stage().touches;
        gaps.push_back((touches.touchPosition(0) - touches.touchPosition(1)).length());
    });
    down(7, {100, 380});
    down(3, {120, 380});
    // Three moves in one frame become one event for each finger. The first event sees 90 against
    // the old 120, a gap of 30; the second sees 130 against 90, a gap of 40. Updating both
    // positions beforehand would give 40 twice.
    run.input.move(7, {95, 380});
    run.input.move(3, {130, 380});
    run.input.move(7, {90, 380});
    wait(0.1);
    EXPECT_THAT(gaps, testing::ElementsAre(30, 40));
}

TEST_F(Touches, FingersTakeTheLowestFreeIdAndAreCountedWhileDown) {
    const auto record = [this](const ui::Event& event) {
        note(std::to_string(event.finger) + '/' +
             std::to_string(ui::stage().touches.touchCount()))();
    };
    gallery->m_piece->onTouchBegin.set(record);
    gallery->m_piece->onTouchEnd.set(record);
    down(5, {100, 380});
    down(6, {110, 380});
    up(5);
    down(9, {120, 380});
    // Finger 5 is counted out before its end event, hence 0/1. Its id 0 is free again and goes to
    // finger 9.
    EXPECT_EQ(takeHeard(), "0/1 1/2 0/1 0/2");

    run.input.multiTouchEnabled = false;
    // Two fingers are still down, so this tap would be one more and is ignored.
    tap({100, 380});
    EXPECT_EQ(heard, "");
}

TEST_F(Touches, TheLiftGoesToWhatIsUnderTheFingerUnlessCaptured) {
    gallery->m_piece->onTouchEnd.set(note("piece"));
    gallery->m_other->onTouchEnd.set(note("other"));
    drag({100, 380}, {300, 380});
    EXPECT_EQ(takeHeard(), "other");
    gallery->m_piece->onTouchBegin.set([](ui::Event& event) { event.captureTouch(); });
    drag({100, 380}, {300, 380});
    // The captured touch reports its end to the piece first and then to the object under the
    // finger.
    EXPECT_EQ(heard, "piece other");
}

TEST_F(Touches, RollOverNeedsAFingerThatMovesOntoTheObject) {
    gallery->m_piece->onRollOver.set(note("over"));
    // None of these three counts: a tap lands on the piece, the drag stays within it, and the last
    // move has no finger down.
    tap({100, 380});
    drag({80, 380}, {150, 380});
    run.input.move(0, {100, 380});
    frame();
    EXPECT_EQ(heard, "");
    down(0, {20, 380});
    move(0, {200, 380}, 0.2);
    move(0, {20, 380}, 0.2);
    EXPECT_EQ(heard, "over over");
}

TEST_F(Touches, ANarrowedRollOverAreaHearsEachStrokeAcrossItButTakesTapsAllOver) {
    ui::Object& piece = *gallery->m_piece;  // x 50–170 on the root
    piece.onRollOver.set(note("over"));
    piece.onClick.set(note("tap"));
    piece.setRollOverArea({{50, 0}, {20, piece.height()}});  // x 100–120
    // Crossing to 160, crossing back to 60, and coming in from 20 to 110 make three strokes. The
    // finger strays too far for the lift to be a tap.
    down(0, {60, 380});
    move(0, {90, 380}, 0.1);  // on the piece, short of the band
    move(0, {160, 380}, 0.2);
    move(0, {60, 380}, 0.2);
    move(0, {20, 380}, 0.1);  // off it, and on again as far as the band
    move(0, {110, 380}, 0.1);
    up(0);
    EXPECT_EQ(takeHeard(), "over over over");
    tap({160, 380});
    down(0, {110, 380});  // coming down on the band is no stroke
    move(0, {115, 380}, 0.1);
    up(0);
    EXPECT_EQ(heard, "tap tap");
}

TEST_F(Touches, ACancelledTouchEndsWithoutAClick) {
    gallery->m_button->onTouchEnd.set(note("end"));
    gallery->m_button->onClick.set(note("click"));
    down(0, middleOf(gallery->m_button));
    EXPECT_EQ(gallery->m_button->m_button->page(), 1);
    // Pausing cancels the touch: the end is reported and the button returns from page 1 to 0. The
    // lift that follows adds nothing.
    run.setPaused(true);
    up(0);
    EXPECT_EQ(heard, "end");
    EXPECT_EQ(gallery->m_button->m_button->page(), 0);
}

TEST_F(Touches, ADoubleTapIsTwoQuickTaps) {
    gallery->m_piece->onClick.set(
        [this](const ui::Event& event) { note(event.isDoubleClick ? "double" : "single")(); });
    // The second tap comes too late to pair with the first. The third pairs with the second, and
    // since that uses up both, the fourth starts anew as a single.
    for (const double pause : {0.5, 0.1, 0.1, 0.1}) {
        tap({100, 380});
        wait(pause);
    }
    EXPECT_EQ(heard, "single single double single");
}

TEST_F(Touches, ALongPressActsWhileTheFingerStaysNear) {
    ui::LongPressGesture gesture(*gallery->m_piece);
    gesture.onBegin.set(note("begin"));
    gesture.onAction.set(note("action"));
    gesture.onEnd.set(note("end"));
    hold({100, 380}, 1.4);
    EXPECT_EQ(takeHeard(), "");
    // The press begins between 1.4 and 2.6 seconds, and its action repeats while the finger stays
    // down.
    hold({100, 380}, 2.6);
    EXPECT_EQ(takeHeard(), "begin action action end");

    down(0, {100, 380});
    move(0, {150, 380}, 0.1);
    wait(1.5);
    // At 50 from the start the press still holds, and at 51 it ends, so the next three seconds
    // bring no more actions.
    move(0, {151, 380}, 0.1);
    wait(3);
    up(0);
    EXPECT_EQ(heard, "begin action end");
}

}  // namespace
