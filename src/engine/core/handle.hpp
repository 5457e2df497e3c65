#pragma once
// Generation-checked handles to engine objects. A `Ref<T>` names a scene object or component by
// slot and generation; once its target is destroyed the slot's generation moves on and every Ref
// to it reads as empty. Main thread only.
#include <cstdint>
#include <type_traits>
#include <vector>

namespace eng {

class Object;

struct HandleId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live object
    constexpr bool operator==(const HandleId&) const = default;
};

// The table every live Object is registered in; slots are reused with a new generation.
class HandleTable {
public:
    static HandleId Register(Object* object);
    static void Release(HandleId id);
    static Object* Resolve(HandleId id) {
        auto& slots = Slots();
        if (id.generation == 0 || id.index >= slots.size()) return nullptr;
        const Slot& s = slots[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    static std::size_t LiveCount();

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<std::uint32_t>& FreeSlots();
};

// Base of everything a handle can name. Not copyable as an identity: a copy is a new object with
// a handle of its own (templates rely on that when they clone components).
class Object {
public:
    Object() : handle_(HandleTable::Register(this)) {}
    Object(const Object&) : handle_(HandleTable::Register(this)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { HandleTable::Release(handle_); }

    HandleId Handle() const { return handle_; }

private:
    HandleId handle_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Object*>(target)->Handle() : HandleId{}) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The target, or nullptr once it has been destroyed (or when the Ref was never set).
    T* Get() const { return static_cast<T*>(HandleTable::Resolve(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    HandleId Id() const { return id_; }
    void Reset() { id_ = {}; }

    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    // Templates use this to point a copied reference at the copy of its target.
    void Rebind(HandleId id) { id_ = id; }

private:
    HandleId id_;
};

}  // namespace eng
