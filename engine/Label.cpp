/*
 * Lays out and draws text in two ways behind one base class. Setting the text stores it and calls
 * the subclass's layout, which prepares the picture and sets the node's size; drawing then uses
 * that result without reading the text again. The factories build the label first and set its text
 * afterwards, since the layout is virtual and cannot run from the base constructor.
 */
#include "engine/Label.h"

#include "engine/BitmapFont.h"
#include "engine/Font.h"
#include "engine/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

class TrueTypeLabel final : public Label {
public:
    TrueTypeLabel(std::string_view font, float fontSize) : image(Font::get(font), fontSize) {}

private:
    void layOut() override {
        image.setText(decodeUtf8(text()));
        setSize(image.size());
    }

    void draw(Renderer& renderer, const Transform& toCanvas, Shade shade) override {
        image.draw(renderer, toCanvas, shade);
    }

    TextImage image;
};

class BitmapLabel final : public Label {
public:
    // A font without an image leaves the page null; such a label still gets its size but draws
    // nothing.
    explicit BitmapLabel(std::string_view path)
        : font(BitmapFont::get(path)), page(font->image.empty() ? nullptr : textures().get(font->image)) {}

private:
    struct Letter {
        Rect box;
        Vec2 corner; ///< From the label's top left corner, with y down.
    };

    // Moves a pen through the text with y down, starting at the top left corner. Characters
    // without a glyph take no room.
    void layOut() override {
        letters.clear();
        Vec2 pen;
        float width = 0;
        for (const char32_t character : decodeUtf8(text())) {
            if (character == '\n') pen = {0, pen.y + font->lineHeight};
            const auto found = font->glyphs.find(character);
            if (found == font->glyphs.end()) continue;
            const auto& [box, offset, advance] = found->second;
            letters.push_back({box, pen + offset});
            // A glyph may reach beyond its advance. With the pen at 10, an advance of 8, an offset
            // of 1 and a box 9 wide, the width becomes 10 + max(8, 10) = 20.
            width = std::max(width, pen.x + std::max(advance, offset.x + box.width));
            pen.x += advance;
        }
        setSize(text().empty() ? Size{} : Size{width, pen.y + font->lineHeight});
    }

    void draw(Renderer& renderer, const Transform& toCanvas, Shade shade) override {
        if (!page) return;
        const auto [width, height] = page->size();
        for (const auto& [box, corner] : letters) {
            // Boxes are in page pixels with y down, while the source is in fractions with y up,
            // hence the division and the flip.
            const Rect source{box.x / width, 1 - box.top() / height, box.width / width, box.height / height};
            // Flips the corner into the node's upward y. In a label 40 high, a letter 20 high
            // whose corner is 5 down starts at 40 - 5 - 20 = 15.
            const Rect area{corner.x, size().height - corner.y - box.height, box.width, box.height};
            renderer.draw({page.get(), source, area, toCanvas, shade});
        }
    }

    Shared<const BitmapFont> font;
    Shared<Texture> page;
    std::vector<Letter> letters;
};

Shared<Label> saying(std::string_view text, Shared<Label> label) {
    label->setText(text);
    return label;
}

} // namespace

Label::Label() {
    setAnchor(Anchor::Centre);
}

void Label::setText(std::string_view text) {
    // Spares the layout when nothing changes, so callers may set the text every frame.
    if (text == content) return;
    // Stored before the layout, which reads it back through text().
    content = text;
    layOut();
}

Shared<Label> makeLabel(std::string_view text, std::string_view font, float fontSize) {
    return saying(text, std::make_shared<TrueTypeLabel>(font, fontSize));
}

Shared<Label> makeBitmapLabel(std::string_view text, std::string_view font) {
    return saying(text, std::make_shared<BitmapLabel>(font));
}

} // namespace engine
