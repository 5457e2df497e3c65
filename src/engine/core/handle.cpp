/*
 * Keeps live objects in a table of slots, reusing freed slots before growing. Releasing a slot
 * advances its generation, so ids handed out earlier no longer match.
 */
#include "engine/core/handle.hpp"

namespace eng {

std::vector<HandleTable::Slot>& HandleTable::Slots() {
    static std::vector<Slot> slots(1);  // slot 0 stays unused so that {0, 0} is always empty
    return slots;
}

std::vector<std::uint32_t>& HandleTable::FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}

HandleId HandleTable::Register(Object* object) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}

void HandleTable::Release(HandleId id) {
    auto& slots = Slots();
    if (id.generation == 0 || id.index >= slots.size()) return;
    Slot& s = slots[id.index];
    // A second release of the same id stops here, so its slot is not listed as free twice.
    if (s.generation != id.generation) return;
    s.object = nullptr;
    // After 0xffffffff the count wraps to 0, which marks an empty id, so it moves on to 1.
    if (++s.generation == 0) s.generation = 1;
    FreeSlots().push_back(id.index);
}

std::size_t HandleTable::LiveCount() {
    return Slots().size() - 1 - FreeSlots().size();
}

}  // namespace eng
