#pragma once

#include "foundation/Navigation.h"

#include <string_view>
#include <vector>

namespace kickvolt {

Shared<Scene> createScreen(Screen screen);

/// Null if no screen's class has that name.
Shared<Scene> createScreenNamed(std::string_view className);

std::vector<std::string_view> screenClassNames();

/// Such as "TitleScene"; just "Scene" for one that is no screen of the game.
std::string_view classNameOf(const Scene& scene);

} // namespace kickvolt
