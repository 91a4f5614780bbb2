#pragma once

#include "foundation/Prelude.h"

#include <array>

namespace kickvolt {

enum Board : int {
    CampaignBoard, ///< See `campaignScore`.
    PVPTeamBoard,  ///< The registered team's packed team number.
    StatSumBoard,  ///< The campaign team's three stats together.
    PVPKitBoard,   ///< The registered team's packed kit number.
};

/// In decimal, the league's number from 1 and then the wins in it.
constexpr int campaignScore(int league, int wins) {
    return (league + 1) * 10 + wins;
}

constexpr int leagueOfScore(int score) {
    return score / 10 - 1;
}

// Achievements come in runs: one for each of `AchievementYears`, each league and each of `AchievementWins`.
inline constexpr int FirstYearAchievement = 0;
inline constexpr int FirstLeagueAchievement = 3;
inline constexpr int EndingAchievement = 12;
inline constexpr int FirstPVPAchievement = 13;
inline constexpr int AchievementCount = 17;
inline constexpr std::array AchievementYears{1, 3, 10};
inline constexpr std::array AchievementWins{5, 30, 50, 100};

/// For every title, also of a league that was won before.
constexpr int leagueAchievement(int league) {
    return FirstLeagueAchievement + league;
}

/// The game's requests to the activity. None waits for an answer, and one that the activity lacks is skipped.
class GameSharing {
public:
    static GameSharing& getInstance();

    int localPlayerScore = -1;
    bool requestIsBeingProcessed = false;
    Callback requestCallback;
    Callback errorHandler;
    bool bIsGPGAvailable = true;
    bool wasGPGAvailableCalled = false;

    /// The activity needs no setting up.
    static void initGameSharing() {}
    /// Whether there are boards and achievements.
    static bool IsGPGAvailable();
    static void ExitGame();

    static void SubmitScore(int score, Board board);
    static void ShowLeaderboards(Board board);
    /// The score arrives in `localPlayerScore`, and then the callback runs.
    static void RequestCurrentScoreFromLeaderboard(Board board, Callback callback);
    static void UnlockAchivement(int id);
    static void ShowAchievementsUI();

    static void SubmitPVPData(double value, Board board);
    static void LoadPVPData(Board board);

    /// Starts the purchase of Vexel pack 1, 2 or 3.
    static void InApp(int pack);
    /// Has the activity settle purchases that were left unfinished.
    static void CheckInApp();

    static void CloudSave();
    static void CloudLoad();
    static void SaveFreeData();
    static void LoadFreeData();

    static void TNKAD();
    /// Asks for an interstitial. If the request gets through, the director is paused until the ad ends.
    static bool AdMob();
    /// Lifts the ad's own pause, and no other.
    static void endAdPause();
    /// The answer arrives in `DataManager::adCanShow`.
    static void CheckRewardedVideo();
    static void StartRewardedVideo();

    static void ShowRate();
    static void ShowPaid();
    static void ShowMoreGames();
    static void ShowSNS();
    static void LoadWebview();
    static void OpenWebview();
    static void ExitWebview();

    static void SetErrorHandler(Callback callback);
    static void ActivateStdErrorHandler();
    static void playGamesErrorHandler();

private:
    bool isPausedForAd = false;
};

} // namespace kickvolt
