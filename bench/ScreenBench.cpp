#include "ScreenBench.h"

#include "app/Screens.h"
#include "desktop/Folders.h"
#include "driver/Driver.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "stress/Progress.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>

namespace kickvolt {
namespace {

/// Does what a first draw does before the graphics card takes over: decodes the pictures and rasterises the texts.
class Decoder final : public Renderer {
    void fill(const Quad& quad) override {
        if (!quad.texture || quad.texture->upload) return;
        benchmark::DoNotOptimize(quad.texture->paint());
        quad.texture->upload = std::make_unique<TextureUpload>();
    }
};

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

struct Wait {
    Milliseconds built;
    Milliseconds decoded; ///< Includes `built`.
};

/// In a new run of the game, so that no picture or font is left from another screen. The seed chooses the language
/// and the player's progress.
Wait openOnce(std::string_view className, std::uint32_t seed) {
    DesktopGame game(
        {.language = std::string(Languages[seed % Languages.size()]), .seed = seed, .assetFolder = findAssetFolder()});
    Driver driver(game);
    driver.dice.seed(seed);
    storeProgress(driver);

    const auto start = Clock::now();
    director().replaceScene(createScreenNamed(className));
    game.engine.runFrame();
    const auto built = Clock::now();
    Decoder decoder;
    director().draw(decoder);
    return {built - start, Clock::now() - start};
}

/// The time is that of building alone.
void openScreen(benchmark::State& state, std::string_view className) {
    std::uint32_t seed = 0;
    double decoded = 0;
    double slowest = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const Wait wait = openOnce(className, ++seed);
        state.SetIterationTime(std::chrono::duration<double>(wait.built).count());
        decoded += wait.decoded.count();
        slowest = std::max(slowest, wait.decoded.count());
    }
    state.counters["decoded_ms"] = {decoded, benchmark::Counter::kAvgIterations};
    state.counters["slowest_ms"] = slowest;
}

} // namespace

void registerScreenBenchmarks() {
    constexpr int Rounds = 30;
    for (const std::string_view className : screenClassNames()) {
        benchmark::RegisterBenchmark(format("open/%s", className).c_str(), openScreen, className)
            ->Iterations(Rounds)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace kickvolt
