#pragma once

#include "widgets/ScreenScene.h"

#include <array>

namespace kickvolt {

/// The animated picture before the title screen. It waits for a tap.
class IntroScene : public ScreenScene {
public:
    static Shared<Scene> createScene();
    IntroScene();

private:
    /// A band of landscape in two copies: the first scrolls, the second keeps to its right edge.
    struct Strip {
        std::string_view image;
        float seconds;
        Shared<Sprite> first{};
        Shared<Sprite> second{};
    };

    /// Drops back from the ball, sprints to catch up, tires, and drops back again.
    struct Runner {
        int number; ///< In the names of his pictures.
        float startX;
        Shared<Sprite> sprite{};
        int speed = 2;
        bool sprinting = false;
        int turnX = 1200;

        void animate(int tickCounter) const;
        void move();
    };

    void createBG();
    void createLandscape();
    void scroll(const Strip& strip);
    void AniTick();
    static void doTitle();

    std::array<Strip, 3> strips{{{"title/tt_cloud.png", 64}, {"title/tt_city.png", 32}, {"title/tt_ground.png", 4}}};
    std::array<Runner, 3> runners{{{2, 1184}, {3, 1084}, {4, 952}}};
    int tickCounter = 0;
};

} // namespace kickvolt
