#pragma once

#include "engine/SaveFile.h"
#include "foundation/Prelude.h"

namespace kickvolt {

/// One line on standard error now, and a message box in the next frame.
void reportSaveTrouble(SaveTrouble trouble, const std::string& file);

} // namespace kickvolt
