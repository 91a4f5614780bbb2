#pragma once

#include "foundation/Kinds.h"
#include "match/SceneParts.h"
#include "match/Weather.h"
#include "match/rules/Clock.h"
#include "match/rules/Flight.h"
#include "match/rules/Pitch.h"
#include "match/rules/Steering.h"
#include "match/rules/Tactics.h"
#include "widgets/Layout.h"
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
    bool isLevel() const { return sides[TeamHome].score == sides[TeamAway].score; }
    /// The visitors, unless the home side is ahead.
    PlayerTeam leader() const { return sides[TeamHome].score > sides[TeamAway].score ? TeamHome : TeamAway; }
    bool isTwoPlayer() const { return selectType == Select1PVs2P; }
    bool isHuman(PlayerTeam side) const { return side == TeamHome || isTwoPlayer(); }
    Periods periods() const { return isTwoPlayer() ? Periods::One : Periods::Two; }

    // GameScene.cpp: the order of the set-up, and what each mode does at the start.
    void PlayBGM2();

    // MatchSetup.cpp
    void LoadData();
    void BallSelect();
    void GimikSelect();

    // Stadium.cpp
    void createBG();
    void createBall();
    /// Shows the pictures of `ball.kind`.
    void dressBall();
    void showGoalLines(bool shown);
    void createWeather();
    /// Does nothing for the kinds that have no overlay.
    void moveWeather(const Node& target);
    /// Steps `zoneLevel` round: down for 1, otherwise up.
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

    // Touches.cpp has the input's overrides above.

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
    static void ShowUnityAd();
    static void CanShowAd();

    // Result.cpp
    void GameEnd();
    void doEnd();
    static void LeagueWin();
    static void LeagueLose();
    void LeagueEndEffect();
    void LeagueWinUI();

    // Kicks.cpp
    /// The player on the ball, or the last to touch it.
    Player& kicker();
    void makeKicker(const Player& player);
    LineUp lineUp(PlayerTeam side) const;
    /// A human may aim at once; the computer kicks after a moment, and leaves `trace` in the debug log.
    void giveTurn(PlayerTeam side, float thinkingSeconds, std::string_view trace);
    void EnemyShot();
    /// The kicker's power for a target that lies `dx` along the pitch.
    float setAIPow(float dx);
    /// Plays the kick or the throw, sets everybody running, and launches the ball from where it lies.
    void startKick(Player& player, float direction, float power);
    void ShotBall(float direction, float power);
    /// The two ticks of a flight. In a frame the figures move first, then the ball.
    void startTicks();
    void stopTicks();
    /// For half a second the ball can be neither touched nor called out.
    void suspendPlay();
    void checkDelay();

    // BallTick.cpp
    void BallTick();
    Vec2 ballGround() const { return ball.shadow->position(); }
    float ballImageHeight() const { return ball.sprite->size().height; }
    BallPlace ballPlace() const;
    /// Rests the ball on the ground at a point.
    void placeBall(Vec2 ground);
    void placeBallBeside(const Player& player, Facing side);
    /// Turns him the way of the throw, with the ball held back over his head.
    void holdBallOverhead(Player& thrower, Facing way);
    void spinBall(float secondsPerFrame);
    void stopBallActions();
    void resetBallSize();
    /// Undoes what a flight has left on the ball.
    void retireBall();
    /// Ends fast-forward and slow motion.
    void restoreSpeed();
    void followWithCamera(const Shared<Node>& target);

    // Possession.cpp
    void checkBall();
    void showGauges(bool shown);

    // Goals.cpp
    void checkLines();
    /// Whether the ball hits a post or a crossbar.
    bool checkSideline() const;
    /// Calls an out or counts a goal; gives false while the ball is in.
    bool checkOutline();
    void DelayState();
    enum Wipe { ShortWipe = 1, LongWipe };
    void DelayScene(Wipe kind);

    // Periods.cpp
    void checkTime();
    /// Ends a match that one side leads. So many of each side's players take their poses.
    void decideMatch(int posingPerSide);

    // Restarts.cpp
    void resetPosition();
    void setDrawingPosition();
    void setGKPosition();
    void setCKPosition();
    static constexpr int Nobody = playersPerSide + 1;
    /// Sends all players to their base spots, but for one index of each side.
    void setDefaultPosition(int homeExcluded, int awayExcluded);
    void setWinPosition();
    /// Puts a figure on its feet at a point, whatever it was doing.
    static void standAt(Player& figure, Vec2 foot);
    /// A player's place in his formation, in this half.
    Vec2 baseSpot(const Player& player) const;

    // Movement.cpp
    void MoveTick();
    void switchPlayers(AniState from, AniState to);
    void stopRunners();
    void step(Player& figure, Vec2 target, Gait gait) const;
    static void walkTo(Player& figure, Vec2 foot);
    static void faceToward(Player& figure, float x);
    void raiseDust(const Player& runner);

    // Bystanders.cpp: the referee and the intruders.
    void moveBystanders();
    void startBystanders(bool evenFallenDogs);
    void stopBystanders();
    /// Sends the referee near a point, and from then on after the ball.
    void setRFPoint(Vec2 point);
    /// Puts a drunkard or a cyclist at the start of a new crossing.
    void startCrossing(Player& intruder);
    void setCyclePoint(int index, Vec2 from, int direction);
    void setDrunkPoint(int index, Vec2 from, int direction);

    // Collisions.cpp
    void checkCrash();
    void showHit(const Player& victim, float sourceX);
    /// The hit and its direction must be recorded first.
    void fell(Player& victim);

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
    int kicks = 0;                   ///< Of both sides, so far.
    int kickerIndex = 0;
    End lastTouchEnd = End::Left;
    float launchElevation = NeutralElevation;
    bool possessionGained = false; ///< From a catch or a trap until the next launch.
    bool ballInPlay = true;        ///< Contacts, rebounds and outs are tested.
    int zoneLevel = UsualZoneLevel;
    Vec2 outPoint;
    BallFlight flight;
    MatchClock clock;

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

private:
    // The steps of the operations above, in the order of their files.

    void startMusic();
    void openMatch();

    void createSquad(PlayerTeam team);
    void createIntruders();
    void placeFirstKicker();
    void scatterWastebaskets();
    void dyeSquads();

    void animateFigures();
    void watchWinners();

    void createScoreBar();
    void createMiniMap();
    void createHints();
    void createTouchAreas();

    void armAim(Vec2 location);
    void showWrongArea(Vec2 location);
    void skipCelebration();

    void dragAim(Vec2 drag);
    void raiseArrows();
    void pointArrows(Vec2 drag);
    /// The first move puts the ball at one side of the kicker. Dragging to the other side offers to cancel.
    void keepToSide(std::optional<Facing> side);
    void releaseAim();
    void removeArrows();
    /// Also forgets the finger, so that only a new touch aims again.
    void abandonAim();

    void showDragLesson();
    void endTuto();
    void tapIntro(Vec2 location);

    void showPausePopup();
    void leaveWithMenuMusic(Screen next);
    void strikeResultPoses(PlayerTeam winner);
};

} // namespace kickvolt
