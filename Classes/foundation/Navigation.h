#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Scene;
}

namespace kickvolt {

/// Every screen, named as its class without "Scene". Screens know one another only by these names.
enum class Screen {
    Logo,
    Intro,
    Title,
    Select,    ///< Team selection.
    Formation, ///< The last screen before every match.
    VS,
    Game,      ///< The match itself.
    Manager,   ///< The campaign's hub.
    League,    ///< League selection.
    Match,     ///< The knockout bracket.
    GameAfter, ///< The end of a league.
    Opening,   ///< The dialogue cut-scene.
    Ending,
};

using ScreenFactory = std::function<Shared<Scene>(Screen)>;

/// The application installs the factory before it shows the first screen.
void setScreenFactory(ScreenFactory factory);

/// Builds the screen now, and has it replace the running one at the end of the frame.
void goTo(Screen screen, float fadeSeconds = 0);

} // namespace kickvolt
