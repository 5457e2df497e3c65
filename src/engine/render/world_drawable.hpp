#pragma once
// The base of components drawn in the world under the camera (sprites, particles). A drawable
// is drawn while it is enabled and its object is active, in order of sorting layer, then sorting
// order, then creation: what sorts higher is drawn later, over the rest. Main thread only; drawn
// in the world's Render phase by the world view.
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/render/camera.hpp"

namespace eng {

class Renderer;
class World;

class WorldDrawable : public Component {
public:
    ~WorldDrawable() override;

    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Whether this one is drawn after (over) the other.
    bool DrawsAfter(const WorldDrawable& other) const;

    virtual void Draw(Renderer& renderer, const CameraView& view) = 0;

    // Appends the drawables of the world that are drawn this frame, unsorted.
    static void CollectVisible(const World& world, std::vector<WorldDrawable*>& out);

    void OnEnable() final;
    void OnDisable() final;

protected:
    WorldDrawable() = default;
    WorldDrawable(const WorldDrawable& other);

private:
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace eng
