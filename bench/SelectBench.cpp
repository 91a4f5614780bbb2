// The wait between a tap on the title and team selection, the screen with the most nodes.

#include "desktop/DesktopGame.h"
#include "desktop/Folders.h"
#include "engine/Texture.h"
#include "frontend/SelectScene.h"

#include <benchmark/benchmark.h>

namespace kickvolt {
namespace {

/// Every visit reads its pictures from the disk again, because each screen purges those of the one before.
void buildTeamSelection(benchmark::State& state) {
    const DesktopGame game({.assetFolder = findAssetFolder()});
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(SelectScene::createScene());
        textures().purge();
    }
}

BENCHMARK(buildTeamSelection)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kickvolt
