/*
 * Looks for leaks by opening screen after screen and comparing the heap after a short warm-up with
 * the heap after a longer run. Both runs share one sitting, so anything kept from a screen adds
 * up.
 */
#include "app/Screens.h"
#include "driver/Monkey.h"
#include "engine/Store.h"
#include "soak/Heap.h"
#include "stress/Progress.h"
#include "stress/Sitting.h"
#include "stress/Trials.h"

namespace kickvolt {
namespace {

constexpr int WarmUpChanges = 200;
constexpr int Changes = 1'000;
constexpr int InputsOnEachScreen = 3;
/// Less than a leak of one node a screen adds up to.
constexpr long MostGrowthKilobytes = 128;

/// Gives the size of the heap afterwards.
long changeScreens(Driver& driver, int changes) {
    // Put back before the heap is measured, so that values stored by random play do not count as
    // growth.
    const Store::Values saved = store().all();
    const std::vector<std::string_view> screens = screenClassNames();
    for (int done = 0; done < changes; ++done) {
        // The inputs on the screen before may have left the game paused.
        director().resume();
        // The remainder takes the screens in turn, starting again after the last.
        perform(driver, format("open %s", screens[done % screens.size()]));
        playAtRandom(driver, InputsOnEachScreen);
        inspectPicture();
        while (director().modal()) director().closeModal();
    }
    store().replaceAll(saved);
    return kilobytesInUse(driver);
}

} // namespace

void memoryTrial(std::uint32_t seed, Tally& tally) {
    Sitting sitting(optionsOf(seed));
    storeProgress(sitting.driver);
    const long warm = changeScreens(sitting.driver, WarmUpChanges);
    const long later = changeScreens(sitting.driver, Changes);
    require(later - warm <= MostGrowthKilobytes, format("the heap grew from %d kB to %d kB", warm, later));
    tally["changes of screen"] += Changes;
    tally["kB of heap before them"] += warm;
    tally["kB of heap after them"] += later;
}

} // namespace kickvolt
