#pragma once
// Scene objects: a name, a tag, an active flag, a transform, components and ordered children.
// A parent owns its children and an object its components. Objects are made only through the
// world (World::CreateObject, Instantiate). Structural changes that the world must not see while it
// walks its lists (destroy, scene loads) are queued to the end of the frame. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/transform.hpp"

namespace eng {

class Scene;
class World;

enum class IncludeInactive { No, Yes };
enum class KeepPosition { World, Local };

class SceneObject final : public Object {
public:
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    World& GetWorld() const { return world_; }
    Scene* GetScene() const { return scene_; }
    bool IsDestroying() const { return destroying_; }

    // Hierarchy.
    SceneObject* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(std::size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    // A direct child by name, or a path of names separated by "/".
    SceneObject* FindChild(std::string_view nameOrPath) const;
    // A null parent makes the object a root of its scene.
    void SetParent(SceneObject* parent, KeepPosition keep = KeepPosition::World);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const SceneObject& ancestor) const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component) {
        Component* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(IncludeInactive include = IncludeInactive::No) const {
        if (include == IncludeInactive::No && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(include)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(IncludeInactive include = IncludeInactive::No) const {
        std::vector<T*> out;
        CollectInChildren(out, include);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Calls the named handler with one argument on every component of this object that has it;
    // false when none has.
    bool SendMessage(std::string_view name, std::string_view argument = {});
    // The same with a component as the argument (Component::HandleComponentMessage).
    bool SendMessage(std::string_view name, Component& argument);

private:
    friend class World;
    friend class Scene;
    SceneObject(World& world, Scene* scene, std::string name);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, IncludeInactive include) const {
        if (include == IncludeInactive::No && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& child : children_)
            child->CollectInChildren(out, include);
    }
    void Attach(std::unique_ptr<Component> component);
    // Calls `handle` on a snapshot of the components, so handlers may add or remove components.
    template <class F>
    bool Dispatch(F&& handle);
    void UpdateActiveInHierarchy(bool parentActive);
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<SceneObject> Detach();

    World& world_;
    Scene* scene_;
    SceneObject* parent_ = nullptr;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
};

}  // namespace eng
