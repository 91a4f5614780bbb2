#pragma once

#include "engine/Geometry.h"
#include "engine/Handles.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

/// A font of one picture, described by a text ".fnt" file. Its numbers are image pixels, with y down.
struct BitmapFont {
    struct Glyph {
        Rect box;    ///< In the picture.
        Vec2 offset; ///< From the pen, at the top of its line, to the box.
        float advance = 0;
    };

    /// Shared by all who ask for the same asset. A missing one has no glyphs.
    static Shared<const BitmapFont> get(std::string_view path);

    std::string image;
    float lineHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};

} // namespace engine
