/*
 * Steps the weather frame by frame on two bare layers and checks where its nodes end up. Rain and
 * fog are looked for on the screen layer, the clouds, light pool and overlays on the field layer.
 */
#include "SceneTest.h"

namespace kickvolt {
namespace {

class Skies : public SceneTest {
protected:
    // Replaces both layers, so the tests find just the latest weather's nodes in them.
    Weather create(WeatherKind kind) {
        field = makeLayer();
        screen = makeLayer();
        Weather weather;
        weather.kind = kind;
        weather.create(*field, *screen, World.centre());
        return weather;
    }

    // The slack of 0.01 allows for rounding in the float coordinates.
    static bool covers(Rect cover, Rect view) {
        return cover.x <= view.x + 0.01f && cover.y <= view.y + 0.01f && cover.right() >= view.right() - 0.01f &&
               cover.top() >= view.top() - 0.01f;
    }

    Shared<Layer> field;
    Shared<Layer> screen;
};

TEST_F(Skies, RainAndFogNeverLeaveAGap) {
    for (int count = 0; count < 8; ++count) {
        Weather weather = create(count % 2 == 0 ? WeatherKind::Rain : WeatherKind::Fog);
        for (int frame = 0; frame < 600; ++frame) {
            weather.step(FastForward, World.centre());
            for (const Shared<Node>& sheet : screen->children()) {
                // A sheet carries its twin as a child, and at each frame one of the two must lie
                // over each corner checked.
                const Node& twin = *sheet->children().front();
                for (const Vec2 corner : {Vec2{1, 1}, {1279, 719}}) {
                    ASSERT_TRUE(sheet->covers(corner) || twin.covers(corner)) << frame;
                }
            }
        }
    }
}

TEST_F(Skies, CloudsComeRoundAgain) {
    Weather weather = create(WeatherKind::Clouds);
    for (int frame = 0; frame < 20'000; ++frame) weather.step(NormalSpeed, World.centre());
    for (const Shared<Node>& cloud : field->children()) {
        // A cloud may be at most half its own width beyond either side of the world.
        EXPECT_NEAR(cloud->position().x, World.width / 2, (World.width + cloud->bounds().width) / 2);
    }
}

TEST_F(Skies, TheLightPoolCatchesUpWithTheBall) {
    Weather weather = create(WeatherKind::Floodlights);
    const Node& pool = *field->children().front();
    const Vec2 ball = World.centre() + Vec2{300, 400};
    // The ball is 500 away, since (300, 400) is a 3-4-5 triangle. After 25 frames 250 remain,
    // which is 10 a frame. The 26 frames below are one more than needed, and the pool must stop
    // exactly on the ball.
    for (int frame = 0; frame < 25; ++frame) weather.step(NormalSpeed, ball);
    EXPECT_NEAR(distance(pool.position(), ball), 250, 0.1);
    for (int frame = 0; frame < 26; ++frame) weather.step(NormalSpeed, ball);
    EXPECT_EQ(pool.position(), ball);
}

TEST_F(Skies, AnOverlayKeepsItsEdgeOutOfSightWhereverTheCameraGoes) {
    for (const WeatherKind kind : {WeatherKind::Sunshine, WeatherKind::Dark}) {
        Weather weather = create(kind);
        for (const Vec2 target : {Vec2{0, 0}, {3000, 500}, {6480, 3780}}) {
            field->centreOn(target, World);
            weather.step(NormalSpeed, World.centre());
            // The field moves opposite to the camera, so its negated position is the view's corner
            // in field coordinates.
            const Vec2 corner = -field->position();
            EXPECT_TRUE(covers(field->children().front()->bounds(), {corner.x, corner.y, 1280, 720}));
        }
    }
}

} // namespace
} // namespace kickvolt
