#include <gtest/gtest.h>

#include <memory>

#include "render_fixture.hpp"

namespace {

using eng::Renderer;
using eng::Texture;

// A texture that outlives the renderer it was drawn with (a sprite held past the window's close)
// gives its device texture up with the renderer, so nothing later touches the freed device.
TEST(Texture, ADeviceTextureGoesWithItsRenderer) {
    std::shared_ptr<Texture> kept = eng::test::SolidTexture(eng::test::kRed);
    std::shared_ptr<Texture> other = eng::test::SolidTexture(eng::test::kGreen);
    std::unique_ptr<Renderer> first = Renderer::CreateSoftware(8, 8);
    std::unique_ptr<Renderer> second = Renderer::CreateSoftware(8, 8);
    ASSERT_TRUE(first && second);
    first->DrawQuad(kept.get(), {0, 0, 1, 1}, {{{0, 8}, {8, 8}, {8, 0}, {0, 0}}},
                    eng::Color::White());
    second->DrawQuad(other.get(), {0, 0, 1, 1}, {{{0, 8}, {8, 8}, {8, 0}, {0, 0}}},
                     eng::Color::White());
    ASSERT_TRUE(kept->OnDevice());
    ASSERT_TRUE(other->OnDevice());

    first.reset();
    EXPECT_FALSE(kept->OnDevice());
    EXPECT_TRUE(other->OnDevice());  // another renderer's textures stay
    EXPECT_EQ(kept->Width(), 4);     // its size is still known
    kept.reset();

    other.reset();  // a texture that goes first leaves nothing behind for its renderer
    second.reset();
}

}  // namespace
