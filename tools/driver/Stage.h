#pragma once

#include "engine/Menu.h"
#include "foundation/Prelude.h"

namespace kickvolt {

// What a player can see, read from the scene tree.

struct ButtonOnScreen {
    Shared<Button> button;
    /// Of the part that can be seen.
    Vec2 centre;
};

/// The visible buttons of the scene that takes input, topmost first.
std::vector<ButtonOnScreen> buttonsOnScreen();

/// The button's normal picture, without the folder of its language.
std::string_view englishImageOf(const Button& button);

/// The texts of the labels below `root` that are neither hidden, transparent nor empty, back to front.
std::vector<std::string> visibleTexts(const Shared<Node>& root);

} // namespace kickvolt
