/*
 * Plays seeded particle bursts in the headless fixture and compares whole pictures, so equal seeds
 * must give equal pixels. A burst needs one frame to start before Play is called.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_burst.hpp"
#include "engine/render/render_fixture.hpp"

namespace eng::test {
namespace {

class ParticleBurstTest : public RenderFixture {
protected:
    ParticleBurst* AddBurst(std::uint32_t seed) {
        ParticleBurst* b = world.CreateObject("burst")->AddComponent<ParticleBurst>();
        b->seed = seed;
        b->count = 8;
        b->size = 0.2f;
        b->minLifetime = 0.4f;
        b->maxLifetime = 0.5f;
        return b;
    }
    // The shift drops alpha, so opaque black background counts as unlit.
    static int LitPixels(const PixelImage& img) {
        int lit = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if ((img.At(x, y) >> 8) != 0) ++lit;
        return lit;
    }
};

TEST_F(ParticleBurstTest, SameSeedRepeatsTheBurstAndItFadesOut) {
    // The picture of a fresh burst from the seed after six frames; the burst is left running.
    ParticleBurst* burst = nullptr;
    auto picture = [&](std::uint32_t seed) {
        // Only one burst may be in the world, or the earlier one would show in the next picture.
        if (burst) world.DestroyImmediate(&burst->Owner());
        burst = AddBurst(seed);
        Frame();  // started
        burst->Play();
        EXPECT_EQ(burst->AliveCount(), 8u);
        // Six frames are 0.1 seconds, well short of the shortest lifetime of 0.4.
        for (int i = 0; i < 6; ++i)
            Frame();
        return renderer->ReadPixels();
    };
    PixelImage first = picture(7);
    EXPECT_GT(LitPixels(first), 0);
    EXPECT_EQ(picture(7).rgba, first.rgba);
    EXPECT_NE(picture(8).rgba, first.rgba);

    // Past the longest lifetime nothing is left.
    for (int i = 0; i < 30; ++i)
        Frame();
    // With the six before, 36 frames make 0.6 seconds, past the 0.5 limit.
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_EQ(LitPixels(Frame()), 0);
}

}  // namespace
}  // namespace eng::test
