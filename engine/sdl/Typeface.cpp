#include "engine/Typeface.h"

#include "engine/Log.h"
#include "engine/sdl/Objects.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Metrics come in whole pixels, so they are read at a size where that is exact enough for any other.
constexpr int MeasuringSize = 1000;

/// Sizes come in whole points; at this resolution a point is a quarter of a pixel.
constexpr int PointsPerPixel = 4;
constexpr int DotsPerInch = 72 / PointsPerPixel;

using OwnedFont = Owned<TTF_Font, TTF_CloseFont>;

OwnedFont open(const std::string& file, int hinting) {
    OwnedFont font{TTF_OpenFont(file.c_str(), MeasuringSize)};
    if (font) TTF_SetFontHinting(font.get(), hinting);
    return font;
}

struct Library {
    Library() { TTF_Init(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

std::vector<std::uint8_t> alphaOf(const SDL_Surface& surface) {
    std::vector<std::uint8_t> alpha;
    alpha.reserve(static_cast<std::size_t>(surface.w) * surface.h);
    const auto* row = static_cast<const Uint32*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y, row += surface.pitch / sizeof(Uint32))
        for (int x = 0; x < surface.w; ++x) alpha.push_back(row[x] >> surface.format->Ashift);
    return alpha;
}

} // namespace

struct Typeface::Faces {
    Library library;
    OwnedFont measuring;
    OwnedFont drawing;
    int drawingPoints = 0;
};

Typeface::Typeface(const std::string& file) : faces(std::make_unique<Faces>()) {
    faces->measuring = open(file, TTF_HINTING_NONE);
    faces->drawing = open(file, TTF_HINTING_LIGHT);
    if (!faces->measuring) logError("Cannot read the font %s: %s", file, TTF_GetError());
}

Typeface::~Typeface() = default;

std::optional<float> Typeface::advance(char32_t character) const {
    TTF_Font* font = faces->measuring.get();
    int pixels = 0;
    if (!font || !TTF_GlyphIsProvided32(font, character)) return std::nullopt;
    if (TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &pixels) != 0) return std::nullopt;
    return static_cast<float>(pixels) / MeasuringSize;
}

GlyphImage Typeface::rasterise(char32_t character, float pixelsPerEm) {
    TTF_Font* font = faces->drawing.get();
    if (!font) return {};
    const int points = std::max(PointsPerPixel, static_cast<int>(std::lround(pixelsPerEm * PointsPerPixel)));
    // A change of size empties the library's own cache of glyphs.
    if (points != faces->drawingPoints) TTF_SetFontSizeDPI(font, points, DotsPerInch, DotsPerInch);
    faces->drawingPoints = points;

    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    const OwnedSurface surface{TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255})};
    if (!surface) return {};
    // The surface starts at the pen and the ascent, unless the glyph reaches beyond them.
    return {std::min(left, 0), std::max(top, TTF_FontAscent(font)), surface->w, surface->h, alphaOf(*surface)};
}

} // namespace engine
