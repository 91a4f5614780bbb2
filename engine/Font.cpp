/*
 * Turns text into sizes and bitmaps. A font looks each character up in its own file, then in the
 * neighbouring ones, and remembers the answer, so measuring and painting agree on every advance. A
 * `TextImage` measures its text at once but makes a texture only when drawn, at the density the
 * screen then needs. It drops that texture when the text changes and replaces it when the density
 * does.
 */
#include "engine/Font.h"

#include "engine/Host.h"
#include "engine/Services.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine {
namespace {

/// Longer text is rasterised more coarsely, so that any graphics card can hold it.
constexpr float LargestTextureSide = 4000;
constexpr float MarginInEms = 0.15f;

struct OpenFonts {
    std::map<std::string, Shared<Font>, std::less<>> byPath;
};

std::vector<std::string> withNeighbours(const std::string& file) {
    if (file.empty()) return {};
    const std::filesystem::path own = file;
    std::vector<std::string> files{file};
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(own.parent_path(), unreadable)) {
        const auto& path = entry.path();
        if (path.filename() != own.filename() && path.extension() == own.extension()) files.push_back(path);
    }
    // Directory order is unspecified, so sorting makes the choice of fallback font repeatable. The
    // first entry is left out, since the font's own file must stay in front.
    std::sort(files.begin() + 1, files.end());
    return files;
}

int wholePixels(float length) {
    return static_cast<int>(std::ceil(length));
}

void stamp(Bitmap& bitmap, const GlyphImage& image, int left, int top) {
    // The bounds clip the glyph to the bitmap: with `top` at -3, the first row copied is row 3.
    for (int y = std::max(0, -top); y < std::min(image.height, bitmap.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(image.width, bitmap.width - left); ++x) {
            auto* pixel =
                &bitmap.pixels[(static_cast<std::size_t>(top + y) * bitmap.width + left + x) * Bitmap::Channels];
            const std::uint8_t coverage = image.coverage[static_cast<std::size_t>(y) * image.width + x];
            // Taking the larger value keeps a glyph's empty border from erasing a neighbour that
            // it overlaps.
            std::fill_n(pixel, Bitmap::Channels, std::max(*pixel, coverage));
        }
    }
}

} // namespace

Shared<Font> Font::get(std::string_view path) {
    // The map lives among the services, so the fonts are let go when the engine clears those. A
    // missing asset gets an entry too, with no files and only blank glyphs.
    auto& font = services().get<OpenFonts>().byPath[std::string(path)];
    if (!font) font = std::make_shared<Font>(findAsset(path));
    return font;
}

Font::Font(const std::string& file) : files(withNeighbours(file)) {}

Size Font::measure(std::u32string_view text, float em) {
    if (text.empty()) return {};
    float widest = 0;
    float pen = 0;
    for (const char32_t character : text) {
        pen = character == '\n' ? 0 : pen + glyph(character).advance;
        widest = std::max(widest, pen);
    }
    // A final line break counts as one more line. "ab\nc", with advances of half an em and an `em`
    // of 20, measures 20 by 48.
    const auto lines = static_cast<float>(1 + std::count(text.begin(), text.end(), '\n'));
    return {widest * em, lines * LineHeight * em};
}

Bitmap Font::paint(std::u32string_view text, float pixelsPerEm, int margin) {
    const Size size = measure(text, pixelsPerEm);
    Bitmap bitmap = Bitmap::blank(wholePixels(size.width) + 2 * margin, wholePixels(size.height) + 2 * margin);

    const auto toPixel = [&](float ems) { return margin + static_cast<int>(std::lround(ems * pixelsPerEm)); };
    // The pen runs along the baseline and counts downwards from the top of the text. At 100 pixels
    // to the em and a margin of 15, the first baseline is at row 15 + 97 = 112.
    Vec2 pen{0, LineHeight - Descent};
    for (const char32_t character : text) {
        const Glyph& shape = glyph(character);
        if (shape.typeface) {
            const GlyphImage image = shape.typeface->rasterise(shape.character, pixelsPerEm);
            stamp(bitmap, image, toPixel(pen.x) + image.left, toPixel(pen.y) - image.top);
        }
        pen = character == '\n' ? Vec2{0, pen.y + LineHeight} : pen + Vec2{shape.advance, 0};
    }
    return bitmap;
}

const Font::Glyph& Font::glyph(char32_t character) {
    const auto known = glyphs.find(character);
    // The reference stays valid as the map grows, since an `unordered_map` does not move its
    // elements.
    return known != glyphs.end() ? known->second : glyphs[character] = findGlyph(character);
}

Font::Glyph Font::findGlyph(char32_t character) {
    if (character < ' ') return {};
    for (std::size_t i = 0; i < files.size(); ++i) {
        // `typefaces` runs parallel to the start of `files`, so an index equal to its size means
        // the next file is not open yet.
        if (i == typefaces.size()) typefaces.push_back(std::make_unique<Typeface>(files[i]));
        if (const auto advance = typefaces[i]->advance(character)) return {typefaces[i].get(), character, *advance};
    }
    // A character found nowhere becomes a question mark. If that is missing too, the glyph is
    // blank, which also ends the recursion.
    return character == '?' ? Glyph{} : findGlyph('?');
}

TextImage::TextImage(Shared<Font> textFont, float fontSize, std::u32string text)
    : font(std::move(textFont)), em(fontSize) {
    setText(std::move(text));
}

void TextImage::setText(std::u32string text) {
    characters = std::move(text);
    extent = font->measure(characters, em);
    texture.reset();
}

void TextImage::draw(Renderer& renderer, const Transform& toCanvas, Shade shade) {
    const float scale = std::max(length(toCanvas.xAxis), length(toCanvas.yAxis));
    if (extent.width <= 0 || !(scale > 0)) return;
    const float longestSide = std::max(extent.width, extent.height) + 2 * MarginInEms * em;
    // The density is lowered where the longest side would pass the limit: 1000 units at 5 pixels
    // each would need 5000, so it becomes 4.
    const float density = std::min(scale * renderer.pixelsPerUnit(), LargestTextureSide / longestSide);
    // Turning a node changes the length of its axes by rounding alone.
    constexpr float Tolerance = 1e-5f;
    if (!texture || std::abs(density - textureDensity) > Tolerance * density) prepare(density);
    renderer.draw({.texture = texture.get(), .area = textureArea, .toCanvas = toCanvas, .shade = shade});
}

void TextImage::prepare(float pixelsPerUnit) {
    const float pixelsPerEm = em * pixelsPerUnit;
    const int margin = wholePixels(MarginInEms * pixelsPerEm);
    const Size lines = font->measure(characters, pixelsPerEm);
    const auto inUnits = [&](int pixels) { return static_cast<float>(pixels) / pixelsPerUnit; };
    // Must repeat the sums in `Font::paint`, or the bitmap would be stretched over an area of
    // another size.
    const Size size{inUnits(wholePixels(lines.width) + 2 * margin), inUnits(wholePixels(lines.height) + 2 * margin)};

    // Puts the top margin just above the text, so that what rounding up adds falls at the bottom.
    // For one line at size 10 and 1.5 pixels a unit, the bitmap is 18 + 2 * 3 = 24 pixels or 16
    // units high, and y is 12 + 2 - 16 = -2.
    textureArea = {-inUnits(margin), extent.height + inUnits(margin) - size.height, size.width, size.height};
    textureDensity = pixelsPerUnit;
    // The function owns copies of all it needs, so it does not depend on this object when it runs.
    texture = std::make_unique<Texture>(size, Filter::Smooth, [font = font, text = characters, pixelsPerEm, margin] {
        return font->paint(text, pixelsPerEm, margin);
    });
}

} // namespace engine
