/*
 * Ties a world to a renderer with two callbacks, one that refreshes the cameras' screen size in
 * the Input phase and one that draws. Each draw collects the visible drawables afresh, sorts them
 * and draws them all through a single camera view.
 */
#include "engine/render/world_view.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/world_drawable.hpp"

namespace eng {

WorldView::WorldView(World& world, Renderer& renderer) : world_(world), renderer_(renderer) {
    // Set at once, so cameras have a size before the first Input phase runs.
    Camera::SetScreenSize(renderer_.OutputSize());
    hookId_ = world_.AddHook(FramePhase::Input,
                             [this] { Camera::SetScreenSize(renderer_.OutputSize()); });
    passId_ = renderer_.AddPass(RenderOrder::kWorld, [this](Renderer& r) { Draw(r); });
}

WorldView::~WorldView() {
    // Both callbacks capture this, so neither may outlive the view.
    renderer_.RemovePass(passId_);
    world_.RemoveHook(hookId_);
}

void WorldView::Draw(Renderer& renderer) {
    Camera* camera = Camera::Main(&world_);
    if (!camera) return;
    Camera::SetScreenSize(renderer.OutputSize());
    const CameraView view = camera->View();
    sorted_.clear();
    WorldDrawable::CollectVisible(world_, sorted_);
    // std::sort does not keep the order of equals; the creation index in DrawsAfter settles equal
    // layers and orders.
    std::sort(sorted_.begin(), sorted_.end(),
              [](const WorldDrawable* a, const WorldDrawable* b) { return b->DrawsAfter(*a); });
    for (WorldDrawable* d : sorted_)
        d->Draw(renderer, view);
}

}  // namespace eng
