/*
 * Keeps the tree of scene objects: who owns whom, which objects are active and which components
 * get a message. An object is owned by its parent's child list, or by its scene's root list when
 * it has no parent, and moves between them as a unique pointer. A change of active state runs down
 * from the object, its components first and then its children, and the world is asked to awaken,
 * enable or disable the components. Handlers may change the tree during such a walk, so walks that
 * call them go over handles taken beforehand and skip targets that are gone.
 */
#include "engine/core/scene_object.hpp"

#include <algorithm>
#include <array>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"

namespace eng {
namespace {

// Handles to the items of a list, taken before handlers run (they may add, remove or destroy
// items). Lists of up to kInline items stay on the stack, so that activating or deactivating a
// tree (a list view recycling its cells) allocates nothing.
template <class T>
class RefSnapshot {
public:
    static constexpr std::size_t kInline = 32;

    // The size is fixed here and decides the storage for good: 32 items fill the inline array, 33
    // go to the heap with one reservation.
    explicit RefSnapshot(const std::vector<std::unique_ptr<T>>& items) : size_(items.size()) {
        if (size_ > kInline) heap_.reserve(size_);
        for (std::size_t i = 0; i < size_; ++i) {
            if (size_ > kInline)
                heap_.emplace_back(items[i].get());
            else
                inline_[i] = items[i].get();
        }
    }
    const Ref<T>* begin() const { return size_ > kInline ? heap_.data() : inline_.data(); }
    const Ref<T>* end() const { return begin() + size_; }

private:
    std::size_t size_;
    std::array<Ref<T>, kInline> inline_;
    std::vector<Ref<T>> heap_;
};

}  // namespace

SceneObject::SceneObject(World& world, Scene* scene, std::string name)
    : world_(world), scene_(scene), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children and components go before the object's own fields, so their destructors still see
    // a whole owner.
    children_.clear();
    // Popping from the back destroys components in the reverse of the order they were attached.
    while (!components_.empty())
        components_.pop_back();
}

// Sets only the object's own flag. Under an inactive parent the flag is remembered, but no
// component hears of it until the parent becomes active.
void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
    // An object being destroyed counts as inactive whatever its flags say, so this walk can't wake
    // it again.
    bool now = parentActive && activeSelf_ && !destroying_;
    // Children depend on this object only through this value, so when it stays the same the whole
    // subtree is skipped.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    const RefSnapshot<Component> snapshot(components_);
    for (const Ref<Component>& ref : snapshot) {
        Component* c = ref.Get();
        if (!c) continue;
        // A handler that flipped the state again has already brought the rest up to date.
        if (activeInHierarchy_ != now) return;
        if (now) {
            // A component still in Created is awakened here, which covers those attached while the
            // object was inactive; later activations only enable it, and only if its own flag is
            // on.
            if (c->state_ == LifecycleState::Created)
                world_.Awaken(*c);
            else if (c->enabled_)
                world_.Enable(*c);
        } else {
            // A component that was never awakened, or is switched off itself, gets no disable
            // call, but its routines are stopped either way.
            if (c->state_ != LifecycleState::Created && c->enabled_) world_.Disable(*c);
            c->StopAllRoutines();
        }
    }
    // Taken after the component handlers, so children they added are included. Each child gets the
    // current state, not the one computed at the start, as a child's handler may change it.
    const RefSnapshot<SceneObject> children(children_);
    for (const Ref<SceneObject>& child : children)
        if (child) child->UpdateActiveInHierarchy(activeInHierarchy_);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // The reference stays valid after the move below, which hands over the pointer and leaves the
    // component in place.
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    // Owner and list entry are set before this, so that code run by registering or awakening finds
    // the component in its place.
    world_.RegisterComponent(c);
    if (activeInHierarchy_) world_.Awaken(c);
}

// Each part of the path names a direct child of the one before: "Panel/Title" is the child Title
// of the child Panel. Among equal names the first wins, and there is no going back to a second
// Panel if the first has no Title. Inactive children are found too.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty() && at) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& child : at->children_)
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // Still at the start only when the path was empty, which finds nothing.
    return at == this ? nullptr : const_cast<SceneObject*>(at);
}

// The caller must store the result, or the object is destroyed with it. The object has to be in
// its parent's or scene's list, as the search result is used unchecked. scene_ is kept.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it =
        std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    return self;
}

void SceneObject::SetParent(SceneObject* parent, KeepPosition keep) {
    if (parent == parent_) return;
    if (parent == this || (parent && parent->IsChildOf(*this))) {
        Log::Error("SceneObject :: can not make {} a child of itself or of its own child", name_);
        return;
    }
    // Read before detaching, while the old parent still takes part in the result.
    Vec3 worldPos = transform_.Position();
    float worldRot = transform_.Rotation();
    Vec3 worldScale = transform_.LossyScale();
    std::unique_ptr<SceneObject> self = Detach();
    if (parent) {
        parent->children_.push_back(std::move(self));
        parent_ = parent;
        SetSceneRecursive(parent->scene_);
    } else {
        // Without a parent the object becomes a root of the scene it is already in.
        scene_->roots_.push_back(std::move(self));
    }
    if (keep == KeepPosition::World) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        Vec3 ps = parent ? parent->transform_.LossyScale() : Vec3::One();
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        // World scale 6 under a parent scaled 2 needs local scale 3. On an axis where the parent's
        // scale is 0, the world value is used as it is.
        transform_.SetLocalScale(
            {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    // Last, so that handlers woken or stopped by the new parent's state see the object already in
    // place.
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_)
        child->SetSceneRecursive(scene);
}

std::size_t SceneObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

// The index is the final position: in A, B, C, D, moving A to 2 gives B, C, A, D. Anything past
// the end means last.
void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    std::size_t from = SiblingIndex();
    index = std::min(index, list.size() - 1);
    if (from == index) return;
    auto self = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

// True at any depth, but not for the object itself, which is why SetParent tests that case
// separately.
bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

// Every component present at the start is offered the message, even after one has handled it; the
// active and enabled states are not consulted. Those added by a handler meanwhile miss it.
template <class F>
bool SceneObject::Dispatch(F&& handle) {
    bool handled = false;
    std::vector<Ref<Component>> snapshot;
    for (const auto& c : components_)
        snapshot.emplace_back(c.get());
    for (const Ref<Component>& ref : snapshot)
        if (Component* c = ref.Get(); c && handle(*c)) handled = true;
    return handled;
}

bool SceneObject::SendMessage(std::string_view name, std::string_view argument) {
    return Dispatch([&](Component& c) { return c.HandleMessage(name, argument); });
}

bool SceneObject::SendMessage(std::string_view name, Component& argument) {
    return Dispatch([&](Component& c) { return c.HandleComponentMessage(name, argument); });
}

}  // namespace eng
