#pragma once

#include "engine/Font.h"
#include "engine/Page.h"

namespace engine {

/// Lays any bytes out as HTML, all in one font. The paper is at least as large as `window`.
Page typeset(std::string_view html, Font& font, Size window);

} // namespace engine
