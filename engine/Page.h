#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A word or a filled rectangle of a page that has been laid out. Its units are the page's pixels, with y down.
struct PageMark {
    Rect box;
    Shade shade;
    float fontSize = 0;
    /// Empty for a rectangle.
    std::string text{};
};

/// Back to front. The first mark is the paper, which has the size of the whole page.
using Page = std::vector<PageMark>;

// A page travels between processes as one line for each mark, and then this line.
inline constexpr std::string_view EndOfPage = "end";

std::string toLine(const PageMark& mark);
std::optional<PageMark> parseMark(const std::string& line);

} // namespace engine
