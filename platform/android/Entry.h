#pragma once

#include "engine/Application.h"
#include "foundation/Prelude.h"

namespace kickvolt {

/// The native entry. The host's start-up calls it once, when it has made the Engine and before there is a
/// surface, on the Java thread that will run the frames. Engine and delegate then last as long as the process.
[[gnu::visibility("default")]] Application& createApplication();

/// Passes on an answer of the activity, from any thread. One that comes before the entry, as a purchase left
/// over from the last run may, waits for it.
void whenStarted(Callback answer);

} // namespace kickvolt
