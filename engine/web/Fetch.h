#pragma once

#include <string>

namespace engine {

inline constexpr long FetchSeconds = 5;

/// The body at an http, https or file address; redirects lead only to the first two. Throws std::runtime_error
/// if it does not arrive whole within the time, or is longer than a megabyte.
std::string fetch(const std::string& address);

} // namespace engine
