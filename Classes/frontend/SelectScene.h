#pragma once

#include "engine/ScrollView.h"
#include "frontend/ArrowTable.h"
#include "widgets/ScrollMenu.h"
#include "widgets/ShopScreen.h"
#include "widgets/TeamCard.h"

namespace kickvolt {

/// Team selection: the 64 teams as cards on one strip, a page for each tier.
/// A choice starts a campaign, or sets up an exhibition.
class SelectScene : public ShopScreen {
public:
    static Shared<Scene> createScene();
    SelectScene();

    /// Teams below this row cost nothing.
    static constexpr int FreeTeams = 6;

    void onBackKey() override;

    void selectTeam(int team);
    /// Buys the team unless it is owned. False if the player cannot afford it.
    static bool CheckPrice(int team);

    /// Explains why a team is out of reach in an exhibition.
    void noSelect();
    void ClosePop();

private:
    static void LoadData();
    void createScroll();
    void createUI();
    void createTierArrows();
    void createScrollUI(int team);
    void changeTier(int step);
    void trackTier();
    void showNotice(bool isOpen);

    MatchMode selectType = keys::SelectType.get();
    int tierPage = 1;
    bool teamChosen = false;
    bool noticeOpen = false;
    std::array<ShownHair, TeamCount> previewHair;

    Shared<Layer> uiLayer = add(makeLayer(), 1);
    Shared<Layer> popupLayer = add(makeLayer(), 2);
    Shared<Layer> cardLayer = makeLayer();
    Shared<ScrollView> scrollView;
    Shared<ScrollMenu> teamMenu;
    Shared<Menu> arrowMenu;
    Shared<ArrowTable> tierTable;
};

} // namespace kickvolt
