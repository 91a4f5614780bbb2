#pragma once

#include "engine/Director.h"
#include "engine/Menu.h"
#include "foundation/Navigation.h"

namespace kickvolt {

/// The base of every screen.
class ScreenScene : public Scene {
protected:
    /// Frees the textures that only the screen before used.
    void onEnter() override { textures().purge(); }
};

} // namespace kickvolt
