/*
 * Simulates and draws short-lived quads thrown out from one point. Play fills the particle list,
 * Update ages, moves and removes its entries, and Draw fades what is left; an empty list means
 * nothing is playing.
 */
#include "engine/render/particle_burst.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/render/renderer.hpp"

namespace eng {

// Keeps 24 of the 32 random bits, which a float holds exactly, so `unit` stays below 1. A raw
// value of 2^31 gives 0.5, which between 1.5 and 4 is 2.75.
float ParticleBurst::Uniform(float lo, float hi) {
    // Built from the raw engine output rather than a standard distribution, whose results differ
    // between standard libraries: the same seed gives the same burst everywhere.
    float unit = static_cast<float>(random_() >> 8) / static_cast<float>(1u << 24);
    return lo + (hi - lo) * unit;
}

void ParticleBurst::Awake() {
    particles_.reserve(static_cast<std::size_t>(std::max(count, 0)));
}

void ParticleBurst::Play() {
    // Seeded at the first Play only, so later bursts continue the sequence and differ from one
    // another; changing `seed` afterwards has no effect.
    if (!seeded_) {
        random_.seed(seed);
        seeded_ = true;
    }
    particles_.clear();
    const int n = std::max(count, 0);
    particles_.reserve(static_cast<std::size_t>(n));
    const Vec2 origin = GetTransform().Position().XY();
    for (int i = 0; i < n; ++i) {
        float angle = Uniform(0, 2 * 3.14159265f);
        float speed = Uniform(minSpeed, maxSpeed);
        // The floor keeps Draw from dividing by zero.
        float lifetime = std::max(Uniform(minLifetime, maxLifetime), 1e-3f);
        particles_.push_back(
            {origin, {std::cos(angle) * speed, std::sin(angle) * speed}, 0, lifetime});
    }
}

void ParticleBurst::Stop() {
    particles_.clear();
}

void ParticleBurst::Update() {
    if (particles_.empty()) return;
    const float dt = static_cast<float>(GetWorld().GetTime().deltaTime);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    // Removing expired particles here keeps age / lifetime below 1 in Draw, so alpha does not turn
    // negative.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleBurst::Draw(Renderer& renderer, const CameraView& view) {
    if (particles_.empty()) return;
    Texture* texture = sprite && sprite->texture ? sprite->texture.get() : nullptr;
    Rect uv{0, 0, 1, 1};
    float halfW = size * view.pixelsPerUnit / 2, halfH = halfW;
    if (texture) {
        uv = sprite->TextureUv();
        // Height stays at `size` and width follows the sprite: a 64 x 32 sprite is drawn twice as
        // wide as high.
        if (sprite->rect.height > 0) halfW = halfH * sprite->rect.width / sprite->rect.height;
    }
    for (const Particle& p : particles_) {
        Color c = startColor;
        c.a *= 1 - p.age / p.lifetime;
        Vec2 s = view.WorldToScreen(p.position);
        renderer.DrawQuad(texture, uv,
                          {Vec2{s.x - halfW, s.y + halfH}, Vec2{s.x + halfW, s.y + halfH},
                           Vec2{s.x + halfW, s.y - halfH}, Vec2{s.x - halfW, s.y - halfH}},
                          c);
    }
}

}  // namespace eng
