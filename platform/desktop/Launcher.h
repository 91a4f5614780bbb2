#pragma once

#include "desktop/Options.h"

namespace kickvolt {

/// Opens a mode that no screen leads to, in place of the logo.
void launchMode(LaunchMode mode);

} // namespace kickvolt
