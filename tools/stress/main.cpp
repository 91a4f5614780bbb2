// Puts the whole game through one kind of trial. A run depends on its seed alone, so `--seed N --runs 1` replays
// one that failed. tools/stress.sh makes the long runs.

#include "driver/Arguments.h"
#include "engine/Log.h"
#include "stress/Trials.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace kickvolt {
namespace {

using Trial = void (*)(std::uint32_t, Tally&);

// The keys are also the choices the command line accepts, so a new trial needs only an entry here.
const std::map<std::string, Trial> Trials{
    {"monkey", monkeyTrial}, {"junk", junkTrial}, {"files", filesTrial}, {"kill", killTrial}, {"memory", memoryTrial},
};

// Makes the runs one after another and returns true if none failed. They share one tally, which
// also keeps what a failed run counted before it threw.
bool stress(const std::string& name, std::uint32_t firstSeed, int runs) {
    Tally tally;
    int failures = 0;
    for (int done = 0; done < runs; ++done) {
        // First seed 5 with three runs gives 5, 6 and 7. The sum is unsigned, so past the largest
        // value it wraps to 0.
        const std::uint32_t seed = firstSeed + done;
        try {
            // Only a CommandError counts as a failed run and lets the next one start. Any other
            // exception ends the whole series in main, before the tally is printed.
            Trials.at(name)(seed, tally);
            ++tally["runs passed"];
        } catch (const CommandError& error) {
            logError("%s --seed %d: %s", name, static_cast<long>(seed), error.what());
            ++failures;
        }
    }
    for (const auto& [what, count] : tally) std::cout << count << '\t' << what << '\n';
    return failures == 0;
}

} // namespace
} // namespace kickvolt

int main(int argc, char** argv) try {
    std::string trial;
    std::uint32_t seed = 1;
    int runs = 1;
    CLI::App options("Plays the game at random, on damaged saves or to be killed, and counts what it met.");
    options.add_option("TRIAL", trial, "Which kind of run")->required()->check(CLI::IsMember(kickvolt::Trials));
    options.add_option("--seed", seed, "Of the first run; each next one counts on")->capture_default_str();
    options.add_option("--runs", runs, "How many to make")->check(CLI::PositiveNumber)->capture_default_str();
    // This macro returns from main by itself on a bad option or a call for help.
    CLI11_PARSE(options, argc, argv);
    return kickvolt::stress(trial, seed, runs) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    engine::logError("kickvolt-stress: %s", error.what());
    return EXIT_FAILURE;
}
