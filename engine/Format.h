#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using FormatArgument = std::variant<int, long, long long, unsigned long, double, std::string_view>;

std::string formatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Type-safe printf. The pattern is always a text of the program's own, never outside input.
template <class... Arguments> std::string format(std::string_view pattern, const Arguments&... arguments) {
    return formatList(pattern, {FormatArgument{arguments}...});
}

} // namespace engine
