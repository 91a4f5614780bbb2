// The cost of updating one frame of a match, without drawing it.

#include "desktop/Folders.h"
#include "driver/Autoplay.h"
#include "driver/Driver.h"
#include "match/GameScene.h"
#include "soak/Fixture.h"

#include <benchmark/benchmark.h>

namespace kickvolt {
namespace {

/// Only the frames in which the ball flies and everybody runs count; the others cost far less.
void frameOfPlay(benchmark::State& state) {
    DesktopGame game({.assetFolder = findAssetFolder()});
    Driver driver(game);
    std::uint32_t seed = 1;
    openRandomMatch(driver, seed);

    for ([[maybe_unused]] auto iteration : state) {
        if (runningMatch().matchState != MatchFlight) {
            state.PauseTiming();
            while (runningMatch().matchState != MatchFlight) {
                if (runningMatch().matchState == MatchOver) openRandomMatch(driver, ++seed);
                playOn(driver);
            }
            state.ResumeTiming();
        }
        driver.wait(1);
    }
    state.counters["matches"] = seed;
}

// A fixed count, so that every run times the same frames of the same matches.
BENCHMARK(frameOfPlay)->Iterations(200'000)->Unit(benchmark::kMicrosecond);

/// The match asks for this pass in every frame.
void passOverFullTextureBank(benchmark::State& state) {
    const DesktopGame game({.assetFolder = findAssetFolder()});
    TextureLoading::get_instance().GameSceneTexLoad();
    for ([[maybe_unused]] auto iteration : state) TextureLoading::get_instance().GameSceneTexLoad();
}

BENCHMARK(passOverFullTextureBank);

} // namespace
} // namespace kickvolt
