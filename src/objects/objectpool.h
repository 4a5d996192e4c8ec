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
