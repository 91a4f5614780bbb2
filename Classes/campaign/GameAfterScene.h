#pragma once

#include "figures/Player.h"
#include "foundation/Keys.h"
#include "widgets/ScreenScene.h"

#include <deque>

namespace kickvolt {

/// The point that the champions run after. It goes clockwise round the pitch from the top right corner.
class LapOfHonour {
public:
    LapOfHonour();

    /// One frame's step.
    void advance();
    /// In world units.
    Vec2 position() const { return walkPoint; }

private:
    Vec2 walkPoint;
    int walkDirection = 0; ///< The leg that it is on.
};

/// The end of a league, in the stadium of its last match: a lap of honour after a title, or else one
/// player in despair. OK leads on to the hub, or to the story that ends the campaign.
class GameAfterScene : public ScreenScene {
public:
    static Shared<Scene> createScene();
    GameAfterScene();

    /// Acts once.
    void doEnd();

private:
    void createPlayer();
    Player& addFigure(PlayerType role, Vec2 foot);
    void aimCamera();
    void AniTick();
    void runLap(Player& runner);

    void createWinUI();
    void LeagueWinUI();
    void createLoseUI();
    void LeagueLoseUI();
    void addOkButton();

    bool isTitle = keys::LeagueResult.get() == ResultWin;
    int league = keys::selectLeague.get();
    bool endPressed = false;
    LapOfHonour lap;
    /// By squad slot.
    std::deque<Player> players;

    Shared<Layer> fieldLayer = add(makeLayer());
    Shared<Layer> uiLayer = add(makeLayer(), 1);
};

} // namespace kickvolt
