/*
 * Checks that removed screens fall silent and are freed, and that layers keep their order. Tests
 * set up work that would call note() later, remove the screen, let time pass and expect `heard` to
 * stay empty. Creating a newer instance releases the old one, so each test chooses whether the
 * removed screen stays in memory.
 */
#include <limits>

#include "design/Dialog.h"
#include "ui/gallery_test.h"

namespace {

using Lifetimes = GalleryTest;

TEST_F(Lifetimes, AHandlerMayRemoveItsOwnScreenAndNothingOfItActsAgain) {
    gallery->m_piece->tweenFade(0, 0.5).onComplete(note("tween"));
    gallery->m_slide->play(note("transition"));
    gallery->m_spot->setTimer("timer", 0.5, note("timer"));
    engine::after(0.5, gallery->owner(), note("sequence"));
    // A guarded action can be called after its owner is gone and then does nothing, which stored()
    // tries at the end.
    const ui::Action stored = gallery->owner().guard(note("stored"));
    gallery->onClick.set(note("bubbled"));
    gallery->m_button->onClick.add([this] {
        gallery->RemoveUI();
        // A newer instance, so that nothing but this frame keeps the old one.
        UI_Gallery::CreateInstance();
        gallery->m_title->setText("still safe");
    });
    gallery->m_button->onClick.add(note("second handler"));
    // A weak pointer keeps nothing alive, so its expiry proves that no handler, tween or timer
    // still holds the screen.
    const std::weak_ptr<ui::Object> memory = gallery->weak_from_this();

    tap(middleOf(gallery->m_button));
    wait(2);
    stored();

    EXPECT_EQ(heard, "");
    EXPECT_TRUE(memory.expired());
}

TEST_F(Lifetimes, ADisposedInstanceIsInert) {
    gallery->RemoveUI();
    wait(1);
    // The removed gallery is still the current instance, so the calls below reach a disposed
    // object, not freed memory.
    ASSERT_EQ(UI_Gallery::Instance, gallery);
    gallery->RemoveUI();
    gallery->ShowUI();
    gallery->m_slide->play(note("transition"));
    gallery->m_piece->tweenMoveX(0, 0.1).onComplete(note("tween"));
    gallery->m_list->setItemCount(3);
    wait(2);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(ui::root().childCount(), 0);
}

TEST_F(Lifetimes, APieceDisposedInMidDragIsNotDropped) {
    gallery->m_piece->setDraggable(true);
    gallery->m_piece->onDragEnd.set(note("drop"));
    down(0, {100, 380});
    move(0, {200, 380}, 0.1);
    gallery->RemoveUI();
    // Releases the dragged piece's screen while finger 0 is still down; the move and lift that
    // follow must not reach its handler.
    UI_Gallery::CreateInstance();
    move(0, {300, 380}, 0.1);
    up(0);
    EXPECT_EQ(heard, "");
}

TEST_F(Lifetimes, LayersKeepTheirOrderAndTheRootsSize) {
    UI_Dialog* top = UI_Dialog::CreateInstance();
    top->setSortingOrder(std::numeric_limits<int>::max());
    top->ShowUI();
    UI_Dialog::CreateInstance()->ShowUI();
    ui::root().setSize({800, 1400});

    // The gallery is at 0. The second dialog was shown later but has the lower sorting order, so
    // it goes beneath `top`.
    EXPECT_EQ(ui::root().childIndex(*UI_Dialog::Instance), 1);
    EXPECT_EQ(ui::root().childIndex(*top), 2);
    EXPECT_EQ(top->size(), (Vec2{800, 1400}));
    EXPECT_EQ(ui::stage().library.create("Widgets", "Nothing"), nullptr);
}

}  // namespace
