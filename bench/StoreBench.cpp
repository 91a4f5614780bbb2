// What saving adds to a frame that wrote something.

#include "desktop/Folders.h"
#include "engine/SaveFile.h"
#include "foundation/Prelude.h"

#include <benchmark/benchmark.h>

namespace kickvolt {
namespace {

// Times a frame that changes two keys of a save file that already holds 400.
void commitOfAFrame(benchmark::State& state) {
    constexpr int KeysOfALongCampaign = 400;
    // Declared before `saved`, so the folder outlives the file in it.
    const TemporaryFolder folder;
    const auto saved = openSaveFile(FolderLock(folder.path()),
                                    [&](SaveTrouble, const std::string&) { state.SkipWithError("cannot save"); });
    for (int key = 0; key < KeysOfALongCampaign; ++key) saved->set(format("Key%d", key), key);
    // Commits the 400 keys untimed, so the first timed commit does not carry them.
    saved->commit();

    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        saved->set("Gold", ++frame);
        saved->set("Win", frame);
        saved->commit();
    }
}
// Real time includes waiting for the disk, which processor time leaves out.
BENCHMARK(commitOfAFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
} // namespace kickvolt
