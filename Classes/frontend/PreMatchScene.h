#pragma once

#include "foundation/Language.h"
#include "widgets/ScreenScene.h"
#include "widgets/TeamCard.h"

namespace kickvolt {

/// What the formation screen and the versus screen share: the two teams of the coming match, and its stakes.
class PreMatchScene : public ScreenScene {
public:
    void onBackKey() override { doBack(); }

protected:
    /// Fills `home`, `away` and the two team rows. An opponent from the exchange is left empty.
    void loadTeams();
    /// Sets `stage` and stores the prize, in which each tier of a campaign opponent counts.
    void setMatchType(int opponentTier);

    /// The mode's banner; in the campaign it bears the stage's name.
    Shared<Sprite> makeBanner(Language stageLanguage) const;
    /// The opponent's card, or the one that shows while an opponent is being sought.
    Shared<Sprite> makeAwayCard() const;

    void doBack();
    /// Only the first call has an effect.
    void leaveFor(Screen screen);

    const MatchMode selectType = keys::SelectType.get();
    TeamPortrait home;
    TeamPortrait away;
    /// Rows of the team tables, where a side is a built-in team.
    int homeTeamType = 0;
    int awayTeamType = 0;
    int stage = 0;
    bool leaving = false;
};

} // namespace kickvolt
