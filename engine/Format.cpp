/*
 * Unpacks each variant to its actual type and hands the collected values to fmt, which applies the
 * printf pattern at run time.
 */
#include "engine/Format.h"

#include <fmt/args.h>
#include <fmt/printf.h>

namespace engine {

std::string formatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    fmt::dynamic_format_arg_store<fmt::printf_context> values;
    for (const FormatArgument& argument : arguments) {
        std::visit([&values](auto value) { values.push_back(value); }, argument);
    }
    return fmt::vsprintf(fmt::string_view{pattern}, values);
}

} // namespace engine
