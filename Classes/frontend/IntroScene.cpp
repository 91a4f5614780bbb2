/*
 * Plays a looping picture of three runners chasing a ball through a scrolling landscape, until a
 * tap leads to the title. Engine actions move the first copy of each strip, turn the ball and
 * blink the prompt. AniTick does the rest: it advances one shared counter, places the second
 * copies, and gives each runner his picture and his next position.
 */
#include "frontend/IntroScene.h"

#include "engine/Random.h"
#include "foundation/GameSharing.h"
#include "foundation/Sounds.h"
#include "widgets/Layout.h"

namespace kickvolt {

namespace {

constexpr float StripWidth = 1280;
constexpr float Middle = 640;

constexpr int RunFrames = 6;
constexpr int TicksPerFrame = 8;
/// Divided by a runner's speed, the ticks that he spends on one picture.
constexpr int FramePeriod = 40;
/// Every runner is back on his first picture after this many, so the counter can wrap.
constexpr int TickCycle = FramePeriod * RunFrames;

// In pixels per tick while catching up. Each speed must divide FramePeriod without remainder: 40 /
// 8, 40 / 4 and 40 / 2 give 5, 10 and 20.
constexpr int Sprint = 8;
constexpr int Run = 4;
constexpr int Trot = 2;
// Runner::move tests the next two marks for equality, so steps must land on them exactly: 876 + 25
// * 8 = 1076, and 1076 + 20 * 4 = 1156.
constexpr int SprintFromX = 876;
constexpr int RunFromX = 1076;
constexpr int TrotFromX = 1156;

float groundY() {
    return canvasMiddle() - 204;
}

} // namespace

Shared<Scene> IntroScene::createScene() {
    return std::make_shared<IntroScene>();
}

IntroScene::IntroScene() {
    // The restart after a cloud load comes here with the tune playing, and the loaded settings may forbid it.
    stopMusic();
    playMusic(MenuMusic);
    createBG();
    GameSharing::initGameSharing();
    schedule(&IntroScene::AniTick);
}

void IntroScene::createBG() {
    const float middle = canvasMiddle();
    add(makeMenu({placed(makeButton({"title/tt_bg.png"}, doTitle), midCanvas())}));
    createLandscape();

    add(makeSprite("title/tt_ball.png"), {.at = {Middle, middle - 20}, .scale = UiScale, .z = 4})
        ->run(act::forever(act::rotateBy(4, 360)));
    add(localSprite("free/ftt_title.png"), standingOnCanvas({Middle, middle - 230}, 5));
    add(makeSprite("title/ttch1_1.png"), standingOnCanvas({Middle, middle + 164}, 6))
        ->run(act::forever(act::animate(numberedImages("title/ttch1_%d.png", RunFrames), 0.1f)));
    for (Runner& runner : runners) {
        runner.sprite = add(makeSprite(), standingOnCanvas({runner.startX, groundY()}, 2));
        // The counter is 0 here, which passes the test in animate at any speed, so every runner
        // starts with a picture.
        runner.animate(tickCounter);
    }
    add(makeSprite("title/tap2s.png"), standingOnCanvas({Middle, middle - 324}, 6))
        ->run(act::forever(act::blink(1, 4)));
}

void IntroScene::createLandscape() {
    for (int z = 1; Strip & strip : strips) {
        strip.first = add(makeSprite(strip.image), onCanvas({0, groundY()}, z));
        // `z++` sits in the second copy, so both copies share a depth and the next strip goes one
        // higher.
        strip.second = add(makeSprite(strip.image), onCanvas({StripWidth, groundY()}, z++));
        scroll(strip);
    }
}

void IntroScene::scroll(const Strip& strip) {
    strip.first->setPosition({0, groundY()});
    // After one full width the second copy stands where the first began, so the jump back to 0
    // does not show. The ground takes 4 seconds for 1280 pixels, the clouds 64. The callback keeps
    // a reference to the strip, which must stay in the scene's own array.
    strip.first->run(
        act::sequence({act::moveBy(strip.seconds, {-StripWidth, 0}), act::call([this, &strip] { scroll(strip); })}));
}

void IntroScene::AniTick() {
    tickCounter = (tickCounter + TicksPerFrame) % TickCycle;
    // The second copy is placed from the first, not moved by its own action, so no gap can open
    // between them.
    for (const Strip& strip : strips) strip.second->setPosition(strip.first->position() + Vec2{StripWidth, 0});
    for (Runner& runner : runners) {
        runner.animate(tickCounter);
        runner.move();
    }
}

void IntroScene::Runner::animate(int tickCounter) const {
    const int step = FramePeriod / speed;
    if (tickCounter % step != 0) return;
    // At speed 8 the step is 5, so a counter of 40 gives 40 / 5 % 6 + 1, which is picture 3.
    sprite->setImage(format("title/ttch%d_%d.png", number, tickCounter / step % RunFrames + 1));
}

void IntroScene::Runner::move() {
    // Dropping back takes half the speed: a runner at speed 2 loses one pixel per tick.
    const int x = static_cast<int>(sprite->position().x) + (sprinting ? speed : -speed / 2);
    sprite->setPosition({static_cast<float>(x), groundY()});

    if (!sprinting) {
        if (x > SprintFromX) return;
        sprinting = true;
        speed = Sprint;
        // Doubling makes the mark even, from 1160 to 1240. Steps of 2 from 1156 therefore always
        // meet it, and the random part keeps the runners from turning together each time.
        turnX = 2 * (600 + randomInt(-20, 20));
    } else if (x == RunFromX) {
        speed = Run;
    } else if (x == TrotFromX) {
        speed = Trot;
    } else if (x == turnX) {
        sprinting = false;
    }
}

void IntroScene::doTitle() {
    goTo(Screen::Title, 1);
}

} // namespace kickvolt
