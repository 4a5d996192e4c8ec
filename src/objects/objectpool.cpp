#include "objects/objectpool.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kLargestPooled = 2048;  // larger blocks are few: the global heap takes them
constexpr std::size_t kChunkSize = std::size_t(2) << 20;
constexpr std::size_t kMostAligned = 64;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

struct FreeBlock {
  FreeBlock* next;
};

FreeBlock* freeBlocks[kLargestPooled / kGranule + 1] = {};
std::uintptr_t bump = 0;
std::uintptr_t bumpEnd = 0;

bool Pooled(std::size_t size, std::size_t alignment) {
  return kPooled && size <= kLargestPooled && alignment <= kMostAligned;
}

// The size a block is kept at: a request aligned to 64 takes a multiple of 64.
std::size_t ClassSize(std::size_t size, std::size_t alignment) {
  const std::size_t step = alignment > kGranule ? kMostAligned : kGranule;
  const std::size_t rounded = (size + step - 1) / step * step;
  return rounded == 0 ? kGranule : rounded;
}

// Every block of one size has the same alignment (its size's lowest set bit, at most 64), so a
// freed block suits any later request of that size.
std::size_t ClassAlignment(std::size_t classSize) {
  const std::size_t lowest = classSize & (~classSize + 1);
  return lowest < kMostAligned ? lowest : kMostAligned;
}

bool NewChunk() {
  void* chunk = std::aligned_alloc(kChunkSize, kChunkSize);
  if (!chunk) return false;
  madvise(chunk, kChunkSize, MADV_HUGEPAGE);  // a hint: refused, the pages stay small
  bump = reinterpret_cast<std::uintptr_t>(chunk);
  bumpEnd = bump + kChunkSize;
  return true;
}

void* Carve(std::size_t classSize) {
  const std::size_t alignment = ClassAlignment(classSize);
  std::uintptr_t start = (bump + alignment - 1) & ~(alignment - 1);
  if (bump == 0 || start + classSize > bumpEnd) {
    if (!NewChunk()) throw std::bad_alloc();
    start = bump;
  }
  bump = start + classSize;
  return reinterpret_cast<void*>(start);
}

}  // namespace

namespace ObjectPool {

void* Allocate(std::size_t size, std::size_t alignment) {
  if (!Pooled(size, alignment)) return ::operator new(size, std::align_val_t(alignment));
  const std::size_t classSize = ClassSize(size, alignment);
  FreeBlock*& head = freeBlocks[classSize / kGranule];
  if (FreeBlock* block = head) {
    head = block->next;
    return block;
  }
  return Carve(classSize);
}

void Free(void* block, std::size_t size, std::size_t alignment) {
  if (!block) return;
  if (!Pooled(size, alignment)) {
    ::operator delete(block, std::align_val_t(alignment));
    return;
  }
  FreeBlock*& head = freeBlocks[ClassSize(size, alignment) / kGranule];
  head = new (block) FreeBlock{head};
}

}  // namespace ObjectPool
