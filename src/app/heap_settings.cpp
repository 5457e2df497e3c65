/*
 * Fixes glibc's mmap threshold at 1 MiB (1 << 20 bytes); elsewhere it does nothing.
 */
#include "app/heap_settings.hpp"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace br {

void KeepLargeBlocksOffTheHeap() {
#if defined(M_MMAP_THRESHOLD) && defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

}  // namespace br
