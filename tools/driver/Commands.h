#pragma once

#include "driver/Arguments.h"

namespace kickvolt {

class Driver;

/// A command with its arguments read. It gives its reply, or throws CommandError.
using Deed = std::function<std::string(Driver&)>;

/// Reads a whole line before anything happens, so a malformed command has no effect. Throws CommandError.
Deed parseCommand(Arguments& line);

} // namespace kickvolt
