#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kickvolt::json {

// Each gives one JSON value, on one line.

/// Valid whatever the bytes.
std::string text(std::string_view value);
/// The shortest form that reads back alike; null for what is not finite.
std::string number(float value);
std::string boolean(bool value);
/// Of values that are JSON already.
std::string array(const std::vector<std::string>& values);

} // namespace kickvolt::json
