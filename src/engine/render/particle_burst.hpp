#pragma once
// A burst of particles for hit effects: Play throws `count` small quads out from the object's
// position in random directions, each with its own speed and lifetime, fading out as it ages and
// falling under `gravity`. The random numbers come from `seed`, so a run repeats exactly. Main
// thread only; particles move in Update (scaled time) and are drawn in the Render phase.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/render/world_drawable.hpp"

namespace eng {

class ParticleBurst final : public Cloneable<ParticleBurst, WorldDrawable> {
public:
    int count = 12;
    float minSpeed = 1.5f, maxSpeed = 4;           // world units per second
    float minLifetime = 0.3f, maxLifetime = 0.6f;  // seconds
    float size = 0.15f;  // world units; a sprite is drawn at this height, its aspect kept
    float gravity = 0;   // world units per second squared, downwards
    Color startColor = Color::White();
    std::shared_ptr<Sprite> sprite;  // null: plain quads of the colour
    std::uint32_t seed = 1;

    // Starts a new burst at the object's world position; particles still flying are dropped.
    void Play();
    void Stop();
    bool IsPlaying() const { return !particles_.empty(); }
    std::size_t AliveCount() const { return particles_.size(); }

    // Makes room for a whole burst, so that bursts in play allocate nothing.
    void Awake() override;
    void Update() override;
    void Draw(Renderer& renderer, const CameraView& view) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float lifetime;
    };
    float Uniform(float lo, float hi);

    std::vector<Particle> particles_;
    std::mt19937 random_;
    bool seeded_ = false;
};

}  // namespace eng
