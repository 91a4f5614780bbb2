#pragma once

#include "frontend/PreMatchScene.h"

namespace kickvolt {

/// A plainer screen before a match, in English and laid out for half the canvas's width. No screen opens it.
class VSScene : public PreMatchScene {
public:
    static Shared<Scene> createScene();
    VSScene();

private:
    void LoadData();
    void createBG();
    void createUI();
    void doNext();
    /// Opens the formation screen.
    void setFormation();
};

} // namespace kickvolt
