/*
 * Draws small scenes and compares single pixels of the result, with the same tests run on each
 * back end. A test calls open first, which sets up the window if there is one, the engine and a
 * coloured ground; it then adds nodes to the ground, calls draw to fill the picture, and asks
 * shows about pixels. Positions of nodes are in canvas units, while shows takes output pixels, and
 * the two differ when the output is not 1280 x 720.
 */
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Sprite.h"
#include "engine/Store.h"
#include "engine/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace engine {
namespace {

constexpr Color Red{255, 0, 0};
constexpr Color Green{0, 255, 0};
constexpr Color Blue{0, 0, 255};
// Differs from black, so letterbox bars can be told from the canvas, and has three unequal
// channels, so a swap of channels would show.
constexpr Color Ground{40, 80, 120};

/// Without an SDL video driver, the picture is drawn in memory.
struct BackEnd {
    const char* videoDriver;
    const char* renderDriver;
};

// GoogleTest finds this function by its parameter's type and uses it to print the back end.
void PrintTo(const BackEnd& backEnd, std::ostream* out) {
    *out << backEnd.renderDriver;
}

/// The same pictures, read back from each thing that can draw them.
class DrawingTest : public testing::TestWithParam<BackEnd> {
protected:
    /// Shows a canvas of 1280 x 720 on that many pixels.
    void open(Size pixels) {
        output = pixels;
        if (GetParam().videoDriver) {
            // SDL reads these when the window is opened, so they have to be set first.
            setenv("SDL_VIDEODRIVER", GetParam().videoDriver, 1);
            setenv("SDL_RENDER_DRIVER", GetParam().renderDriver, 1);
            window.emplace(WindowSettings{.title = "Test", .size = pixels, .format = {8, 8, 8, 8, 24, 8}});
        }
        host.emplace(EngineSettings{KICKVOLT_ASSETS}, std::make_unique<Store>());
        director().fitCanvas({1280, 720}, 1280, 720, 720);
        director().replaceScene(std::make_shared<Scene>());
        host->runFrame();
        ground = director().scene()->add(std::make_shared<ColorLayer>(Ground));
    }

    /// Red and green over blue and half-transparent white, inside a transparent margin, 160 units square.
    Shared<Sprite> addTile(Vec2 centre) {
        auto sprite = ground->add(makeSprite(), {.at = centre, .scale = 20});
        sprite->setTexture(std::make_shared<Texture>(Size{8, 8}, Filter::Nearest, [] {
            // All bytes start at zero, which leaves the margin transparent; only the four texels
            // in the middle get a colour.
            Bitmap tile{8, 8, std::vector<std::uint8_t>(std::size_t{8} * 8 * 4)};
            // Rows count from the top here and a texel takes four bytes, so copying eight bytes
            // fills two neighbours.
            const auto at = [&](int x, int y) { return tile.pixels.begin() + std::ptrdiff_t{4} * (y * 8 + x); };
            std::ranges::copy(std::array{255, 0, 0, 255, 0, 255, 0, 255}, at(3, 3));
            // The second texel is white at half alpha with its colour already multiplied by that
            // alpha, hence 128 in all four channels.
            std::ranges::copy(std::array{0, 0, 255, 255, 128, 128, 128, 128}, at(3, 4));
            return tile;
        }));
        return sprite;
    }

    void draw() {
        if (window) {
            picture = window->capture();
        } else {
            SoftwareRenderer renderer(output);
            director().draw(renderer);
            picture = renderer.picture();
        }
    }

    /// Rows count from the bottom, as the canvas's do.
    testing::AssertionResult shows(int x, int y, Color expected) const {
        // The stored rows run from the top, so y = 0 is the last one. A pixel beyond the end of
        // the buffer throws instead of reading past it.
        const std::uint8_t* pixel = &picture.pixels.at(std::size_t{4} * ((picture.height - 1 - y) * picture.width + x));
        // Back ends may round blended colours differently, so each channel may be off by 2.
        const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
        if (near(pixel[0], expected.r) && near(pixel[1], expected.g) && near(pixel[2], expected.b))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << x << ',' << y << ": " << +pixel[0] << ' ' << +pixel[1] << ' ' << +pixel[2];
    }

    Size output;
    // Members are destroyed in reverse order: the ground is let go first, then the engine, and the
    // window last.
    std::optional<Window> window;
    std::optional<Engine> host;
    Shared<Node> ground;
    Bitmap picture;
};

// A texel covers 20 units, so in the tile centred at 100 red spans 80 to 99 across and 100 to 119
// up. Mirroring brings red to the right half; a turn of 90 is clockwise, taking red to the upper
// right and blue to the upper left.
TEST_P(DrawingTest, PlacesMirrorsAndTurnsAPicture) {
    open({1280, 720});
    addTile({100, 100});
    addTile({300, 100})->setFlippedX(true);
    addTile({500, 100})->setRotation(90);
    draw();
    EXPECT_TRUE(shows(80, 119, Red));
    EXPECT_TRUE(shows(79, 119, Ground));
    EXPECT_TRUE(shows(80, 120, Ground));
    EXPECT_TRUE(shows(100, 100, Green));
    EXPECT_TRUE(shows(99, 99, Blue));
    EXPECT_TRUE(shows(310, 110, Red));
    EXPECT_TRUE(shows(510, 110, Red));
    EXPECT_TRUE(shows(490, 110, Blue));
}

// Over the ground's red of 40, half-transparent white gives 128 + 40 * 127/255, about 148, and
// additive blending gives 128 + 40 = 168. Opacity 51 is a fifth: red becomes 51 + 32 = 83. The
// tint multiplies, so pure red keeps only the tint's 128.
TEST_P(DrawingTest, BlendsByAlphaTintAndOpacity) {
    open({1280, 720});
    addTile({100, 100});
    addTile({300, 100})->setTint({128, 0, 255});
    addTile({500, 100})->setOpacity(51);
    addTile({700, 100})->setBlend(Blend::Additive);
    ground->add(std::make_shared<ColorLayer>(White, 51), {.at = {0, 400}});
    draw();
    EXPECT_TRUE(shows(110, 90, {148, 168, 188}));
    EXPECT_TRUE(shows(290, 110, {128, 0, 0}));
    EXPECT_TRUE(shows(490, 110, {83, 64, 96}));
    EXPECT_TRUE(shows(710, 90, {168, 208, 248}));
    EXPECT_TRUE(shows(600, 500, {83, 115, 147}));
}

// The bar is 400 units high around y = 300, so it spans 100 to 500, and 25 percent of it ends at
// 200.
TEST_P(DrawingTest, AGaugeShowsItsShareFromTheBottomUp) {
    open({1280, 720});
    const auto gauge = ground->add(std::make_shared<ProgressBar>(""), {.at = {200, 300}, .scale = 100});
    gauge->setTexture(std::make_shared<Texture>(Size{1, 4}, Filter::Nearest, [] {
        Bitmap red{1, 4, {}};
        for (int row = 0; row < 4; ++row) red.pixels.insert(red.pixels.end(), {255, 0, 0, 255});
        return red;
    }));
    gauge->setPercent(25);
    draw();
    EXPECT_TRUE(shows(200, 101, Red));
    EXPECT_TRUE(shows(200, 198, Red));
    EXPECT_TRUE(shows(200, 201, Ground));
    EXPECT_TRUE(shows(200, 498, Ground));
}

// The canvas fits at half size, 640 x 360, which leaves bars of 80 pixels on both sides. The
// scroll view then spans 130 to 229 across and 50 to 99 up. The green layer starts at 680 and runs
// past the canvas, but must stop at the bar.
TEST_P(DrawingTest, ClipsToScrollViewsAndLetterboxes) {
    open({800, 360});
    auto wide = std::make_shared<ColorLayer>(Red);
    ground->add(std::make_shared<ScrollView>(Size{200, 100}, wide), {.at = {100, 100}});
    ground->add(std::make_shared<ColorLayer>(Green), {.at = {1200, 0}});
    draw();
    EXPECT_TRUE(shows(79, 200, Black));
    EXPECT_TRUE(shows(80, 200, Ground));
    EXPECT_TRUE(shows(229, 99, Red));
    EXPECT_TRUE(shows(230, 99, Ground));
    EXPECT_TRUE(shows(229, 100, Ground));
    EXPECT_TRUE(shows(719, 200, Green));
    EXPECT_TRUE(shows(720, 200, Black));
}

TEST_P(DrawingTest, AHiddenNodeAndItsChildrenDrawNothing) {
    open({1280, 720});
    const auto hidden = ground->add(std::make_shared<ColorLayer>(Red), {.at = {100, 100}});
    hidden->setSize({200, 200});
    hidden->add(std::make_shared<ColorLayer>(Green))->setSize({50, 50});
    draw();
    // Both layers must be seen first, or the checks after hiding would prove nothing. Only the
    // parent is hidden; the child keeps its own setting.
    ASSERT_TRUE(shows(120, 120, Green));
    ASSERT_TRUE(shows(250, 250, Red));
    hidden->setVisible(false);
    draw();
    EXPECT_TRUE(shows(120, 120, Ground));
    EXPECT_TRUE(shows(250, 250, Ground));
}

// At this size a tile is about 25.9 pixels wide, so its edges fall inside pixels, where two partly
// covering neighbours could let the ground show through. The 40 tiles reach past the right edge,
// so every column of the row must be white.
TEST_P(DrawingTest, LeavesNoSeamBetweenSmoothTilesAtAnOddSize) {
    open({1003, 565});
    const auto white = std::make_shared<Texture>(Size{1, 1}, Filter::Smooth, [] {
        return Bitmap{1, 1, {255, 255, 255, 255}};
    });
    for (int i = 0; i < 40; ++i) {
        const Placement inRow{{-0.3f + 33 * static_cast<float>(i), 0}, Anchor::BottomLeft, 33};
        ground->add(makeSprite(), inRow)->setTexture(white);
    }
    draw();
    for (int x = 0; x < picture.width; ++x) ASSERT_TRUE(shows(x, 10, White));
}

TEST_P(DrawingTest, AScaledLabelIsAsSharpAsALargeOne) {
    open({1280, 720});
    const auto pictureOf = [this](float fontSize, float scale) {
        ground->removeChildren();
        const auto label = ground->add(makeLabel("Goal 골", "fonts/08SeoulNamsanEB.ttf", fontSize), {{300, 300}});
        // Drawn once before scaling, so that letters prepared for the small size would show up as
        // blurred if they were merely stretched afterwards.
        draw();
        label->setScale(scale);
        draw();
        return picture.pixels;
    };
    const auto large = pictureOf(48, 1);
    // Size 12 at scale 4 must match size 48 byte for byte. Comparing inside EXPECT_TRUE keeps a
    // failure from printing both whole pictures.
    EXPECT_TRUE(pictureOf(12, 4) == large);
    // The alpha of an opaque picture gives one 255 per pixel and the ground has none, so the
    // further 3000 must come from the letters. Two pictures without text would be equal too.
    EXPECT_GT(std::ranges::count(large, 255), 1280 * 720 + 3000);
}

INSTANTIATE_TEST_SUITE_P(Processor, DrawingTest,
                         testing::Values(BackEnd{nullptr, "memory"}, BackEnd{"dummy", "software"}));
// Graphics drivers keep memory that the sanitizers would report.
INSTANTIATE_TEST_SUITE_P(SlowGraphicsCard, DrawingTest, testing::Values(BackEnd{"offscreen", "opengl"}));

} // namespace
} // namespace engine
