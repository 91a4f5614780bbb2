#pragma once

#include "engine/Sprite.h"
#include "foundation/Prelude.h"

#include <vector>

namespace kickvolt {

enum class WeatherKind { None, Sunshine, Clouds, Rain, Fog, Dark, Floodlights };

/// The picture over the pitch. It is decoration: no rule reads it.
class Weather {
public:
    /// Builds the nodes of `kind` in the scrolling `field` and on the fixed `screen`.
    void create(Node& field, Node& screen, Vec2 ball);

    /// One frame of drifting clouds, rain and fog, and of the light that chases the ball.
    void step(float simSpeed, Vec2 ball);
    /// Centres an overlay on the camera's target and leans the floodlights towards the ball.
    void moveTo(Vec2 target, Vec2 ball, bool afterGoal);
    /// Follows a camera that has scrolled the field by `fieldMove`. The sunshine lags a little behind it.
    void scroll(Vec2 fieldMove, Vec2 target, Vec2 ball, bool afterGoal);

    WeatherKind kind = WeatherKind::None;

private:
    struct Cloud {
        Shared<Sprite> sprite;
        float speed = 0;
        float rise = 0;
        float startY = 0;
    };

    void createOverlay(Node& field, std::string_view image);
    void createClouds(Node& field);
    void createRain(Node& screen);
    void createFog(Node& screen, std::string_view image, float speed);
    void createFloodlights(Node& field, Vec2 ball);

    void stepCloud(const Cloud& cloud, float simSpeed) const;
    void stepRain(float simSpeed);
    void stepFog(float simSpeed);
    void stepLightPool(float simSpeed, Vec2 ball);
    void placeOverlay(Vec2 centre);
    /// Keeps the edge of the overlay out of sight, also while the camera runs after a scorer.
    void coverView();

    Shared<Sprite> overlay;
    std::vector<Cloud> clouds;
    Shared<Sprite> rain;
    float rainSpeed = 0;
    Shared<Sprite> fog;
    float fogSpeed = 0; ///< Negative to the left.
    std::vector<Shared<Sprite>> beams;
    Shared<Sprite> lightPool;
};

} // namespace kickvolt
