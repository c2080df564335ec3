/*
 * Reads a script line by line and carries out each step on the game. perform takes the verb and
 * offers it to touch, handle and direct in turn; each returns false without taking words when the
 * verb is not its own, so the next one finds the step whole. Objects are looked up when their step
 * runs, so a step can name what an earlier one brought up. Failures rise as exceptions to run,
 * which adds the line and stops the script.
 */
#include "playtest/script.h"

namespace playtest {
namespace {

using engine::DeviceOrientation;

// Points are written x,y or by:x,y, so a comma tells them from names.
bool isName(const std::string& target) {
    return target.find(',') == std::string::npos;
}

DeviceOrientation poseNamed(const std::string& name) {
    static const std::map<std::string, DeviceOrientation> poses{
        {"upright", DeviceOrientation::Portrait},
        {"upside-down", DeviceOrientation::PortraitUpsideDown},
        {"left", DeviceOrientation::LandscapeLeft},
        {"right", DeviceOrientation::LandscapeRight}};
    // Checked first, because at would throw std::out_of_range, which run would report as the
    // game's fault.
    if (!poses.contains(name)) {
        throw StepFailure("there is no pose " + name);
    }
    return poses.at(name);
}

}  // namespace

void Script::run(const std::string& text) {
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        line = line.substr(0, line.find('#'));
        // On a blank line find_last_not_of gives npos, and npos + 1 is 0, so the whole line goes
        // and perform skips it.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        const std::string place = "line " + std::to_string(number) + ": " + line + ": ";
        // StepFailure is itself a std::exception, so it has to be caught first to keep its type.
        try {
            perform(line);
        } catch (const StepFailure& failure) {
            throw StepFailure(place + failure.what());
        } catch (const std::exception& error) {
            // The game's own fault, not the script's.
            throw std::runtime_error(place + error.what());
        }
    }
}

void Script::perform(const std::string& line) {
    Step step(line);
    if (!step.hasMore()) {
        return;
    }
    const std::string verb = step.word();
    if (!touch(verb, step) && !handle(verb, step) && !direct(verb, step)) {
        throw StepFailure("there is no such step");
    }
    // Checked after the step has been carried out, since only then are its optional words taken.
    if (step.hasMore()) {
        throw StepFailure("\"" + step.rest() + "\" is left over");
    }
}

bool Script::touch(const std::string& verb, Step& step) {
    if (verb == "tap") {
        game_.tap(pointOf(step.word(), game_.fingerAt(0)));
    } else if (verb == "hold") {
        // Taken in a statement of its own, before number: the arguments of one call may be
        // evaluated in any order.
        const Vec2 point = pointOf(step.word(), game_.fingerAt(0));
        game_.hold(point, step.number());
    } else if (verb == "drag") {
        drag(step);
    } else if (verb == "down" || verb == "move") {
        const int finger = step.integer();
        const Vec2 point = pointOf(step.word(), game_.fingerAt(finger));
        verb == "down" ? game_.down(finger, point) : game_.move(finger, point, step.numberOr(0.3));
    } else if (verb == "up") {
        game_.up(step.integer());
    } else if (verb == "pinch") {
        const Vec2 centre = pointOf(step.word(), game_.fingerAt(0));
        const auto fromGap = static_cast<float>(step.number());
        game_.pinch(centre, fromGap, static_cast<float>(step.number()));
    } else {
        return false;
    }
    return true;
}

bool Script::handle(const std::string& verb, Step& step) {
    if (verb == "type") {
        game_.type(step.rest());
    } else if (verb == "erase") {
        for (auto left = static_cast<int>(step.numberOr(1)); left > 0; --left) {
            game_.press({engine::Keystroke::Kind::Backspace});
        }
    } else if (verb == "turn") {
        game_.turn(poseNamed(step.word()));
    } else if (verb == "shake") {
        game_.shake();
    } else if (verb == "service") {
        answerService(step.word());
    } else {
        return false;
    }
    return true;
}

bool Script::direct(const std::string& verb, Step& step) {
    if (verb == "wait") {
        game_.wait(step.number());
    } else if (verb == "repeat") {
        repeat(step);
    } else if (verb == "shot") {
        const std::string file = step.word();
        game_.screenshot(file, std::clamp(static_cast<float>(step.numberOr(1)), 0.1F, 4.0F));
    } else if (verb == "level") {
        game_.openLevel(step.integer());
    } else if (verb == "relaunch") {
        game_.relaunch();
    } else if (verb == "expect") {
        expect(game_, step);
    } else {
        return false;
    }
    return true;
}

void Script::drag(Step& step) {
    const std::string source = step.word();
    const std::string target = step.word();
    const Vec2 from = pointOf(source, game_.fingerAt(0));
    Vec2 to = pointOf(target, from);
    if (isName(source) && isName(target)) {
        const ui::Object& piece = game_.find(source);
        // Between two names the way runs from centre to centre, so it doesn't matter where on the
        // piece the finger holds it.
        const Vec2 way = game_.find(target).boundsOnRoot().centre() - piece.boundsOnRoot().centre();
        // At least 1, so that equal centres don't divide by zero. When a draggable piece has a way
        // of (80, 40), the finger goes dragLag further across and half of that further down, to
        // make up for the piece's lag.
        const float longerAxis = std::max({std::abs(way.x), std::abs(way.y), 1.0F});
        to = from + way * (piece.draggable() ? 1 + Rig::dragLag / longerAxis : 1);
    }
    game_.drag(from, to, step.numberOr(0.3));
}

// Every part goes through perform, so "repeat 2 tap a; wait 1" does both steps twice. A repeat
// inside another takes only what stands before the next semicolon.
void Script::repeat(Step& step) {
    const int times = step.integer();
    const std::string steps = step.rest();
    for (int round = 0; round < times; ++round) {
        std::istringstream lines(steps);
        for (std::string line; std::getline(lines, line, ';');) {
            perform(line);
        }
    }
}

void Script::answerService(const std::string& answer) {
    if (answer != "accept" && answer != "cancel") {
        throw StepFailure("the answer is accept or cancel");
    }
    // Time for the sheet to open and to come to rest.
    game_.wait(0.5);
    if (!game_.openSheet()) {
        throw StepFailure("no video, purchase or interstitial is open");
    }
    // The loop below watches this very sheet, not whichever one openSheet gives by then.
    const engine::Owner sheet = game_.openSheet()->owner();
    const std::string item = game_.openSheet()->itemName();
    // A video is accepted by watching it; an interstitial can only be closed.
    if (answer == "cancel" || item.find("Video") == std::string::npos) {
        // Only accepting a Store item taps accept; cancelling, or accepting an interstitial, taps
        // dismiss.
        const bool buys = answer == "accept" && item.find("Store") != std::string::npos;
        game_.tap(Rig::pointOn(game_.find(buys ? "accept" : "dismiss")));
    }
    // 1800 frames, or 30 seconds of simulated time, before giving up.
    for (int frames = 30 * Rig::framesPerSecond; sheet.isAlive(); --frames) {
        if (frames == 0) {
            throw StepFailure(item + " did not close");
        }
        game_.frame();
    }
    game_.frame();
}

Vec2 Script::pointOf(const std::string& target, Vec2 finger) {
    if (isName(target)) {
        return Rig::pointOn(game_.find(target));
    }
    const bool isOffset = target.starts_with("by:");
    const auto point = Step::pointIn(target.substr(isOffset ? 3 : 0));
    if (!point) {
        throw StepFailure(target + " is no point");
    }
    // With the finger at (100, 200), by:-20,5 gives (80, 205).
    return isOffset ? finger + *point : *point;
}

}  // namespace playtest
