/*
 * Two flags order the end of a level. solved_ silences the wrong marks as soon as the level is
 * settled, and winBegun_ lets a single win through, so a level can call solve(), play its own
 * motion and call win() later. The ways of winning differ in guard, sound and tick, but each ends
 * in reportWin(). Dragging has its own state in pieces_: makeDraggable() records a home there, and
 * snapBack() slides to it.
 */
#include "levels/level_frame.h"

#include <utility>

#include "core/app_config.h"
#include "core/check_phone_rotation.h"
#include "core/helper.h"
#include "core/sound_controller.h"
#include "engine/engine.h"
#include "flow/level_base_layer.h"

namespace {

ui::Tween popUp(ui::Object& mark, const Pop& pop) {
    mark.setPosition(pop.at.value_or(mark.position()));
    return mark.tweenScale({pop.scale, pop.scale}, pop.seconds);
}

void reportWin() {
    UI_LevelBaseLayer::Instance->Win();
    AppConfig::setLevelState(AppConfig::currentSelectedLevel, LevelState::passed);
}

void cheerAndReportWin() {
    playSound("right");
    reportWin();
}

}  // namespace

void LevelFrame::useMarks(ui::Object* wrongMark, ui::Object* rightMark, ui::Object* blocker) {
    wrongMark_ = wrongMark;
    rightMark_ = rightMark;
    blocker_ = blocker;
}

void LevelFrame::showWrong(const Pop& pop) {
    if (solved_) {
        return;
    }
    if (!pop.silent) {
        playSound("wrong");
    }
    if (wrongMark_) {
        // `then` is copied because pop may be a temporary that is gone when the tween ends.
        // Without a wrong mark it does not run at all.
        popUp(*wrongMark_, pop).onComplete([this, then = pop.then] {
            // The next cross has to grow from nothing again.
            wrongMark_->setScale({0, 0});
            if (then) {
                then();
            }
        });
    }
}

void LevelFrame::showWrongBy(ui::Transition& transition) const {
    if (!solved_) {
        playSound("wrong");
        transition.play();
    }
}

bool LevelFrame::solve(Guard guard) {
    // The guard is applied even if the level was solved before, so a win with Lock can follow a
    // solve() with Blocker. The latter needs a level that has a blocker.
    if (guard == Guard::Blocker) {
        blocker_->setVisible(true);
    } else if (guard == Guard::Lock) {
        level_.setTouchable(false);
    }
    // Sets the flag and tests its old value: true for the first call, false for later ones.
    return !std::exchange(solved_, true);
}

void LevelFrame::win(Guard guard, const Pop& pop) {
    if (!beginWin(guard)) {
        return;
    }
    if (rightMark_) {
        // The sound comes when the tick has grown, unlike in quickWin(), and a silent pop leaves
        // it out.
        popUp(*rightMark_, pop).onComplete(pop.silent ? reportWin : cheerAndReportWin);
    } else {
        cheerAndReportWin();
    }
}

void LevelFrame::quickWin(Guard guard, std::optional<Vec2> at) {
    if (beginWin(guard)) {
        playSound("right");
        popUp(*rightMark_, {.at = at, .seconds = 1.0}).onComplete(reportWin);
    }
}

void LevelFrame::winBy(ui::Transition& transition) {
    if (beginWin(Guard::Lock)) {
        playSound("right");
        transition.play(reportWin);
    }
}

bool LevelFrame::beginWin(Guard guard) {
    // The result is not consulted: a level that called solve() ahead of its pay-off must still be
    // able to win, and winBegun_ stops a second win.
    solve(guard);
    if (std::exchange(winBegun_, true)) {
        return false;
    }
    if (level_.hasTransition("payoff")) {
        level_.transition("payoff").play();
    }
    return true;
}

void LevelFrame::makeDraggable(ui::Object& piece, Action onDrop, Home home) {
    // References into a map stay valid as other pieces are added, so the drag handler can hold
    // this one. A repeated call for the same piece resets its home.
    Piece& state = pieces_[&piece] = {piece.position()};
    piece.setDraggable(true);
    piece.onDragStart.set([&piece, &state, home] {
        // Caught on its way back, it keeps the home that it was heading for, and what was to follow
        // the slide (the cross of a missed drop) still comes when the slide would have ended.
        if (state.slide.isRunning()) {
            state.slide.letGo();
            state.slide = {};
        } else if (home == Home::DragStart) {
            state.home = piece.position();
        }
    });
    // Without an action, a drag-end handler that the piece already has is left alone.
    if (onDrop) {
        piece.onDragEnd.set(std::move(onDrop));
    }
}

ui::Tween LevelFrame::snapBack(ui::Object& piece, double seconds) {
    Piece& state = pieces_.at(&piece);
    // The piece must have been through makeDraggable(), or at() above throws. The slide is kept so
    // that the next drag can tell whether it caught the piece on its way.
    return state.slide = piece.tweenMove(state.home, seconds);
}

void LevelFrame::makeDecoy(ui::Object& piece) {
    makeDraggable(piece, [this, &piece] {
        showWrong();
        snapBack(piece);
    });
    wrongOnTap(piece);
}

void LevelFrame::wrongOnTap(ui::Object& object) {
    object.onClick.set([this] { showWrong(); });
}

void LevelFrame::awaitMotion(Motion motion, Action action) {
    engine::current().screenOrientation = engine::ScreenOrientation::Portrait;
    CheckPhoneRotation& watcher = *CheckPhoneRotation::Instance;
    // The watcher is shared and is given one callback, so this takes the place of an action set
    // earlier.
    watcher.PhoneRotationDle = level_.owner().guard(std::move(action));
    switch (motion) {
        case Motion::UpsideDown:
            watcher.IsNeedCheckPortraitup = true;
            break;
        case Motion::TurnedClockwise:
            watcher.IsNeedCheckLandscapeLeft = true;
            break;
        case Motion::Shake:
            watcher.IsYaoyiyao = true;
            break;
    }
}

ui::LongPressGesture& LevelFrame::longPressOn(ui::Object& object) {
    // A list does not move its elements, so the returned reference survives later calls.
    return gestures_.emplace_back(object);
}

engine::Sequence LevelFrame::after(double seconds, Action action) const {
    return engine::after(seconds, level_.owner(), std::move(action));
}

void onEachRub(ui::Object& thing, Action rub) {
    // Wide enough that a quick stroke lands in it at least once a frame.
    constexpr float bandWidth = 60;
    // Centred across the thing at its full height: a width of 300 gives a band from x = 120 to
    // 180.
    thing.setRollOverArea({{(thing.width() - bandWidth) / 2, 0}, {bandWidth, thing.height()}});
    thing.onRollOver.set(std::move(rub));
}

bool overlaps(const ui::Object& one, const ui::Object& other) {
    return Helper::AABBColliderBoxCheck(one, other);
}

void setMultiTouch(bool enabled) {
    engine::current().input.multiTouchEnabled = enabled;
}

int randomInt(int low, int high) {
    return engine::current().random.range(low, high);
}
