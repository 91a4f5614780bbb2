#pragma once

#include "match/SceneParts.h"
#include "match/Weather.h"
#include "match/rules/Pitch.h"
#include "widgets/ScreenScene.h"

namespace kickvolt {

/// One match, from the kick-off to the result panel, in any of the four modes.
///
/// The operations are spread over source files by topic, named at each group below. No other screen
/// sees this class; its members are open for the script driver and the tests.
class GameScene : public ScreenScene {
public:
    GameScene();
    static Shared<Scene> createScene();

    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;
    void onBackKey() override;

    Side& home() { return sides[TeamHome]; }
    Side& away() { return sides[TeamAway]; }
    bool isTwoPlayer() const { return selectType == Select1PVs2P; }

    // GameScene.cpp: the order of the set-up, and what each mode does at the start.
    void PlayBGM2();

    // MatchSetup.cpp
    void LoadData();
    void BallSelect(int league);
    void GimikSelect(int league);

    // Stadium.cpp
    void createBG();
    void createBall();
    /// Shows the pictures of `ball.kind`.
    void dressBall();
    void showGoalLines(bool shown);
    void createWeather();
    /// Does nothing for the kinds that have no overlay.
    void moveWeather(const Node& target);
    void ChangeBG(int direction);

    // Squads.cpp
    void createPlayer();

    // AnimationTick.cpp
    void AniTick();

    // Hud.cpp
    void createUI();
    void setminiMap();
    /// Writes the score and places the names, the side that defends the left goal first.
    void showScore();

    // Aiming.cpp
    void ArrowAniTick();
    /// Takes the arrows and the aiming hints away.
    void clearAim();

    // Tutorial.cpp
    void startTuto();
    void setTuto();
    void setEvent();

    // Pause.cpp
    void createPause();
    void closePop();
    void createAban();
    void doAban();

    // Effects.cpp
    void GoalEffect();
    enum PeriodBanner { HalfTimeBanner = 1, ExtraTimeBanner };
    void HalftimeEffect(PeriodBanner kind);
    void KickoffEffect();
    void GamesetEffect();
    void HitEffect(Vec2 point, int depth);
    void HitEffect2(const Player& figure);
    void DeleteUI(Node& node);
    void DeleteBG(Node& node);

    // BreakScreen.cpp
    void LoadingAni();
    void closeBreakScreen();
    void ShowUnityAd();
    void CanShowAd();

    // Result.cpp
    void GameEnd();
    void doEnd();
    void LeagueWin();
    void LeagueLose();
    void LeagueEndEffect();
    void LeagueWinUI();

    // The simulation.
    void ShotBall(float direction, float power);
    void BallTick();
    void resetPosition();
    void setRFPoint(Vec2 point);
    Player& kicker();
    void startKick(Player& player, float direction, float power);
    /// Rests the ball on the ground at a point.
    void placeBall(Vec2 ground);
    void placeBallBeside(const Player& player, Facing side);
    void holdBallOverhead(Player& thrower, Facing side);
    void stopBystanders();
    void showGauges(bool shown);
    void restoreSpeed();
    void followWithCamera(const Shared<Node>& target);
    void startCrossing(Player& intruder);

    const Size visibleSize;
    const MatchMode selectType;
    const Shared<Layer> fieldLayer;   ///< The world, which the camera scrolls.
    const Shared<Layer> weatherLayer; ///< Fixed to the screen, as is the UI.
    const Shared<Layer> uiLayer;
    Shared<Node> cameraTarget;

    MatchState matchState = MatchIdle;
    MatchState savedState = MatchIdle; ///< What the pause interrupted.
    RestartKind restartKind = OutNone;
    Half half = Half::First;
    float simSpeed = NormalSpeed;
    bool controlEnabled = true;
    bool popupOpen = false;
    bool goalDelaySkipped = false;
    bool homeScored = false;

    PlayerTeam turnOwner = TeamHome; ///< Which human is to aim, in the two-player mode.
    int kickerIndex = 0;
    End lastTouchEnd = End::Left;
    float launchElevation = 45;
    int zoneLevel = 3;

    std::array<Side, 2> sides;
    std::optional<Player> referee;
    Vec2 refereeTarget;
    Intruders intruders;

    Stadium stadium;
    Ball ball;
    Aim aim;
    Weather weather;
    Hud hud;
    Overlays overlays;
    Tutorial tutorial;
    IntroStep introStep = IntroStep::LightingFirst;
};

} // namespace kickvolt
