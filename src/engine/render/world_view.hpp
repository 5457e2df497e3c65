#pragma once
// The world view: draws the world's sprites and particles through the main camera, as the
// renderer's pass at RenderOrder::kWorld, sorted by layer, order and creation. In the world's
// Input phase it gives every camera the output's size, so that aspects follow a resized window
// from the first update on. Make one per world and renderer; it detaches when it goes, and must
// go before the world and the renderer. Main thread only.
#include <vector>

namespace eng {

class Renderer;
class World;
class WorldDrawable;

class WorldView {
public:
    WorldView(World& world, Renderer& renderer);
    ~WorldView();
    WorldView(const WorldView&) = delete;
    WorldView& operator=(const WorldView&) = delete;

    // Draws the world once; the renderer's pass calls it.
    void Draw(Renderer& renderer);

private:
    World& world_;
    Renderer& renderer_;
    int passId_ = 0;
    int hookId_ = 0;
    // Kept between frames so that drawing allocates nothing once it has grown.
    std::vector<WorldDrawable*> sorted_;
};

}  // namespace eng
