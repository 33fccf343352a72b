#include "platform/desktop/HeapLimits.h"

#include <malloc.h>

namespace Inkvale {

void LimitHeapRetention() {
    // From 256 KiB on a block is mapped apart. Up to 4 MiB stay free at the top of the heap, so that each frame's own
    // allocations do not ask the system for memory again and again.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
}

}  // namespace Inkvale
