#pragma once
// Counts every heap allocation of the benchmark that includes it, so that it can report
// allocations per frame. Replaces the global allocation functions: include it in exactly one
// source file of a benchmark program. The replacements are never inlined: an optimised build that
// inlined them would see memory from operator new handed to free and warn of a mismatch.
//
// To find where a frame allocates, run the benchmark with BR_BENCH_TRACE_ALLOCATIONS set: every
// allocation made while the benchmark has TraceAllocations on writes its size and call stack to
// standard error ("program(+0xOFFSET)" lines, which `addr2line -f -C -e program 0xOFFSET` names),
// and TraceFrame closes the lines of one frame that allocated.
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

inline std::atomic<long> gAllocations{0};
inline std::atomic<bool> gTracing{false};

// Turns tracing on or off; it stays off unless BR_BENCH_TRACE_ALLOCATIONS is set.
inline void TraceAllocations(bool on) {
    static const bool wanted = std::getenv("BR_BENCH_TRACE_ALLOCATIONS") != nullptr;
    gTracing.store(on && wanted);
}

// Writes without allocating; a stack walk that allocates (the unwinder loads on first use) is not
// traced again.
[[gnu::noinline]] inline void TraceAllocation(std::size_t size) {
    thread_local bool inside = false;
    if (inside) return;
    inside = true;
    char line[64];
    const int length = std::snprintf(line, sizeof line, "allocation :: %zu bytes\n", size);
    if (length > 0) (void)::write(STDERR_FILENO, line, static_cast<std::size_t>(length));
    void* frames[24];
    backtrace_symbols_fd(frames, backtrace(frames, 24), STDERR_FILENO);
    inside = false;
}

// Ends the traced allocations of a frame with a line that tells which frame they belong to.
inline void TraceFrame(double songTime, long allocations) {
    if (!gTracing.load() || allocations == 0) return;
    char line[96];
    const int length = std::snprintf(
        line, sizeof line, "frame :: song time %.3f s, %ld allocations\n", songTime, allocations);
    if (length > 0) (void)::write(STDERR_FILENO, line, static_cast<std::size_t>(length));
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++gAllocations;
    if (gTracing.load(std::memory_order_relaxed)) TraceAllocation(size);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
