/*
 * Checks fitInside against a table of sizes: each row gives the wanted size, the room and the
 * result to expect. A size that fits is left alone; a larger one shrinks in proportion and is
 * rounded down.
 */
#include "engine/Geometry.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Least length of either side, which goes before the shape: 8192 x 120 shrunk to 1920 wide would
// be 28 high, yet the row for it expects 120.
constexpr float ShortestSide = 120;

struct Fitting {
    const char* what;
    Size wanted;
    Size room;
    Size fitted;
};

TEST(FitInsideTest, GivesTheLargestSizeOfTheShapeThatFitsInWholeUnits) {
    const Fitting cases[] = {
        {"fits already", {1280, 720}, {1920, 1080}, {1280, 720}},
        {"fits exactly", {1920, 1080}, {1920, 1080}, {1920, 1080}},
        {"too wide", {2400, 600}, {1920, 1080}, {1920, 480}},
        {"too tall", {800, 1600}, {1920, 1080}, {540, 1080}},
        {"too large both ways", {3840, 2160}, {1920, 1080}, {1920, 1080}},
        {"less a title bar and borders", {3840, 2160}, {1918, 1055}, {1875, 1055}},
        {"a scale that is not exact in binary", {1992, 1120}, {1918, 997}, {1773, 997}},
        {"products beyond a float's whole numbers", {8191, 4321}, {7678, 4285}, {7678, 4050}},
        {"a long strip", {8192, 120}, {1920, 1080}, {1920, ShortestSide}},
        {"a tall strip", {120, 8192}, {1920, 1080}, {ShortestSide, 1080}},
    };
    for (const Fitting& fitting : cases) {
        const Size fitted = fitInside(fitting.wanted, fitting.room, ShortestSide);
        EXPECT_EQ(fitted.width, fitting.fitted.width) << fitting.what;
        EXPECT_EQ(fitted.height, fitting.fitted.height) << fitting.what;
    }
}

} // namespace
} // namespace engine
