#pragma once
#include <cstddef>

// Storage behind `new` and `delete` of game objects and components. Blocks are carved in the
// order they are asked for from large chunks the kernel may back with huge pages, so an object,
// its components and the next object read from a file lie side by side: the passes over a large
// level then read memory nearly in order, from few pages. A freed block is kept for the next one
// of its size; chunks stay until the program ends. Objects are made and deleted on the main
// thread only. Under AddressSanitizer every block comes from the global heap, which checks it.
namespace ObjectPool {

void* Allocate(std::size_t size, std::size_t alignment);
void Free(void* block, std::size_t size, std::size_t alignment);

}  // namespace ObjectPool

// A standard container's allocator over the pool: an object's list of components then lies
// beside the object and its components.
template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) {}
  T* allocate(std::size_t count) { return static_cast<T*>(ObjectPool::Allocate(count * sizeof(T), alignof(T))); }
  void deallocate(T* block, std::size_t count) { ObjectPool::Free(block, count * sizeof(T), alignof(T)); }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const {
    return true;
  }
};
