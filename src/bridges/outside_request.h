#pragma once

#include "engine/lifetime.h"

// What a rewarded video and a purchase have in common: the game waits, covered and silent, for
// an answer from outside.
namespace outside_request {

// Android or iPhone: where there are real ads and a real store.
bool isOnDevice();

// Covers the screen for a while and pauses the music. A device makes the request with `ask`; the
// editor pretends success by running `simulateAnswer` a second later; elsewhere nothing comes.
void begin(engine::Owner owner, const engine::Action& ask, engine::Action simulateAnswer);
// After a success: covers the screen a moment longer, resumes the music and runs `grant`.
void finish(engine::Owner owner, engine::Action grant);

// Runs a pending action, if there is one, and says whether there was. It is cleared first, so it
// may leave a new one pending.
bool runOnce(engine::Action& pending);

}  // namespace outside_request
