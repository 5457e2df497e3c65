#pragma once
// Hands the latest value from one thread to another without locks: the writer (audio thread)
// fills its back buffer and publishes it; the reader (main thread) takes the newest published one.
// The writer must fill every field of the back buffer before each Publish, since the buffer it gets
// back may hold a value from two publishes ago.
#include <array>
#include <atomic>

namespace eng {

template <class T>
class TripleBuffer {
public:
    explicit TripleBuffer(const T& initial) : buffers_{initial, initial, initial} {}

    // Writer.
    T& Back() { return buffers_[back_]; }
    void Publish() { back_ = middle_.exchange(back_ | kFresh, std::memory_order_acq_rel) & kIndex; }

    // Reader: takes the newest published value, if any; true when it changed.
    bool Refresh() {
        if ((middle_.load(std::memory_order_relaxed) & kFresh) == 0) return false;
        front_ = middle_.exchange(front_, std::memory_order_acq_rel) & kIndex;
        return true;
    }
    const T& Front() const { return buffers_[front_]; }

private:
    static constexpr unsigned kIndex = 3;
    static constexpr unsigned kFresh = 4;

    std::array<T, 3> buffers_;
    unsigned back_ = 0;   // writer only
    unsigned front_ = 1;  // reader only
    alignas(64) std::atomic<unsigned> middle_{2};
};

}  // namespace eng
