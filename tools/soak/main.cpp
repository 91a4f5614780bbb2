// Plays seeded matches one after another in one run of the game. A match depends on its seed alone, so
// `--seed N --matches 1` replays one that failed.

#include "desktop/Folders.h"
#include "driver/Arguments.h"
#include "driver/Driver.h"
#include "engine/Log.h"
#include "soak/Fixture.h"
#include "soak/Heap.h"
#include "soak/RoughMatch.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace kickvolt {
namespace {

/// More than two matches can differ by, and less than a small leak adds up to in a long run.
constexpr long MostGrowthKilobytes = 512;

// The sums are doubles so that the averages keep their fractions: 7 goals in 2 matches print as
// 3.50.
struct Tally {
    int finished = 0;
    int goldenGoals = 0;
    double goals = 0;
    double kicks = 0;
    double frames = 0;
    long mostFrames = 0;
    float longestFlight = 0;

    void add(const MatchReport& match) {
        ++finished;
        goldenGoals += match.goldenGoal ? 1 : 0;
        goals += match.goals;
        kicks += match.kicks;
        frames += static_cast<double>(match.frames);
        mostFrames = std::max(mostFrames, match.frames);
        longestFlight = std::max(longestFlight, match.longestFlight);
    }

    std::string text() const {
        return format("%d finished, %d by a golden goal\n"
                      "a match has %.2f goals, %.1f kicks and %.0f frames (at most %d)\n"
                      "the longest flight took %.1f s\n",
                      finished, goldenGoals, goals / finished, kicks / finished, frames / finished, mostFrames,
                      longestFlight);
    }
};

// One game and one driver serve all the matches, so whatever a match fails to give back piles up
// and shows in the heap.
bool soak(std::uint32_t firstSeed, int matches) {
    DesktopGame game({.assetFolder = findAssetFolder()});
    Driver driver(game);
    Tally tally;
    long warmedUp = 0;
    long inUse = 0;
    for (int played = 0; played < matches; ++played) {
        // The sum is unsigned, so counting on from the highest seed wraps to 0.
        const std::uint32_t seed = firstSeed + played;
        // A match that fails is logged with its seed and left out of the tally, and the next one
        // still runs. The missing count makes the result false at the end. Other exceptions end
        // the whole run in main's handler.
        try {
            openRandomMatch(driver, seed);
            tally.add(playRoughly(driver));
        } catch (const CommandError& error) {
            logError("seed %d: %s", static_cast<long>(seed), error.what());
        }
        inUse = kilobytesInUse(driver);
        // With 100 matches this is the heap after the eleventh, when `played` is 10. With fewer
        // than 10 it is the heap after the first, so a single match shows no growth.
        if (played == matches / 10) warmedUp = inUse;
    }
    std::cout << format("%d matches, ", matches) << tally.text()
              << format("the heap held %d kB after a tenth of them, and %d kB at the end\n", warmedUp, inUse);
    return tally.finished == matches && inUse - warmedUp <= MostGrowthKilobytes && game.engine.missingAssets.empty();
}

} // namespace
} // namespace kickvolt

// The handler belongs to the whole body, so it also catches what is thrown while the game is being
// set up.
int main(int argc, char** argv) try {
    std::uint32_t seed = 1;
    int matches = 100;
    CLI::App options("Plays random matches roughly, and fails if one hangs, ends level, loses a number or leaks.");
    options.add_option("--seed", seed, "Of the first match; each next one counts on")->capture_default_str();
    options.add_option("--matches", matches, "How many to play")->check(CLI::PositiveNumber)->capture_default_str();
    // The macro returns from main by itself, after a request for help as well as after a bad
    // option.
    CLI11_PARSE(options, argc, argv);
    return kickvolt::soak(seed, matches) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    engine::logError("kickvolt-soak: %s", error.what());
    return EXIT_FAILURE;
}
