#pragma once

#include "campaign/BracketTable.h"
#include "engine/Sprite.h"
#include "widgets/ShopScreen.h"

namespace kickvolt {

/// The bracket of the league in progress, shown before each of its matches. A touch on a team shows its card.
/// If the save file holds no sound bracket, the screen gives way to league selection.
class MatchScene : public ShopScreen {
public:
    static Shared<Scene> createScene();
    MatchScene();

    void onBackKey() override { doBack(); }
    Claim onTouchBegan(const Touch& touch) override;

    void doBack();
    void doNext();

private:
    struct TeamBox {
        TableEntry entry;
        Shared<Sprite> sprite;
    };

    bool canOpenShop() const override { return !leaving; }

    void createUI(const BracketTable& table);
    void createScroll();
    void createTable(const BracketTable& table);
    void setInfo(const TeamBox& box);
    /// False if the screen is leaving already.
    bool beginLeaving();

    bool leaving = false;
    Entrant nextEnemy;
    std::vector<TeamBox> teamBoxes;

    Shared<Layer> uiLayer = add(makeLayer(), 2);
    Shared<Layer> popupLayer = add(makeLayer(), 4);
    /// On stage only for the wide frame.
    Shared<Layer> scrollContainer = makeLayer();
};

} // namespace kickvolt
