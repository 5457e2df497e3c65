#pragma once
// A scene: the root objects loaded together. The world holds the active scene and the scene of
// objects kept across loads. Main thread only.
#include <memory>
#include <string>
#include <vector>

namespace eng {

class SceneObject;
class World;

class Scene {
public:
    Scene(World& world, std::string name) : world_(world), name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    World& GetWorld() const { return world_; }
    std::size_t RootCount() const { return roots_.size(); }
    SceneObject* Root(std::size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }

private:
    friend class SceneObject;
    friend class World;

    World& world_;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace eng
