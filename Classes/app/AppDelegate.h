#pragma once

#include "engine/Application.h"
#include "foundation/Prelude.h"

namespace kickvolt {

/// Where the host hands control to the game.
class AppDelegate : public Application {
public:
    SurfaceFormat surfaceFormat() const override;
    void launch(Size screen) override;
    void enterBackground() override;
    void enterForeground() override;

    /// The launch without its first screen, for a host that starts on another.
    void prepare(Size screen);
};

} // namespace kickvolt
