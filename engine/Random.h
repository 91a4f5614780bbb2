#pragma once

namespace engine {

// Every draw comes from the engine's one seeded generator, so a seed replays alike everywhere.
// C++ leaves the order of a call's arguments open: make each draw a statement of its own.

/// Uniform from `low` to `high`, both included.
int randomInt(int low, int high);

/// Uniform from `low` up to, but not including, `high`.
float randomReal(float low, float high);

/// True `times` times in `outOf`, by one draw from 1 to `outOf`.
bool randomChance(int times, int outOf);

/// -1 or +1.
float randomSign();

} // namespace engine
