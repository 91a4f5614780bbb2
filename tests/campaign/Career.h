#pragma once

#include "desktop/Folders.h"
#include "support/TestGame.h"

#include <optional>

namespace kickvolt {

/// A player who takes a campaign through its screens by taps, on a real save file, and keeps his own
/// account of what he is owed. Every step checks the game's books against it.
class Career {
public:
    Career();

    TestGame* operator->() { return &*game; }

    /// Closes the game where it stands, and launches the campaign again.
    void reopen();

    /// Taps through the running dialogue.
    void hearDialogue();
    /// From the hub to the first screen of a league.
    void enterLeague(int league);
    /// From the bracket or the formation screen to the kick-off. The opponent must be the one that was shown.
    void kickOff();
    /// Plays to the result panel. Gives whether the match was won. The goals of a head start earn no gold.
    bool playToResult(int headStart = 0);
    /// And leaves the panel.
    bool playMatch(int headStart = 0);
    void abandonMatch();
    /// From the hub to the end of the league. Gives whether it was won.
    bool playLeague(int league);
    void leaveStadium();
    /// Declines to register the team on the title screen, which brings up the reward.
    void collectReward();

    /// Every achievement that was requested, in the order of its first request.
    std::vector<int> achievements() const;
    void checkBooks() const;

    int gold = 0;
    int wins = 0;
    int losses = 0;

private:
    TemporaryFolder saves;
    std::optional<TestGame> game;
    std::vector<int> earlierAchievements;
};

} // namespace kickvolt
