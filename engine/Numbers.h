#pragma once

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text, alike in every locale.

namespace engine {

/// Nothing unless the whole text is a number that fits the type.
template <class Number> std::optional<Number> parseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

/// The fewest digits that read back as the very same number.
template <class Number> std::string shortestText(Number number) {
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
}

} // namespace engine
