/*
 * Sets malloc's trim threshold where the C library has one, else does nothing.
 */
#include "platform/heap.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace Platform {
void KeepFrameHeap() {
#if defined(M_TRIM_THRESHOLD)
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(kKeptFreeHeapBytes));
#endif
}
}  // namespace Platform
