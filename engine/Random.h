#pragma once

namespace engine {

// Every draw comes from the engine's one seeded generator, so a seed replays alike everywhere.
// C++ leaves the order of a call's arguments open: make each draw a statement of its own.

/// Uniform from `low` to `high`, both included.
int randomInt(int low, int high);

/// Uniform from `low` up to, but not including, `high`.
float randomReal(float low, float high);

} // namespace engine
