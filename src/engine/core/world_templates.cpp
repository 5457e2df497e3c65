/*
 * Keeps templates by name in one map shared by the whole program, and builds scene objects from a
 * template or from a live tree. The resource loader registered here hands out copies of the map's
 * entries. Both ways of instantiating work inside a batch and settle the root's active state last,
 * just before the batch closes.
 */
#include <unordered_map>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"

namespace eng {
namespace {

std::unordered_map<std::string, Template>& Library() {
    static std::unordered_map<std::string, Template> library;
    return library;
}

}  // namespace

void TemplateLibrary::Register(Template t) {
    std::string name = t.Name();
    // A second template of the same name replaces the first, and a pointer got earlier from Find
    // then shows the new content. The name is copied out beforehand because t is moved from here.
    Library().insert_or_assign(std::move(name), std::move(t));
}

const Template* TemplateLibrary::Find(std::string_view name) {
    auto it = Library().find(std::string(name));
    return it == Library().end() ? nullptr : &it->second;
}

void TemplateLibrary::Clear() {
    Library().clear();
}

void RegisterTemplateLoader() {
    Resources::RegisterNamedLoader<Template>(
        [](std::string_view name) -> std::shared_ptr<Template> {
            // The resource gets its own copy, so it does not depend on the entry staying in the
            // library.
            const Template* t = TemplateLibrary::Find(name);
            return t ? std::make_shared<Template>(*t) : nullptr;
        });
}

SceneObject* World::Instantiate(const Template& t, SceneObject* parent, Activation activation) {
    BeginBatch();
    SceneObject* root = CreateObject(t.Name(), parent);
    // The root starts inactive so that nothing wakes before the recipe has built the whole tree.
    root->SetActive(false);
    t.Build(*root);
    root->SetActive(activation == Activation::Active);
    EndBatch();
    return root;
}

namespace {

struct CloneJob {
    World& world;
    RefRemap remap;
    std::vector<Component*> copies;

    SceneObject* Copy(const SceneObject& from, SceneObject* parent) {
        SceneObject* to = world.CreateObject(from.Name(), parent);
        to->SetTag(from.Tag());
        remap.Add(from, *to);
        Transform& t = to->GetTransform();
        const Transform& f = from.GetTransform();
        t.SetLocalPosition(f.LocalPosition());
        t.SetLocalRotation(f.LocalRotation());
        t.SetLocalScale(f.LocalScale());
        for (const auto& c : from.Components()) {
            std::unique_ptr<Component> copy = c->Clone();
            if (!copy) {
                Log::Warning("Template :: {} on {} can not be cloned and is left out",
                             c->TypeName(), from.Name());
                continue;
            }
            remap.Add(*c, *copy);
            copies.push_back(to->AddComponent(std::move(copy)));
        }
        to->SetActive(from.ActiveSelf());
        for (std::size_t i = 0; i < from.ChildCount(); ++i)
            Copy(*from.Child(i), to);
        return to;
    }
};

}  // namespace

SceneObject* World::Instantiate(const SceneObject& original, SceneObject* parent,
                                Activation activation) {
    BeginBatch();
    CloneJob job{*this, {}, {}};
    SceneObject* root = job.Copy(original, parent);
    // References are remapped only after the whole tree is copied: a component on the first child
    // may point to the second child, whose copy does not exist yet when the first is cloned.
    for (Component* c : job.copies)
        c->RemapRefs(job.remap);
    root->SetActive(activation == Activation::Active && original.ActiveSelf());
    EndBatch();
    return root;
}

}  // namespace eng
