#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/render/image_io.hpp"
#include "render_fixture.hpp"

namespace {

using eng::Renderer;
using eng::Texture;

// A texture that outlives the renderer it was drawn with (a sprite held past the window's close)
// gives its device texture up with the renderer, so nothing later touches the freed device.
TEST(Texture, ADeviceTextureGoesWithItsRenderer) {
    std::shared_ptr<Texture> kept = eng::test::SolidTexture(eng::test::kRed);
    std::shared_ptr<Texture> other = eng::test::SolidTexture(eng::test::kGreen);
    auto first = std::make_unique<eng::test::DeviceRenderer>(8, 8);
    auto second = std::make_unique<eng::test::DeviceRenderer>(8, 8);
    ASSERT_TRUE(*first && *second);
    (*first)->DrawQuad(kept.get(), {0, 0, 1, 1}, {{{0, 8}, {8, 8}, {8, 0}, {0, 0}}},
                       eng::Color::White());
    (*second)->DrawQuad(other.get(), {0, 0, 1, 1}, {{{0, 8}, {8, 8}, {8, 0}, {0, 0}}},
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

// Pixels live on the CPU only until the upload: a decoded texture gives them up when it is
// drawn, and one made from an encoded picture holds none before its first use, decodes once and
// draws the same as a decoded one.
TEST(Texture, PixelsAreHeldOnlyUntilTheUpload) {
    const eng::PixelImage red =
        eng::test::MakeImage(4, 4, [](int, int) { return eng::test::kRed; });
    const std::optional<std::vector<std::uint8_t>> png = eng::EncodePng(red);
    ASSERT_TRUE(png);
    struct Case {
        const char* what;
        std::shared_ptr<Texture> texture;
        bool heldBeforeUse;
    };
    const Case cases[] = {
        {"decoded", std::make_shared<Texture>("decoded", red), true},
        {"encoded", std::make_shared<Texture>("encoded", 4, 4, *png), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.texture->HoldsPixels(), c.heldBeforeUse);
        EXPECT_EQ(c.texture->Width(), 4);
        EXPECT_EQ(c.texture->Pixels().At(1, 1), eng::test::kRed);
        EXPECT_TRUE(c.texture->HoldsPixels());

        eng::test::DeviceRenderer renderer(8, 8);
        ASSERT_TRUE(renderer);
        renderer->DrawQuad(c.texture.get(), {0, 0, 1, 1}, {{{0, 8}, {8, 8}, {8, 0}, {0, 0}}},
                           eng::Color::White());
        EXPECT_TRUE(c.texture->OnDevice());
        EXPECT_FALSE(c.texture->HoldsPixels());
        EXPECT_EQ(c.texture->Height(), 4);
        renderer->Present();
        EXPECT_EQ(renderer->ReadPixels().At(4, 4), eng::test::kRed);
    }
}

// Encoded bytes that no longer decode to the size the texture was made with (or at all) draw
// nothing, with one log line, instead of sprites cut from the wrong picture.
TEST(Texture, AnEncodedPictureThatDoesNotDecodeDrawsNothing) {
    const std::optional<std::vector<std::uint8_t>> png =
        eng::EncodePng(eng::test::MakeImage(2, 2, [](int, int) { return eng::test::kRed; }));
    ASSERT_TRUE(png);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* logged;
    };
    const Case cases[] = {
        {"another size", *png, "changed size"},
        {"damaged", {1, 2, 3, 4}, "could not be decoded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto texture = std::make_shared<Texture>("sheet", 4, 4, c.bytes);
        eng::test::DeviceRenderer renderer(8, 8);
        ASSERT_TRUE(renderer);
        eng::LogCapture log;
        for (int frame = 0; frame < 2; ++frame)
            renderer->DrawQuad(texture.get(), {0, 0, 1, 1}, {{{0, 8}, {8, 8}, {8, 0}, {0, 0}}},
                               eng::Color::White());
        EXPECT_FALSE(texture->OnDevice());
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.logged));
        EXPECT_EQ(log.Count(c.logged), 1);
    }
}

}  // namespace
