#include "soak/Heap.h"

#include "driver/Driver.h"

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
// The sanitizer has an allocator of its own, and GCC ships no header for this.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes(); // NOLINT(bugprone-reserved-identifier)
#endif

namespace kickvolt {
namespace {

std::size_t bytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

} // namespace

long kilobytesInUse(Driver& driver) {
    driver.clearStage();
    return static_cast<long>(bytesInUse() / 1024);
}

} // namespace kickvolt
