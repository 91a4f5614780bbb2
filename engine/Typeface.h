#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// How much of each pixel one character covers, in rows from the top.
struct GlyphImage {
    int left = 0; ///< From the pen to the first column.
    int top = 0;  ///< From the baseline up to the first row.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// One TrueType or OpenType file. A file that cannot be read has no characters.
class Typeface {
public:
    explicit Typeface(const std::string& file);
    ~Typeface();

    /// In ems. Nothing if the typeface lacks the character.
    std::optional<float> advance(char32_t character) const;
    GlyphImage rasterise(char32_t character, float pixelsPerEm);

private:
    struct Faces;
    std::unique_ptr<Faces> faces;
};

} // namespace engine
