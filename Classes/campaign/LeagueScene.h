#pragma once

#include "widgets/ScrollMenu.h"
#include "widgets/ShopScreen.h"

#include <string>

namespace kickvolt {

/// How far `wins` wins take a team in a league that it has not won: "2nd" for the final, before that the
/// number of teams left, and "-" without a win.
std::string stageReached(int league, int wins);

/// League selection: the nine leagues as cards on one strip. A choice starts that league.
class LeagueScene : public ShopScreen {
public:
    static Shared<Scene> createScene();
    LeagueScene();

    void onBackKey() override { doBack(); }

    /// Only the first choice counts.
    void setLeague(int league);

private:
    void createScroll();
    void createUI();
    void createScrollUI(int league);
    static void doBack();

    bool leagueChosen = false;
    Shared<Layer> uiLayer = add(makeLayer(), 2);
    Shared<ScrollMenu> scrollMenu;
};

} // namespace kickvolt
