#pragma once

#include "frontend/ArrowTable.h"
#include "frontend/PreMatchScene.h"

namespace kickvolt {

/// The screen before every match: both teams, and their formations on a small pitch.
/// Against another player it also runs the exchange that finds the opponent.
class FormationScene : public PreMatchScene {
public:
    static Shared<Scene> createScene();
    FormationScene();

private:
    void LoadData();
    void createUI();
    void setFormation(int step);
    /// Player 2's.
    void setFormation2(int step);
    /// Redraws the small pitch and both names.
    void FormationPosition();
    void showFormationNames();
    void SaveData() const;
    void doNext();

    void CheckPVPTick();
    void ChangeEnemyUI();

    int homeFormation = 0;
    int awayFormation = 0;
    /// How many formations the home side may choose from.
    int formationCount = FormationCount;

    Shared<Layer> uiLayer = add(makeLayer(), 1);
    Shared<Button> startButton;
    Shared<TeamCard> homeTable;
    Shared<Sprite> awayTable;
    Shared<ArrowTable> homeArrows;
    Shared<ArrowTable> awayArrows;
    Shared<Sprite> formationTable;
};

} // namespace kickvolt
