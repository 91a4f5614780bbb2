#pragma once

#include "engine/Texture.h"

#include <string>

namespace engine {

/// The pixels of a PNG file; none, with a line in the log, if it cannot be read.
Bitmap decodePng(const std::string& file);

/// Saves an opaque picture. Gives false if the file cannot be written.
[[nodiscard]] bool writePng(const Bitmap& picture, const std::string& file);

} // namespace engine
