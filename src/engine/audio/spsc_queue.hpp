#pragma once
// A fixed-size single-producer single-consumer queue without locks or allocation after
// construction: the main thread pushes mixer commands, the audio thread pops them. Pushed items
// become visible to the consumer only at Commit, so a group of commands arrives together.
#include <atomic>
#include <bit>
#include <cstddef>
#include <new>
#include <vector>

namespace eng {

template <class T>
class SpscQueue {
public:
    // Capacity is rounded up to a power of two.
    explicit SpscQueue(std::size_t capacity)
        : items_(std::bit_ceil(capacity)), mask_(items_.size() - 1) {}

    // Producer. False when full (the item is not queued).
    bool TryPush(const T& item) {
        if (write_ - read_.load(std::memory_order_acquire) == items_.size()) return false;
        items_[write_ & mask_] = item;
        ++write_;
        return true;
    }
    // Producer: makes every item pushed so far visible to the consumer.
    void Commit() { committed_.store(write_, std::memory_order_release); }
    // Producer: items pushed but not yet committed.
    std::size_t Uncommitted() const { return write_ - committed_.load(std::memory_order_relaxed); }

    // Consumer. False when no committed item is waiting.
    bool TryPop(T& item) {
        const std::size_t read = read_.load(std::memory_order_relaxed);
        if (read == committed_.load(std::memory_order_acquire)) return false;
        item = items_[read & mask_];
        read_.store(read + 1, std::memory_order_release);
        return true;
    }

private:
    std::vector<T> items_;
    std::size_t mask_;
    std::size_t write_ = 0;  // producer only
    alignas(64) std::atomic<std::size_t> committed_{0};
    alignas(64) std::atomic<std::size_t> read_{0};
};

}  // namespace eng
