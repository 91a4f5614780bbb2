#pragma once

#include "engine/Engine.h"
#include "engine/Menu.h"
#include "engine/Store.h"

#include <gtest/gtest.h>

namespace engine {

/// A bare engine with an empty scene on a 1280 x 720 canvas.
class StageTest : public testing::Test {
protected:
    StageTest() {
        director().fitCanvas({1280, 720}, 1280, 720, 960);
        scene = std::make_shared<Scene>();
        director().replaceScene(scene);
        frames(1);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) host.runFrame();
    }

    static void tap(Vec2 location) {
        input().press(location);
        input().release(location);
    }

    /// A button of 100 x 100 around `centre`.
    static Shared<Button> squareButton(Vec2 centre, Callback callback) {
        auto button = makeButton({"icon.png"}, std::move(callback));
        return placed(button, {.at = centre, .scale = 100 / button->size().width});
    }

    Engine host{{.assetFolder = KICKVOLT_ASSETS}, std::make_unique<Store>()};
    Shared<Scene> scene;
};

} // namespace engine
