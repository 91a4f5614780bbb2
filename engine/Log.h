#pragma once

#include "engine/Format.h"

namespace engine {

/// Debug lines are dropped unless this is on. Errors always reach standard error.
void setVerboseLog(bool verbose);
bool isVerboseLog();
void writeLogLine(std::string_view line);

template <class... Arguments> void logError(std::string_view pattern, const Arguments&... arguments) {
    writeLogLine(format(pattern, arguments...));
}

template <class... Arguments> void logDebug(std::string_view pattern, const Arguments&... arguments) {
    if (isVerboseLog()) writeLogLine(format(pattern, arguments...));
}

} // namespace engine
