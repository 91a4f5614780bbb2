#pragma once

#include <string>

namespace kickvolt {

/// Asks whether to copy the progress to a snapshot in `dataFolder`, or to bring that copy back.
void askSaveOrLoad(const std::string& dataFolder);

} // namespace kickvolt
