// Every frame, update and drawing, in which a finger moves: on each level, as each of its loose
// pieces is carried across the stage, and as its walkthrough is played.
#include <utility>

#include "bench/drawn_game.h"
#include "playtest/playthrough.h"

namespace bench {
namespace {

// Walks the tree depth first and keeps a touch point for each loose piece, rather than the piece
// itself, so the list stays usable when the level is opened again.
void collectPieces(ui::Object& object, std::vector<engine::Vec2>& grips) {
    if (object.draggable() && object.isShownOnStage() && object.isReachable()) {
        grips.push_back(playtest::Rig::pointOn(object));
    }
    if (auto* component = dynamic_cast<ui::Component*>(&object)) {
        for (int index = 0; index < component->childCount(); ++index) {
            collectPieces(component->childAt(index), grips);
        }
    }
}

void dragEveryPiece(DrawnGame& game, int level) {
    game.openLevel(level);
    std::vector<engine::Vec2> grips;
    collectPieces(*game.level(), grips);
    for (const engine::Vec2 grip : grips) {
        // Opened anew for each piece, so that no earlier drag has moved it away from its grip.
        game.openLevel(level);
        // The target is the grip mirrored through the middle of the stage, then 200 lower: (100,
        // 300) goes to (650, 1234).
        game.drag(grip, ui::stageSize - grip + engine::Vec2{0, 200});
    }
}

}  // namespace

void measureDragging() {
    DrawnGame game;
    std::vector<Sample> frames;
    int level = 0;
    int moves = 0;
    double frameStart = 0;
    // This replaces the hook that DrawnGame set, so it has to do the drawing too.
    game.afterFrame = [&] {
        game.drawIfChanged();
        // Compares the count of moves with that of the frame before and stores the new one.
        if (std::exchange(moves, game.fingerMoves) != game.fingerMoves) {
            frames.push_back({nowMilliseconds() - frameStart, level});
        }
        frameStart = nowMilliseconds();
    };
    for (const auto& walkthrough : playtest::walkthroughs()) {
        level = walkthrough.first;
        dragEveryPiece(game, level);
        game.relaunch();
        game.openLevel(level);
        game.forgetSounds();
        game.run(walkthrough.second);
    }
    report("A frame during a drag at 750 x 1334, off screen: 99th percentile of " +
               std::to_string(frames.size()),
           percentile(frames, 0.99).value, "ms", 4);
}

}  // namespace bench
