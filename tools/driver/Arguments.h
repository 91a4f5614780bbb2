#pragma once

#include "foundation/Prelude.h"

#include <stdexcept>
#include <string_view>

namespace kickvolt {

/// Why a command cannot be carried out. It becomes the command's `error:` reply.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of a command line, taken from the left. Whatever is missing or malformed throws CommandError.
class Arguments {
public:
    explicit Arguments(std::string_view line) : left(line) { skipSpace(); }

    bool empty() const { return left.empty(); }
    std::string_view word();
    int integer();
    /// An integer that is not negative.
    int count();
    float real();
    Vec2 point();
    /// All that is left, with the spaces inside it.
    std::string_view rest();

private:
    void skipSpace();

    std::string_view left;
};

} // namespace kickvolt
