#pragma once

namespace Platform {
// The software rasterizer builds each frame's triangles in tens of megabytes of heap and frees
// them when the frame is drawn. The C library would give that top of the heap back to the kernel
// every frame and fault every page in again on the next (a third of the main thread with many
// sprites). Keeps up to `kKeptFreeHeapBytes` free at the top instead; the peak is the same, as
// the next frame takes it again. Called once, before the window exists.
constexpr long kKeptFreeHeapBytes = 64L << 20;
void KeepFrameHeap();
}  // namespace Platform
