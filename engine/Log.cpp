/*
 * Writes log lines to standard error and keeps the switch for debug lines.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdio>

namespace engine {

namespace {
// Atomic, so threads may log while another flips it.
std::atomic<bool> verboseLog = false;
}

void setVerboseLog(bool verbose) {
    verboseLog = verbose;
}

bool isVerboseLog() {
    return verboseLog;
}

void writeLogLine(std::string_view line) {
    // The precision bounds the output, since a view need not end in a null character.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace engine
