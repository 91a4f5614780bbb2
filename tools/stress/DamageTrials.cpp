#include "app/Screens.h"
#include "desktop/Folders.h"
#include "desktop/LocalRecords.h"
#include "driver/Monkey.h"
#include "engine/SoftwareRenderer.h"
#include "foundation/GameSharing.h"
#include "foundation/Keys.h"
#include "stress/Junk.h"
#include "stress/Patience.h"
#include "stress/Progress.h"
#include "stress/Sitting.h"
#include "stress/Trials.h"

#include <filesystem>

namespace kickvolt {
namespace {

constexpr int InputsOnEachScreen = 15;

/// Only painting rasterises the stored names.
void paintPicture() {
    SoftwareRenderer renderer({320, 180});
    director().draw(renderer);
    inspectPicture();
}

/// Screens mend some of what they read, so each one starts from the values as they were.
void visitEveryScreen(Driver& driver, const Store::Values& values, Tally& tally) {
    for (const std::string_view screen : screenClassNames()) {
        driver.clearStage();
        store().replaceAll(values);
        // Both ways into team selection first store a mode in which a team can be chosen.
        if (screen == "SelectScene") keys::SelectType.set(oneIn(driver, 2) ? SelectCampaign : Select1PVsCPU);
        perform(driver, format("open %s \n wait 70", screen));
        paintPicture();
        playAtRandom(driver, InputsOnEachScreen);
        inspectPicture();
        leaveScreen(driver);
        ++tally["screens opened and left"];
    }
}

void playMatch(Driver& driver, const Store::Values& values, Tally& tally) {
    driver.clearStage();
    store().replaceAll(values);
    keys::SelectType.set(static_cast<MatchMode>(driver.roll(SelectPVP + 1)));
    perform(driver, "open FormationScene \n wait 120 \n click ui/b_next.png \n autoplay");
    paintPicture();
    returnToTitle(driver);
    ++tally["matches played to their result"];
}

void playAllOver(Sitting& sitting, Tally& tally) {
    const Store::Values values = store().all();
    sitting.game.launch();
    returnToTitle(sitting.driver);
    visitEveryScreen(sitting.driver, values, tally);
    playMatch(sitting.driver, values, tally);
}

/// Leaves in `folder` a snapshot, and a save file as either a clean exit or a crash leaves it. Gives what both hold.
Store::Values saveProgress(std::uint32_t seed, const std::string& folder, bool crashed) {
    const TemporaryFolder original;
    Store::Values progress;
    {
        Sitting sitting(optionsOf(seed, original.path()));
        storeProgress(sitting.driver);
        GameSharing::CloudSave();
        perform(sitting.driver, "answer Save");
        progress = store().all();
        if (crashed) std::filesystem::copy(original.path(), folder);
    }
    if (!crashed) std::filesystem::copy(original.path(), folder);
    return progress;
}

} // namespace

void junkTrial(std::uint32_t seed, Tally& tally) {
    const TemporaryFolder saves;
    {
        Sitting before(optionsOf(seed, saves.path()));
        storeProgress(before.driver);
        storeJunk(before.driver);
    }
    Sitting sitting(optionsOf(seed, saves.path()));
    playAllOver(sitting, tally);
}

void filesTrial(std::uint32_t seed, Tally& tally) {
    // The panel's buttons are found by their English captions.
    seed *= Languages.size();
    const TemporaryFolder saves;
    Store::Values progress = saveProgress(seed, saves.path(), seed % 2 == 0);
    std::mt19937 dice(seed);
    for (const char* name : {"/save.db", "/save.db-wal", "/save.db-shm", "/snapshot.db"}) {
        if (dice() % 3 != 0) damageFile(saves.path() + name, dice);
    }

    Sitting sitting(optionsOf(seed, saves.path()));
    const auto requireAllOrNothing = [&](const std::string& file) {
        require(store().all() == progress || store().all().empty(), "part of a damaged " + file + " was believed");
        ++tally[file + (store().all().empty() ? "s refused" : "s read whole")];
    };
    requireAllOrNothing("save file");
    if (director().modal()) perform(sitting.driver, "answer OK");
    store().replaceAll({});
    GameSharing::CloudLoad();
    perform(sitting.driver, "answer Load");
    // The snapshot keeps no records, and the store has none left to keep.
    std::erase_if(progress, [](const auto& entry) { return isRecord(entry.first); });
    requireAllOrNothing("snapshot");
    playAllOver(sitting, tally);
}

} // namespace kickvolt
