/*
 * Checks which touches a scroll menu passes on to the button inside it.
 */
#include "widgets/ScrollMenu.h"
#include "support/TestGame.h"
#include "widgets/Layout.h"

namespace kickvolt {
namespace {

TEST_F(GameTest, AScrollMenuTakesOnlyShortTouchesInsideItsWindow) {
    int taps = 0;
    const auto wholeCanvas = placed(makeButton({"ui/blackbg.png"}, [&] { ++taps; }), midCanvas());
    scene().add(ScrollMenu::create({0, 0}, {600, 400}, wholeCanvas), {.at = {0, 0}});

    // Up to 20 of movement on each axis is still a tap, but 20.5 or 21 is not. The corner (600,
    // 400) belongs to the window, while a touch that begins at 601 fails even though it ends
    // inside.
    const struct {
        Vec2 from;
        Vec2 to;
        int taps;
    } cases[]{
        {{300, 300}, {320, 320}, 1}, {{300, 300}, {279.5f, 300}, 0}, {{300, 300}, {300, 279}, 0},
        {{600, 400}, {600, 400}, 1}, {{601, 300}, {599, 300}, 0},
    };
    for (const auto& touch : cases) {
        taps = 0;
        driver.drag(touch.from, touch.to);
        EXPECT_EQ(taps, touch.taps) << touch.to.x << ", " << touch.to.y;
    }
}

} // namespace
} // namespace kickvolt
