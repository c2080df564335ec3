/*
 * Drives the widgets of a gallery fixture with simulated touches and keys, then compares the text,
 * values, positions or notes they leave behind. GoogleTest builds a new fixture for each test, so
 * nothing carries over from one to the next. The line-breaking tests pass the widgets by and call
 * the layout functions directly with the fixture's typeface, so their expected lines hang on its
 * glyph widths.
 */
#include "ui/gallery_test.h"

namespace {

using Widgets = GalleryTest;
using Kind = engine::Keystroke::Kind;

// The lines of the text as it is laid out at 40 px in the box.
std::vector<std::string> linesOf(const std::string& text, Vec2 box,
                                 engine::Typesetter& typesetter) {
    std::vector<std::string> texts;
    // The loop binds to a member of the returned layout, which keeps the whole temporary alive
    // until the loop ends.
    for (const auto& line : ui::layOutText(text, 40, box, typesetter).lines) {
        texts.push_back(line.text);
    }
    return texts;
}

TEST_F(Widgets, ATextInputEditsByCharacter) {
    tap(middleOf(gallery->m_input));
    type("a汉b");
    // Left puts the caret between 汉 and b, so Backspace has to remove 汉 whole, though it takes
    // three bytes in UTF-8. The composition that follows must not show in text() yet.
    press({Kind::Left});
    press({Kind::Backspace});
    press({Kind::Compose, "zi"});
    EXPECT_EQ(gallery->m_input->text(), "ab");
    // The newline and the joiner are dropped, and 3 and 4 are left out as well, so the text stops
    // at five characters.
    type("字\n1\u2060234");
    EXPECT_EQ(gallery->m_input->text(), "a字12b");
    press({Kind::Home});
    press({Kind::Right});
    press({Kind::Delete});
    EXPECT_EQ(gallery->m_input->text(), "a12b");

    // A tap outside the input ends the editing and closes the keyboard.
    tap(middleOf(gallery->m_piece));
    EXPECT_FALSE(keyboard.isOpen);
}

TEST_F(Widgets, TextWrapsThenShrinksAndKeepsPunctuationOnItsLine) {
    const auto lines = [this](const std::string& text, Vec2 box) {
        return linesOf(text, box, typeface);
    };
    EXPECT_THAT(lines("one two one two", {200, 200}), testing::ElementsAre("one two", "one two"));
    // Four characters fit in this width, as the second line shows, yet 件 moves down with the
    // comma, which may not begin a line.
    EXPECT_THAT(lines("所有控件，文字", {165, 200}), testing::ElementsAre("所有控", "件，文字"));
    // The first line could hold more, but the break prefers the place after the comma.
    EXPECT_THAT(lines("文字，所有控件文字", {280, 200}),
                testing::ElementsAre("文字，", "所有控件文字"));
    EXPECT_THAT(lines("one two, one two one two", {400, 200}),
                testing::ElementsAre("one two,", "one two one two"));
    // A comma as early as this one does not draw the break.
    EXPECT_THAT(lines("one, two one two one two", {440, 200}),
                testing::ElementsAre("one, two one", "two one two"));
    // A box one line high leaves no room to wrap, so the size falls below 40. In the next box
    // shrinking is not enough either, and the layout says so.
    EXPECT_LT(ui::layOutText("one two one two", 40, {200, 40}, typeface).fontSize, 40);
    EXPECT_TRUE(ui::layOutText("one two one two", 40, {60, 30}, typeface).overflows);
}

TEST_F(Widgets, AJoinerKeepsItsNeighboursOnOneLineAndIsNeitherDrawnNorMeasured) {
    const auto lines = [this](const std::string& text, Vec2 box) {
        return linesOf(text, box, typeface);
    };
    // Without joiners these are "所有控", "件，文字" and "one two", "one two".
    EXPECT_THAT(lines("所有控\u2060件，文字", {165, 200}),
                testing::ElementsAre("所有", "控件，", "文字"));
    // The two joiners make 控件文字 one unit, so the break falls before 控.
    EXPECT_THAT(lines("所有控\u2060件\u2060文字", {165, 200}),
                testing::ElementsAre("所有", "控件文字"));
    // The joiner rules out a break at the space beside it, so "two one" stays together.
    EXPECT_THAT(lines("one two\u2060 one two", {200, 200}),
                testing::ElementsAre("one", "two one", "two"));
    EXPECT_THAT(lines("one two \u2060one\ntwo", {200, 200}),
                testing::ElementsAre("one", "two one", "two"));

    const ui::TextLayout joined = ui::layOutText("文\u2060字", 40, {400, 60}, typeface);
    EXPECT_EQ(joined.lines[0].width,
              ui::layOutText("文字", 40, {400, 60}, typeface).lines[0].width);
    // The end of the text is kept, and an ellipsis stands for the lost beginning.
    EXPECT_EQ(
        ui::layOutEnd("所有控件文字所有控\u2060件文字", 40, {200, 40}, typeface).lines[0].text,
        "…有控件文字");
}

TEST_F(Widgets, SlidersFollowTheGripInBothDirections) {
    int changes = 0;
    gallery->m_slider->onChanged.set([&] { ++changes; });
    // A value set from code does not raise onChanged; the drag below does.
    gallery->m_slider->setValue(25);
    EXPECT_EQ(changes, 0);

    const Vec2 grip = middleOf(gallery->m_slider->m_grip);
    // Only the way across counts: 200 px raise the value from 25 to 75, so a unit is 4 px, and 75
    // units make the bar 300 px wide.
    drag(grip, grip + Vec2{200, 60});
    EXPECT_NEAR(gallery->m_slider->value(), 75, 0.01);
    EXPECT_NEAR(gallery->m_slider->m_bar->width(), 300, 0.01);
    EXPECT_GT(changes, 0);

    drag(middleOf(gallery->m_zip->m_grip), {645, 100});
    EXPECT_EQ(gallery->m_zip->value(), 100);
    EXPECT_EQ(gallery->m_progress->m_bar->width(), 160);
}

TEST_F(Widgets, AListScrollsGlidesClipsAndClicksOnlyWhenStill) {
    ui::List& list = *gallery->m_list;
    list.setItemCount(60);
    // note only makes the action; the second pair of parentheses runs it when the click comes.
    list.onClickItem.set(
        [&](const ui::Event& event) { note(std::to_string(list.childIndex(*event.data)))(); });

    // The finger is quick enough that the list glides on after the lift, and such a drag must not
    // count as a click.
    drag({150, 1000}, {150, 960}, 0.1);
    const float atLift = list.scrollPosition();
    wait(1);
    EXPECT_GT(list.scrollPosition(), atLift + 50);
    EXPECT_EQ(heard, "");

    list.scrollToView(59);
    tap(middleOf(&list.childAt(59)));
    // If clipped items took touches, this tap would add a second index to what was heard.
    tap({150, 820});  // where a clipped item lies
    EXPECT_EQ(heard, "59");
}

TEST_F(Widgets, PagesGroupsAndSwitches) {
    gallery->onSwitch = [this](bool on) { note(on ? "on" : "off")(); };
    gallery->stateBangdingSwitched();
    tap(middleOf(gallery->m_piece));
    EXPECT_FALSE(gallery->m_grey->isShown());
    tap(middleOf(gallery->m_piece));
    EXPECT_TRUE(gallery->m_grey->isShown());
    EXPECT_EQ(heard, "on off");

    gallery->m_owls->setX(10);
    gallery->m_owls->setVisible(false);
    EXPECT_EQ(gallery->m_half->x(), 180);
    EXPECT_FALSE(gallery->m_picture->isShown());
}

TEST_F(Widgets, OnceTheClipHasRunOutTheScreenIsStill) {
    const std::string shot = testing::TempDir() + "gallery.png";
    screenshot(shot, 0.1F);
    wait(0.3);
    EXPECT_TRUE(run.needsRedraw());
    wait(2);
    EXPECT_EQ(gallery->m_clock->frame(), 3);
    // This draws the clip's last frame, so that a redraw wanted after the next wait would have to
    // come from something still changing.
    screenshot(shot, 0.1F);
    wait(2);
    EXPECT_FALSE(run.needsRedraw());
}

}  // namespace
