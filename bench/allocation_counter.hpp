#pragma once
// Counts every heap allocation of the benchmark that includes it, so that it can report
// allocations per frame. Replaces the global allocation functions: include it in exactly one
// source file of a benchmark program. The replacements are never inlined: an optimised build that
// inlined them would see memory from operator new handed to free and warn of a mismatch.
#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long> gAllocations{0};

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
