#pragma once

#include "engine/Node.h"

#include <string>
#include <string_view>

namespace engine {

/// UTF-8 text in its tint (at first white), anchored at its centre. Lines break at line feeds and are
/// aligned left. Its size follows its text.
class Label : public Node {
public:
    const std::string& text() const { return content; }
    void setText(std::string_view text);

protected:
    Label();

    /// Sets the size for the new text.
    virtual void layOut() = 0;

private:
    std::string content;
};

/// Text in a TrueType font, rasterised at its size on screen so that it stays sharp under any scale.
/// A character that the font lacks comes from another font among the assets.
Shared<Label> makeLabel(std::string_view text, std::string_view font, float fontSize);

/// Text in a bitmap font.
Shared<Label> makeBitmapLabel(std::string_view text, std::string_view font);

} // namespace engine
