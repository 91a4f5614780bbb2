#pragma once

#include "engine/Geometry.h"
#include "engine/Handles.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Filter { Nearest, Smooth };

/// Rows from the top; bytes R, G, B, A; alpha premultiplied.
struct Bitmap {
    static constexpr int Channels = 4;
    /// The index of a pixel's alpha, and so the number of its colours.
    static constexpr int Alpha = 3;

    /// Transparent throughout.
    static Bitmap blank(int width, int height);
    /// The bytes of one row.
    int pitch() const { return width * Channels; }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// What a renderer keeps of a texture once it has drawn it.
struct TextureUpload {
    virtual ~TextureUpload() = default;
};

/// A picture to draw. Its pixels are produced only when a renderer first asks for them, so that a
/// run which draws nothing decodes nothing.
class Texture {
public:
    using Painter = std::function<Bitmap()>;

    /// `size` is in image pixels; the bitmap may be denser.
    Texture(Size size, Filter initialFilter, Painter bitmapPainter)
        : filter(initialFilter), imageSize(size), painter(std::move(bitmapPainter)) {}

    Size size() const { return imageSize; }
    Bitmap paint() const { return painter(); }

    Filter filter;
    std::unique_ptr<TextureUpload> upload;

private:
    Size imageSize;
    Painter painter;
};

/// Opens a PNG asset outside the cache. A file whose "Density" text says N holds N x N pixels for each
/// image pixel and is sampled smoothly; any other is pixel art and is sampled nearest.
/// A missing image is logged once and gives null.
Shared<Texture> loadTexture(std::string_view path);

class TextureCache {
public:
    /// Null for a missing image.
    Shared<Texture> get(std::string_view path);

    /// Forgets every texture that nothing else holds.
    void purge();

private:
    std::map<std::string, Shared<Texture>, std::less<>> loaded;
};

TextureCache& textures();

} // namespace engine
