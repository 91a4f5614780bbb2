#pragma once

#include <cstdint>
#include <map>
#include <string>

// Each trial is one run of the whole game that depends on its seed alone. It throws CommandError at a fault.

namespace kickvolt {

/// What the runs came across, counted by name.
using Tally = std::map<std::string, long>;

/// 2,000 random inputs from the launch on. Time and again a patient player must find the way off the screen.
void monkeyTrial(std::uint32_t seed, Tally& tally);

/// Every screen opens and can be left, and a match ends, on a store of wrong types and wild values.
void junkTrial(std::uint32_t seed, Tally& tally);

/// The same after the save file, its log or the snapshot was cut short or garbled.
void filesTrial(std::uint32_t seed, Tally& tally);

/// Kills the game ten times on one save file, in the middle of a deal. It must restart with all of the deal or none.
void killTrial(std::uint32_t seed, Tally& tally);

/// The heap must stay flat over 1,000 changes of screen.
void memoryTrial(std::uint32_t seed, Tally& tally);

} // namespace kickvolt
