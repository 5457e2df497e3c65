#pragma once
// Templates: named recipes that build an object tree, and the reference map used when a live tree
// is cloned. Instantiating goes through World::Instantiate. Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/resources.hpp"

namespace eng {

class SceneObject;

// Builds the content of a template's root object (its components and children).
class Template {
public:
    using Recipe = std::function<void(SceneObject& root)>;

    Template() = default;
    // `assets`: what the recipe loads, so that a caller can load it in the background first
    // (Resources::Preload) and building the tree then takes no decoding on the main thread.
    Template(std::string name, Recipe recipe, std::vector<AssetRef> assets = {})
        : name_(std::move(name)), recipe_(std::move(recipe)), assets_(std::move(assets)) {}

    const std::string& Name() const { return name_; }
    const std::vector<AssetRef>& Assets() const { return assets_; }
    explicit operator bool() const { return static_cast<bool>(recipe_); }
    void Build(SceneObject& root) const {
        if (recipe_) recipe_(root);
    }

private:
    std::string name_;
    Recipe recipe_;
    std::vector<AssetRef> assets_;
};

// Templates known by name: the game registers its recipes at start, resources look them up.
class TemplateLibrary {
public:
    static void Register(Template t);
    static const Template* Find(std::string_view name);
    static void Clear();
};

// Makes the library's templates resources: Resources::Load<Template>("maps/intro") gives a copy of
// the recipe registered under that name.
void RegisterTemplateLoader();

// Maps the originals of a cloned tree to their copies, so that references inside the tree point
// at the copies and references outside stay as they were.
class RefRemap {
public:
    void Add(const Object& original, const Object& copy) {
        map_[Key(original.Handle())] = copy.Handle();
    }
    template <class T>
    void Remap(Ref<T>& ref) const {
        auto it = map_.find(Key(ref.Id()));
        if (it != map_.end()) ref.Rebind(it->second);
    }

private:
    static std::uint64_t Key(HandleId id) {
        return (std::uint64_t{id.index} << 32) | id.generation;
    }
    std::unordered_map<std::uint64_t, HandleId> map_;
};

}  // namespace eng
