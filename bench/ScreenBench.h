#pragma once

namespace kickvolt {

/// Adds one benchmark for each screen: the wait between a tap and the screen that it leads to.
/// It reads the table of screens, so it cannot run before main().
void registerScreenBenchmarks();

} // namespace kickvolt
