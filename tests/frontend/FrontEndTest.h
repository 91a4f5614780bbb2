#pragma once

#include "foundation/DataManager.h"
#include "frontend/LogoScene.h"
#include "frontend/TeamRecords.h"
#include "support/TestGame.h"

#include <algorithm>

namespace kickvolt {

/// A player who is past the first run, with team 0 as the campaign's and the registered team.
class FrontEndTest : public GameTest {
protected:
    FrontEndTest() {
        LogoScene::prepareFirstRun();
        keys::isTitleTuto.set(true);
        keys::isTuto.set(true);
        startCampaignWith(0, {});
        registerCampaignTeam();
    }

    bool shows(std::string_view text) const {
        const std::vector<std::string> shown = texts();
        return std::ranges::find(shown, text) != shown.end();
    }
};

} // namespace kickvolt
