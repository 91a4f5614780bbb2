#pragma once

#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "engine/Typeface.h"

#include <unordered_map>

namespace engine {

/// A TrueType asset. A character that it lacks comes from another font in the same folder.
class Font {
public:
    /// In ems, and alike for every font, so that one layout serves every language.
    static constexpr float LineHeight = 1.2f;
    static constexpr float Descent = 0.23f;

    /// Shared by all who ask for the same asset.
    static Shared<Font> get(std::string_view path);
    explicit Font(const std::string& file);

    /// The size of the text's lines, at `em` units to the em. It rasterises nothing.
    Size measure(std::u32string_view text, float em);

    /// The text in white, with `margin` pixels round its lines for what overhangs them.
    Bitmap paint(std::u32string_view text, float pixelsPerEm, int margin);

private:
    struct Glyph {
        Typeface* typeface = nullptr; ///< Null if there is nothing to draw.
        char32_t character = 0;
        float advance = 0;
    };

    const Glyph& glyph(char32_t character);
    Glyph findGlyph(char32_t character);

    /// The font's own file first. Each is opened when a character is first sought in it.
    std::vector<std::string> files;
    std::vector<std::unique_ptr<Typeface>> typefaces;
    std::unordered_map<char32_t, Glyph> glyphs;
};

/// A text in a font. It is rasterised when it is drawn, and again whenever its size on screen changes.
class TextImage {
public:
    TextImage(Shared<Font> textFont, float fontSize, std::u32string text = {});

    void setText(std::u32string text);
    Size size() const { return extent; }

    /// Fills `size()` from the origin.
    void draw(Renderer& renderer, const Transform& toCanvas, Shade shade);

private:
    void prepare(float pixelsPerUnit);

    Shared<Font> font;
    float em;
    std::u32string characters;
    Size extent;

    std::unique_ptr<Texture> texture;
    Rect textureArea;
    float textureDensity = 0;
};

} // namespace engine
