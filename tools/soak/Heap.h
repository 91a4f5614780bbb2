#pragma once

namespace kickvolt {

class Driver;

/// The size of the heap. The stage is emptied first, so that only what outlives a screen counts.
long kilobytesInUse(Driver& driver);

} // namespace kickvolt
