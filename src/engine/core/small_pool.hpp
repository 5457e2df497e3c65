#pragma once
// A pool for the small objects that play makes and drops all the time (tweens, routine frames):
// blocks of a size class are kept on a free list of the thread that freed them, so that once the
// classes in use are warm, making such an object allocates nothing. Blocks above the largest
// class come from the global heap. Any thread; a block may be freed on another thread than the
// one that made it (it then joins that thread's list).
#include <cstddef>

namespace eng {

void* PoolAllocate(std::size_t size);
// `size` must be the size the block was asked with.
void PoolFree(void* block, std::size_t size) noexcept;
// Makes sure this thread's list holds at least `count` free blocks for objects of `size` bytes,
// so that a burst of that many such objects (made at a busy moment of play) allocates nothing.
void PoolReserve(std::size_t size, std::size_t count);

// Gives a class pooled storage: derive from it (class-specific new and delete are inherited; with
// a virtual destructor the delete receives the object's whole size).
struct Pooled {
    static void* operator new(std::size_t size) { return PoolAllocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { PoolFree(block, size); }
};

}  // namespace eng
