/*
 * Turns a mark of a laid-out page into one line of text and back, with the fields in the same
 * order both ways.
 */
#include "engine/Page.h"

#include "engine/Format.h"

#include <sstream>

namespace engine {

std::string toLine(const PageMark& mark) {
    const auto& [box, shade, fontSize, text] = mark;
    // The text comes last, so it may contain spaces.
    return format("%.0f %.0f %.0f %.0f %d %d %d %d %.0f %s", box.x, box.y, box.width, box.height, shade.tint.r,
                  shade.tint.g, shade.tint.b, shade.opacity, fontSize, text);
}

std::optional<PageMark> parseMark(const std::string& line) {
    std::istringstream fields(line);
    const auto next = [&fields] {
        float value = 0;
        fields >> value;
        return value;
    };
    const auto channel = [&next] { return static_cast<std::uint8_t>(static_cast<int>(next())); };
    // Braces fix the evaluation order from left to right, which the successive reads depend on.
    PageMark mark{{next(), next(), next(), next()}, {{channel(), channel(), channel()}, channel()}, next()};
    if (!fields) return std::nullopt;
    // Skips the one separating space; a rectangle has nothing after it and gets an empty text.
    std::getline(fields.ignore(), mark.text);
    return mark;
}

} // namespace engine
