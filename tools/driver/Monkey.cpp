/*
 * Plays the game with random input, drawing each choice from the driver's dice, so that a seed
 * repeats the same run. playAtRandom calls actAtRandom for each input, which picks one of the
 * Habits by weight.
 */
#include "driver/Monkey.h"

#include "driver/Driver.h"
#include "driver/Stage.h"

#include <array>

namespace kickvolt {
namespace {

Vec2 anywhere(Driver& driver) {
    // Gives whole coordinates from 0 to side - 1, so the point stays on the canvas.
    const auto along = [&](float side) { return static_cast<float>(driver.roll(static_cast<std::size_t>(side))); };
    return {along(canvasSize().width), along(canvasSize().height)};
}

void tapAnywhere(Driver& driver) {
    driver.tap(anywhere(driver));
    if (!input().focus()) return;
    // Besides plain names there are multi-byte letters, printf directives, and bytes that never
    // occur in valid UTF-8.
    constexpr std::array Names{"Ann", "번개 축구단", "かみなり蹴球団", "%s%n%d", "\xff\xc0 far too long a name"};
    driver.type(Names[driver.roll(Names.size())]);
}

void tapButton(Driver& driver) {
    const std::vector<ButtonOnScreen> buttons = buttonsOnScreen();
    if (buttons.empty()) return tapAnywhere(driver);
    driver.tap(buttons[driver.roll(buttons.size())].centre);
}

void dragAnywhere(Driver& driver) {
    // Drawn in a statement of its own, because the order of a call's arguments is open and a
    // replay needs the same one.
    const Vec2 from = anywhere(driver);
    driver.drag(from, anywhere(driver));
}

void waitAWhile(Driver& driver) {
    driver.wait(1 + driver.roll(std::size_t{2} * FramesPerSecond));
}

/// The next input finds a finger already down.
void holdOn(Driver& driver) {
    driver.press(anywhere(driver));
    driver.move(anywhere(driver));
}

struct Habit {
    int percent;
    void (*act)(Driver&);
};

// The percentages must add up to 100, or some rolls would do nothing. A roll of 50 leaves 8 after
// the first entry and -4 after the second, so it taps anywhere.
constexpr std::array<Habit, 7> Habits{{
    {42, tapButton},
    {12, tapAnywhere},
    {20, dragAnywhere},
    {17, waitAWhile},
    {2, holdOn},
    {5, [](Driver& driver) { driver.back(); }},
    {2, leaveAndReturn},
}};

void actOnce(Driver& driver) {
    int roll = driver.roll(100);
    for (const Habit& habit : Habits) {
        roll -= habit.percent;
        if (roll < 0) return habit.act(driver);
    }
}

} // namespace

void leaveAndReturn(Driver& driver) {
    driver.background();
    driver.foreground();
}

void actAtRandom(Driver& driver) {
    actOnce(driver);
    // Withdraws any request to quit that the input caused, before the next one is made.
    director().cancelQuit();
}

void playAtRandom(Driver& driver, int inputs) {
    driver.game.enterForeground();
    for (int i = 0; i < inputs; ++i) actAtRandom(driver);
    // The last input may have been holdOn, which leaves the finger down.
    input().cancel();
}

} // namespace kickvolt
