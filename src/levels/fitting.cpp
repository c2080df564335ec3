#include "levels/fitting.h"

#include <algorithm>
#include <functional>

namespace {

// Where a piece belongs is noted at the start, as its place may be dragged about too.
struct Goal {
    const ui::Object* piece;
    Vec2 position;

    bool isMet() const { return piece->position() == position; }
};

void glideToPartnerOnDrop(LevelFrame& level, const Pair& pair, Guard guard,
                          const Action& onJoined) {
    level.makeDraggable(*pair.second, [&level, pair, guard, onJoined] {
        if (overlaps(*pair.first, *pair.second) && level.solve(guard)) {
            pair.first->stopDrag();  // another finger may have hold of it
            pair.second->tweenMove(pair.first->position() + pair.offset, glideSeconds)
                .onComplete(onJoined);
        }
    });
}

}  // namespace

void fitIntoPlaces(LevelFrame& level, const std::vector<Fit>& fits, const Action& onAllFitted) {
    std::vector<Goal> goals;
    goals.reserve(fits.size());
    for (const Fit& fit : fits) {
        goals.push_back({fit.piece, fit.place->position()});
    }
    const Action check = [goals, onAllFitted] {
        if (std::all_of(goals.begin(), goals.end(), std::mem_fn(&Goal::isMet))) {
            onAllFitted();
        }
    };
    for (const Fit& fit : fits) {
        level.makeDraggable(*fit.piece, [&level, fit, goal = fit.place->position(), check] {
            // Only a fit counts: a miss goes back without a word, even onto its place.
            if (!overlaps(*fit.piece, *fit.place)) {
                level.snapBack(*fit.piece);
                return;
            }
            level.setHome(*fit.piece, goal);
            level.snapBack(*fit.piece).onComplete(check);
        });
    }
}

void joinOnDrop(LevelFrame& level, const Pair& pair, Guard guard, const Action& onJoined) {
    glideToPartnerOnDrop(level, pair, guard, onJoined);
    glideToPartnerOnDrop(level, {pair.second, pair.first, pair.offset * -1}, guard, onJoined);
}
