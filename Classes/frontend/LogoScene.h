#pragma once

#include "widgets/ScreenScene.h"

namespace kickvolt {

/// The splash that the game starts with. It cannot be skipped.
class LogoScene : public ScreenScene {
public:
    static Shared<Scene> createScene();
    LogoScene();

    /// Writes the defaults of a new install, unless that has been done.
    static void prepareFirstRun();

private:
    static void resetData();
    static void setAllColor();
    static void LoadSound();
    void createLogo();
    static void changeScene();
};

} // namespace kickvolt
