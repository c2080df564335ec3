/*
 * Turns dice rolls into touches, keys and device movements on a running game. A touch usually
 * starts at target, which seeks a listening object in the part of the screen that field picks, and
 * a drag ends at destination, which takes anything shown. The choices come from the shared Dice,
 * so a roll added or moved changes all that follows for the same seed. A stray finger stays down
 * after its call until a later stray or liftAll lifts it.
 */
#include "monkey/hands.h"

#include <array>

#include "monkey/screens.h"
#include "ui/list.h"
#include "ui/text_input.h"

namespace monkey {
namespace {

// The rig's fingers: the low ones are left to the walkthroughs and the whole gestures.
constexpr int firstStray = 5;
// Also the first pointer of tapTogether, which goes past the rig and must not clash with fingers 5
// to 7, the stray ones.
constexpr int fingerCount = 8;

// A list's child counts even without a handler of its own, since the list takes clicks for its
// items. Without a parent the cast gives null and only the object itself decides.
bool listens(const ui::Object* object) {
    const auto* list = dynamic_cast<const ui::List*>(object->parent());
    return object->isReachable() &&
           (list || !object->onClick.isEmpty() || !object->onTouchBegin.isEmpty() ||
            !object->onRollOver.isEmpty() || dynamic_cast<const ui::TextInput*>(object));
}

}  // namespace

void Hands::tap() {
    game_.tap(target());
}

void Hands::tapRepeatedly() {
    const Vec2 point = target();
    for (int left = dice_.range(2, 7); left > 0; --left) {
        game_.tap(point);
    }
}

void Hands::tapTogether() {
    engine::Input& input = engine::current().input;
    // The upper bound of a whole-number range is left out, so this makes two or three pointers.
    const int end = fingerCount + dice_.range(2, 4);
    for (int pointer = fingerCount; pointer < end; ++pointer) {
        input.press(pointer, target());
    }
    // One time in three the frame is skipped, and the fingers land and lift within the same one.
    if (!dice_.oneIn(3)) {
        game_.frame();
    }
    for (int pointer = fingerCount; pointer < end; ++pointer) {
        input.release(pointer);
    }
    game_.frame();
}

void Hands::hold() {
    const Vec2 point = target();
    game_.hold(point, dice_.range(0.2F, 4.0F));
}

void Hands::drag() {
    // Rolled in statements of their own, because C++ does not fix the order in which arguments are
    // evaluated, and a seed must give the same rolls each time.
    const Vec2 from = target();
    const Vec2 to = destination();
    game_.drag(from, to, dice_.range(0.0F, 0.3F));
}

void Hands::pinch() {
    const Vec2 centre = target();
    const float fromGap = dice_.range(0.0F, 200.0F);
    game_.pinch(centre, fromGap, dice_.range(0.0F, 600.0F));
}

void Hands::stray() {
    const int finger = dice_.range(firstStray, fingerCount);
    if (!game_.isDown(finger)) {
        game_.down(finger, target());
    } else if (dice_.oneIn(2)) {
        game_.move(finger, destination(), 0.05);
    } else {
        game_.up(finger);
    }
}

void Hands::type() {
    using Kind = engine::Keystroke::Kind;
    static constexpr std::array kinds{Kind::Insert,    Kind::Insert, Kind::Compose, Kind::Replace,
                                      Kind::Backspace, Kind::Delete, Kind::Left,    Kind::Right,
                                      Kind::Home,      Kind::End,    Kind::Enter};
    static constexpr std::array texts{"",       "0",   "7",   "12",
                                      "-1",     " 3 ", "1e9", "99999999999999999999",
                                      "a\tb\n", "猫",  "９",  "🙂"};
    // Opens the keyboard through the first text input shown, if there is one. The keys are sent
    // even if there is none.
    for (const ui::Object* object : shownIn(field())) {
        if (!game_.keyboard.isOpen && dynamic_cast<const ui::TextInput*>(object)) {
            game_.tap(pointIn(*object));
            break;
        }
    }
    for (int left = dice_.range(1, 4); left > 0; --left) {
        // Inside braces the two rolls run from left to right, unlike in a plain argument list.
        engine::current().input.type({dice_.pick(kinds), dice_.pick(texts)});
    }
    game_.frame();
}

void Hands::turn() {
    constexpr int poses = static_cast<int>(engine::DeviceOrientation::FaceDown) + 1;
    if (dice_.oneIn(4)) {
        game_.shake();
    } else {
        game_.turn(static_cast<engine::DeviceOrientation>(dice_.range(0, poses)));
    }
}

void Hands::liftAll() {
    for (int finger = 0; finger < fingerCount; ++finger) {
        if (game_.isDown(finger)) {
            game_.up(finger);
        }
    }
}

// The front screen; but a level gets far more attention than the buttons round it.
const ui::Component& Hands::field() {
    const bool isPlaying = frontItem() == "LevelBaseLayer" && game_.level() && !game_.isWon();
    return isPlaying && !dice_.oneIn(12) ? *game_.level() : *screens().back();
}

engine::Vec2 Hands::anywhere() {
    constexpr float beyond = 100;
    return {dice_.range(-beyond, ui::stageSize.x + beyond),
            dice_.range(-beyond, ui::stageSize.y + beyond)};
}

engine::Vec2 Hands::pointIn(const ui::Object& object) {
    // Keeps a tenth of the size clear at each edge, then turns the local point into one on the
    // stage.
    const Vec2 part{dice_.range(0.1F, 0.9F), dice_.range(0.1F, 0.9F)};
    return object.toRoot() * (object.size() * part);
}

engine::Vec2 Hands::target() {
    std::vector<ui::Object*> objects = shownIn(field());
    std::erase_if(objects, std::not_fn(listens));
    // With no tries the touch goes anywhere, which happens one time in 15 or when nothing listens.
    // Otherwise there are ten, since a point inside an object may be covered by another.
    for (int tries = dice_.oneIn(15) || objects.empty() ? 0 : 10; tries > 0; --tries) {
        const ui::Object& object = *dice_.pick(objects);
        if (const Vec2 point = pointIn(object); playtest::Rig::lands(point, object)) {
            return point;
        }
    }
    return anywhere();
}

engine::Vec2 Hands::destination() {
    const std::vector<ui::Object*> objects = shownIn(field());
    return objects.empty() || dice_.oneIn(4) ? anywhere() : pointIn(*dice_.pick(objects));
}

}  // namespace monkey
