// The two guided openings: the first campaign match's lesson, and the two-player mode's roll call.

#include "match/Depths.h"
#include "match/GameScene.h"

namespace kickvolt {
namespace {

constexpr Translated TeamLine{"파란색이 당신의 팀입니다.", "青色があなたのチームです。", "Your team color is blue."};
constexpr Translated DragLine{"당긴후 손을 떼면 화살표 방향으로 날아갑니다.",
                              "引っ張った後、手を離せば矢印方向に飛びます。",
                              "Pull back in the direction you want to shoot a ball and let go."};
constexpr Translated PowerLine{"화살표가 커질수록 멀리 날아갑니다.", "矢印が大きくなるほど遠くに飛びます。",
                               "The longer the arrow, the farther the ball flies."};

/// The first player answers left of this, the second right of it.
constexpr float IntroDivide = 320;

// The distance is measured down from the top of the canvas, so the lines keep to the upper edge on
// screens of different heights.
Shared<Label> addLine(Node& overlay, const Translated& line, float belowTop) {
    return overlay.add(makeText(line.text(), 19), standingOnCanvas({640, canvasTop() - belowTop}, 1));
}

/// It presses, drags to the left and lets go, over and over.
void addHand(Node& overlay) {
    // The hand travels from x 784 to 496, which is 288 to the left in one second. The move back
    // takes a hundredth of a second and so looks like a jump.
    const std::string raised = "tutorial/tuto_touch1.png";
    const std::string pressing = "tutorial/tuto_touch2.png";
    const Vec2 start{784, canvasMiddle() - 88};
    overlay.add(makeSprite(raised), onCanvas(start))
        ->run(act::forever(act::sequence({act::animate({raised, pressing}, 0.25f), act::moveTo(1, {496, start.y}),
                                          act::animate({pressing, raised}, 0.25f), act::moveTo(0.01f, start)})));
}

} // namespace

// The pause button stays hidden until endTuto. For the first three seconds the step is still
// ShowingTeam, so taps do not advance the lesson while the team's markers blink.
void GameScene::startTuto() {
    hud.pauseButton->setVisible(false);
    tutorial.overlay = uiLayer->add(makeLayer(), UiDepth::Tutorial);
    tutorial.overlay->add(makeSprite("tutorial/tutobox.png"), onCanvas({0, canvasTop() - 140}));
    tutorial.teamLine = addLine(*tutorial.overlay, TeamLine, 84);
    tutorial.tapToContinue = tutorial.overlay->add(makeSprite("tutorial/tap2con.png"), onCanvas({872, 8}));
    // Made now but lit by setTuto, when a tap begins to count.
    setLit(*tutorial.tapToContinue, false);

    for (const Shared<Sprite>& marker : home().miniMarkers) marker->run(act::blink(3, 12));
    after(3, [this] { setTuto(); });
}

// Runs twice: the timer moves it from ShowingTeam to AwaitingTap, and onTouchBegan calls it again
// after setting Tapped. In the other steps it does nothing, so a stray call is harmless.
void GameScene::setTuto() {
    if (tutorial.step == TutorialStep::ShowingTeam) {
        tutorial.step = TutorialStep::AwaitingTap;
        setLit(*tutorial.tapToContinue, true);
    } else if (tutorial.step == TutorialStep::Tapped) {
        showDragLesson();
    }
}

// Swaps the team line for the two lines on shooting within the same overlay. Setting the match
// state to hold ends the tutorial state in which onTouchBegan looks for a tap.
void GameScene::showDragLesson() {
    tutorial.step = TutorialStep::ShowingDrag;
    setLit(*tutorial.tapToContinue, false);
    tutorial.teamLine->remove();
    addLine(*tutorial.overlay, DragLine, 66);
    addLine(*tutorial.overlay, PowerLine, 112);
    addHand(*tutorial.overlay);
    matchState = MatchHold;
}

// Stores that the lesson has been given. Removing the overlay takes its lines, box and hand along,
// since they are its children.
void GameScene::endTuto() {
    keys::isTuto.set(true);
    tutorial.step = TutorialStep::Done;
    tutorial.overlay->remove();
    hud.pauseButton->setVisible(true);
}

// Called by timer when a hint has had time to light up. tapIntro answers the Awaiting steps alone,
// so a tap during the fade is ignored. The two tests cannot both hold in one call, because the
// first leads to AwaitingFirst.
void GameScene::setEvent() {
    if (introStep == IntroStep::LightingFirst) introStep = IntroStep::AwaitingFirst;
    if (introStep == IntroStep::LightingSecond) introStep = IntroStep::AwaitingSecond;
}

// The first tap must be left of 320 and the second right of it; a tap at exactly 320 counts for
// neither. The step changes before the timer starts, so a quick second tap cannot start it twice.
void GameScene::tapIntro(Vec2 location) {
    if (introStep == IntroStep::AwaitingFirst && location.x < IntroDivide) {
        introStep = IntroStep::LightingSecond;
        home().areaHint->run(act::fadeOut(0.5f));
        away().areaHint->run(act::fadeIn(0.5f));
        after(0.5f, [this] { setEvent(); });
    } else if (introStep == IntroStep::AwaitingSecond && location.x > IntroDivide) {
        introStep = IntroStep::Done;
        away().areaHint->run(act::fadeOut(0.5f));
        // The match is held for the second that passes before the kickoff effect.
        matchState = MatchHold;
        after(1, [this] { KickoffEffect(); });
    }
}

} // namespace kickvolt
