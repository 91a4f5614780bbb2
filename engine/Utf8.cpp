/*
 * Converts text between UTF-8 bytes and 32-bit characters. Both directions count the bytes after
 * the first with the same helper: the encoder to choose the lead byte, the decoder to refuse
 * overlong forms and to know how far to step. Decoding never fails, as bytes it cannot read turn
 * into the replacement character.
 */
#include "engine/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t LastCharacter = 0x10FFFF;
constexpr unsigned ContinuationMark = 0x80;
constexpr unsigned ContinuationMask = 0x3F;
constexpr int ContinuationBits = 6;

/// The lowest character that needs one, two and three continuation bytes.
constexpr std::array<char32_t, 3> Thresholds{0x80, 0x800, 0x10000};

int continuationsOf(char32_t character) {
    int count = 0;
    for (const char32_t threshold : Thresholds) count += character >= threshold;
    return count;
}

/// The character that `text` starts with, if it is well formed.
std::optional<char32_t> firstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte, which cannot start a character.
    if (length == 1 || length > 4 || static_cast<std::size_t>(length) > text.size()) return std::nullopt;

    // Drops the length bits from the lead byte. For C3 A9, two leading ones leave 0x03, and 0x03
    // << 6 | 0x29 gives 0xE9.
    char32_t character = lead & (0xFFu >> length);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if ((byte & ~ContinuationMask) != ContinuationMark) return std::nullopt;
        character = character << ContinuationBits | (byte & ContinuationMask);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // C0 80 would give 0, which needs no continuation byte but came with one.
    const bool isOverlong = continuationsOf(character) != length - 1;
    if (isSurrogate || isOverlong || character > LastCharacter) return std::nullopt;
    return character;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty()) {
        const auto character = firstCharacter(text);
        characters += character.value_or(Replacement);
        // After a bad byte only that one is skipped, so a good character right behind it is still
        // found.
        text.remove_prefix(character ? 1 + continuationsOf(*character) : 1);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    constexpr std::array<unsigned, 4> LeadMarks{0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        int left = continuationsOf(character);
        text += static_cast<char>(LeadMarks[left] | character >> (ContinuationBits * left));
        while (left-- > 0)
            text += static_cast<char>(ContinuationMark | (character >> (ContinuationBits * left) & ContinuationMask));
    }
    return text;
}

} // namespace engine
