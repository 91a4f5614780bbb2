#pragma once

#include "app/AppDelegate.h"
#include "desktop/Options.h"
#include "engine/Engine.h"
#include "engine/SaveFile.h"
#include "foundation/Activity.h"

namespace kickvolt {

/// One run of the game on the desktop, with or without a window: the engine, the delegate and the activity.
/// It starts on an empty scene, with the canvas fitted to the options' screen.
class DesktopGame {
public:
    /// Without a data folder in `options` nothing is saved, and without a `player` nothing is heard. The data
    /// folder is locked here unless `saves` holds its lock already.
    /// Throws std::runtime_error if another copy of the game has the folder, or it cannot be one.
    explicit DesktopGame(const Options& options, std::unique_ptr<Audio> player = {},
                         std::optional<FolderLock> saves = {});

    /// Starts the first screen, and runs the frame that brings it on stage.
    void launch();

    // Each of the two does nothing if the game is there already.
    void enterBackground();
    void enterForeground();
    bool isInForeground() const { return engine.director.isAnimating(); }

    const Size screen;
    const std::optional<LaunchMode> mode;
    Engine engine;
    AppDelegate application;
    Shared<Activity> activity;
};

} // namespace kickvolt
