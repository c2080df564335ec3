/*
 * Carries out one expectation of a script. The first word picks the test, which then reads its own
 * arguments from the same step, so the order of the reads is the order of the words. What does not
 * hold is thrown as StepFailure, mostly with what was found instead. Waiting for a win runs
 * further frames; the other tests judge the game as it stands.
 */
#include "core/app_config.h"
#include "playtest/script.h"
#include "ui/text.h"

namespace playtest {
namespace {

constexpr int longestWinSeconds = 8;

void require(bool condition, const std::string& otherwise) {
    if (!condition) {
        throw StepFailure(otherwise);
    }
}

void requireNumber(int actual, Step& step) {
    require(actual == step.integer(), "it is " + std::to_string(actual));
}

// An ancestor with no alpha makes the object invisible too, so the whole chain is tested. A matrix
// that cannot be inverted has squashed the object to a line or a point, as a scale of 0 does.
bool canBeSeen(const ui::Object& object) {
    for (const ui::Object* each = &object; each; each = each->parent()) {
        if (each->alpha() <= 0) {
            return false;
        }
    }
    return object.isShownOnStage() && object.toRoot().isInvertible();
}

void expectOfObject(const std::string& what, const ui::Object& object, Step& step) {
    if (what == "text") {
        const auto* text = dynamic_cast<const ui::Text*>(&object);
        require(text != nullptr, "it is no text");
        const std::string reads = ui::withoutJoiners(text->text());
        require(reads == step.rest(), "it reads \"" + reads + '"');
    } else if (what == "at") {
        const Vec2 centre = object.boundsOnRoot().centre();
        const auto wanted = Step::pointIn(step.word());
        // The distance is a straight line, 2 unless the step says otherwise. For 100,100 a centre
        // at 101,101 is about 1.4 away and passes, while 102,101 is about 2.2 away and fails. A
        // point that cannot be read fails as well.
        require(wanted && (centre - *wanted).length() <= step.numberOr(2),
                "it is at " + std::to_string(std::lround(centre.x)) + ',' +
                    std::to_string(std::lround(centre.y)));
    } else {
        // Serves both words: "shown" needs canBeSeen to be true and "hidden" needs it to be false.
        require(canBeSeen(object) == (what == "shown"), "it is not");
    }
}

}  // namespace

void expect(Game& game, Step& step) {
    const std::string what = step.word();
    if (what == "won") {
        // The win may follow some time after the last input, so up to 8 seconds of frames are run,
        // stopping as soon as it is there.
        for (int left = longestWinSeconds * Rig::framesPerSecond; left > 0 && !game.isWon();
             --left) {
            game.frame();
        }
        require(game.isWon(), "the level is not won");
    } else if (what == "playing") {
        require(game.level() && !game.isWon(), game.level() ? "it is won" : "no level is open");
    } else if (what == "keys") {
        requireNumber(AppConfig::myPlayer.keys(), step);
    } else if (what == "level") {
        // With no level open the number is 0, whatever level is selected.
        requireNumber(game.level() ? AppConfig::currentSelectedLevel : 0, step);
    } else if (what == "sound") {
        // Asking uses the plays up, so a second "sound" for the same clip needs a new play.
        require(game.newPlaysOf(step.word()) > 0, "it was not played");
    } else if (what == "no-sound") {
        require(game.newPlaysOf(step.word()) == 0, "it was played");
    } else {
        // Tested before the object is looked up, so that a misspelt word is reported as such.
        require(what == "shown" || what == "hidden" || what == "text" || what == "at",
                "there is no such expectation");
        expectOfObject(what, game.find(step.word()), step);
    }
}

}  // namespace playtest
