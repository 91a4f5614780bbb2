#include "desktop/Launcher.h"

#include "app/Screens.h"
#include "engine/Random.h"
#include "foundation/Sounds.h"
#include "frontend/LogoScene.h"
#include "frontend/SelectScene.h"
#include "frontend/TeamRecords.h"

#include <utility>

namespace kickvolt {

namespace {

void openTwoPlayers() {
    keys::SelectType.set(Select1PVs2P);
    // An exhibition never pits a team against itself, so equal teams mean that there has been none.
    if (keys::Type1p.get() == keys::Type2p.get()) {
        const int first = randomInt(0, SelectScene::FreeTeams - 1);
        const int second = (first + randomInt(1, SelectScene::FreeTeams - 1)) % SelectScene::FreeTeams;
        storeExhibitionSide(1, first, randomShownHair());
        storeExhibitionSide(2, second, randomShownHair());
    }
    goTo(Screen::Formation);
}

/// Team selection always leaves for the title. This once, if a team was chosen, the hub opens instead.
void leadNewTeamToHub() {
    setScreenFactory([pending = true](Screen screen) mutable {
        const bool toHub = screen == Screen::Title && std::exchange(pending, false) && keys::isContinue.get();
        return createScreen(toHub ? Screen::Manager : screen);
    });
}

void openCampaign() {
    keys::SelectType.set(SelectCampaign);
    keys::isTitleTuto.set(true);

    if (isRewardWaiting(keys::EventType.get())) {
        goTo(Screen::Title);
    } else if (keys::isContinue.get()) {
        goTo(Screen::Manager);
    } else {
        leadNewTeamToHub();
        goTo(Screen::Opening);
    }
}

} // namespace

void launchMode(LaunchMode mode) {
    LogoScene::prepareFirstRun();
    // The intro, which is skipped, would have started it.
    playMusic(MenuMusic);
    if (mode == LaunchMode::Campaign) {
        openCampaign();
    } else {
        openTwoPlayers();
    }
}

} // namespace kickvolt
