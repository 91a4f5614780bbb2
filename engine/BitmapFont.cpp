/*
 * Reads a font's text description line by line into glyphs keyed by character code, and keeps the
 * result under its path, so later requests share it. Missing fields and unreadable numbers become
 * 0 or empty text, not errors.
 */
#include "engine/BitmapFont.h"

#include "engine/Host.h"
#include "engine/Numbers.h"
#include "engine/Services.h"

#include <fstream>
#include <map>

namespace engine {
namespace {

// Owns its fonts, so one stays loaded while nobody else holds it.
struct OpenBitmapFonts {
    std::map<std::string, Shared<const BitmapFont>, std::less<>> byPath;
};

/// The value of `name` in a line such as `page id=0 file="digits.png"`.
std::string_view field(std::string_view line, const std::string& name) {
    // The leading space stops a short name from matching the tail of a longer one.
    const std::string start = ' ' + name + '=';
    const auto found = line.find(start);
    if (found == std::string_view::npos) return {};
    line.remove_prefix(found + start.size());
    // A quoted value may contain spaces; an unquoted one ends at the next space or the end of the
    // line.
    if (line.starts_with('"')) return line.substr(1, line.find('"', 1) - 1);
    return line.substr(0, line.find(' '));
}

float number(std::string_view line, const std::string& name) {
    return parseNumber<float>(field(line, name)).value_or(0);
}

BitmapFont::Glyph parseGlyph(std::string_view line) {
    return {.box = {number(line, "x"), number(line, "y"), number(line, "width"), number(line, "height")},
            .offset = {number(line, "xoffset"), number(line, "yoffset")},
            .advance = number(line, "xadvance")};
}

BitmapFont load(std::string_view path) {
    // A path without a slash gives an empty folder, because npos + 1 wraps to 0.
    const std::string folder{path.substr(0, path.rfind('/') + 1)};
    BitmapFont font;
    std::ifstream file(findAsset(path));
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("common ")) font.lineHeight = number(line, "lineHeight");
        if (line.starts_with("page ")) font.image = folder + std::string(field(line, "file"));
        // The space after the word keeps a `chars` line from being read as a glyph.
        if (line.starts_with("char ")) font.glyphs[static_cast<int>(number(line, "id"))] = parseGlyph(line);
    }
    return font;
}

} // namespace

Shared<const BitmapFont> BitmapFont::get(std::string_view path) {
    auto& font = services().get<OpenBitmapFonts>().byPath[std::string(path)];
    if (!font) font = std::make_shared<const BitmapFont>(load(path));
    return font;
}

} // namespace engine
