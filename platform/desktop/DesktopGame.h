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
    /// The saves are kept in the folder of `saves`, whose lock the game holds for as long as it lives; without it
    /// nothing is saved. Without a `player` nothing is heard. The options' data folder is not read here.
    explicit DesktopGame(const Options& options, std::optional<FolderLock> saves = {},
                         std::unique_ptr<Audio> player = {});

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

/// The lock of the options' data folder, or none where they name none. A program that opens a window takes it
/// first, so that a copy which cannot have the saves shows none.
/// Throws std::runtime_error if another copy of the game has the folder, or it cannot be one.
[[nodiscard]] std::optional<FolderLock> lockSaves(const Options& options);

} // namespace kickvolt
