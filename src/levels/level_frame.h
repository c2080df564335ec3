#pragma once

#include <list>
#include <map>
#include <optional>

#include "engine/sequence.h"
#include "ui/component.h"
#include "ui/long_press.h"

using ui::Action;
using ui::Vec2;

// How a solved level stops taking input.
enum class Guard {
    None,
    Blocker,  // an unseen sheet is laid over the pieces
    Lock      // the whole level becomes untouchable
};

enum class Motion { UpsideDown, TurnedClockwise, Shake };

// Where a piece goes when it is sent back.
enum class Home { LevelStart, DragStart };

// How the cross or the tick pops up.
struct Pop {
    std::optional<Vec2> at{};  // its new position; otherwise it stays where it is
    double seconds = 0.5;
    float scale = 0.6F;
    bool silent = false;
    Action then{};  // when the cross has gone again
};

// What all levels share: feedback, winning, dragging, delays and the phone's motion.
class LevelFrame {
public:
    explicit LevelFrame(ui::Component& level) : level_(level) {}

    // Level<> finds the usual three by itself. Any may be null.
    void useMarks(ui::Object* wrongMark, ui::Object* rightMark, ui::Object* blocker);

    // Neither does anything once the level is solved.
    void showWrong(const Pop& pop = {});
    void showWrongBy(ui::Transition& transition) const;

    // For a pay-off that plays before the tick: settles the level now, and leaves the win to
    // follow. False if it was solved already.
    bool solve(Guard guard);
    bool isSolved() const { return solved_; }

    // Of all these, only a level's first call counts. Each starts the layout's pay-off, if any.
    // The tick, then "right" and the win panel. A level without a tick goes straight on.
    void win(Guard guard = Guard::None, const Pop& pop = {});
    // "right" at once, and a slower tick.
    void quickWin(Guard guard, std::optional<Vec2> at = {});
    // The lock, "right" at once, then the transition in place of the tick.
    void winBy(ui::Transition& transition);

    // Each piece remembers its own home.
    void makeDraggable(ui::Object& piece, Action onDrop, Home home = Home::DragStart);
    Vec2 homeOf(const ui::Object& piece) const { return pieces_.at(&piece).home; }
    void setHome(const ui::Object& piece, Vec2 home) { pieces_.at(&piece).home = home; }
    ui::Tween snapBack(ui::Object& piece, double seconds = 0.5);
    // A piece that is wrong to tap, and wrong to drop anywhere.
    void makeDecoy(ui::Object& piece);
    void wrongOnTap(ui::Object& object);

    // The action runs once, the first time the phone is moved that way.
    void awaitMotion(Motion motion, Action action);
    ui::LongPressGesture& longPressOn(ui::Object& object);
    // Never acts once the level has been removed.
    engine::Sequence after(double seconds, Action action) const;

private:
    struct Piece {
        Vec2 home;
        ui::Tween slide{};
    };

    bool beginWin(Guard guard);

    ui::Component& level_;
    ui::Object* wrongMark_ = nullptr;
    ui::Object* rightMark_ = nullptr;
    ui::Object* blocker_ = nullptr;
    std::map<const ui::Object*, Piece> pieces_;
    std::list<ui::LongPressGesture> gestures_;
    bool solved_ = false;
    bool winBegun_ = false;
};

// A rub is a stroke across the middle of the thing, whether it starts on the thing or off it, and
// to and fro counts twice. The thing still takes taps all over.
void onEachRub(ui::Object& thing, Action rub);
// Whether two siblings' rectangles overlap; touching is not enough.
bool overlaps(const ui::Object& one, const ui::Object& other);
// The switch is the app's: it stays as the last level that cared left it.
void setMultiTouch(bool enabled);
// In [low, high).
int randomInt(int low, int high);
