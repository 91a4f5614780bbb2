#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Safe for any bytes: each one that is not part of a well-formed character becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

std::string encodeUtf8(std::u32string_view characters);

} // namespace engine
