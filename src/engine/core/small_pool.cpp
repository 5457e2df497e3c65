/*
 * Rounds each request up to a multiple of 32 bytes and uses the result as an index into
 * thread-local lists, so a pooled allocation or release is a pop or a push without a lock. Blocks
 * carry no header, so the size given on release must lead to the same class.
 */
#include "engine/core/small_pool.hpp"

#include <array>
#include <new>

namespace eng {
namespace {

constexpr std::size_t kGrain = 32;
constexpr std::size_t kClasses = 48;  // up to 1.5 KB

struct FreeBlock {
    FreeBlock* next;
};

// The lists outlive every pooled object of their thread; what they hold goes back to the heap
// when the thread ends.
struct FreeLists {
    std::array<FreeBlock*, kClasses> heads{};
    ~FreeLists() {
        for (FreeBlock* head : heads)
            while (head) {
                FreeBlock* next = head->next;
                ::operator delete(head);
                head = next;
            }
    }
};

FreeLists& Lists() {
    thread_local FreeLists lists;
    return lists;
}

std::size_t ClassOf(std::size_t size) {
    // Sizes 1 to 32 give class 0, 33 gives 1 and 1536 gives 47, the last pooled class; 1537 gives
    // 48 and goes to the heap. Size 0 shares class 0.
    return (size + kGrain - 1) / kGrain - (size > 0 ? 1 : 0);
}

}  // namespace

void* PoolAllocate(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    FreeBlock*& head = Lists().heads[c];
    if (FreeBlock* block = head) {
        head = block->next;
        return block;
    }
    // Allocates the full size of the class, since the block may later serve a larger request of
    // that class.
    return ::operator new((c + 1) * kGrain);
}

void PoolFree(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    FreeBlock*& head = Lists().heads[c];
    freed->next = head;
    head = freed;
}

void PoolReserve(std::size_t size, std::size_t count) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return;
    FreeBlock*& head = Lists().heads[c];
    std::size_t free = 0;
    for (const FreeBlock* block = head; block && free < count; block = block->next)
        ++free;
    for (; free < count; ++free) {
        auto* block = static_cast<FreeBlock*>(::operator new((c + 1) * kGrain));
        block->next = head;
        head = block;
    }
}

}  // namespace eng
