#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/render/render_fixture.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/software_canvas.hpp"

namespace eng::test {
namespace {

// A stage-sized sheet: one green square of 256 texels far down it, red everywhere else. Large
// quads cut from far into a big sheet once made a software renderer read far outside the sheet.
constexpr int kSheetW = 1162, kSheetH = 2168, kSquareX = 256, kSquareY = 1126, kSquare = 256;

std::shared_ptr<Texture> Sheet() {
    return std::make_shared<Texture>("sheet", MakeImage(kSheetW, kSheetH, [](int x, int y) {
                                         const bool in = x >= kSquareX && x < kSquareX + kSquare &&
                                                         y >= kSquareY && y < kSquareY + kSquare;
                                         return in ? kGreen : kRed;
                                     }));
}

struct QuadCase {
    const char* name;
    float centreX, centreY, half, angle;  // screen pixels, radians
    bool mirrorX, mirrorY;
};

TEST(SoftwareCanvasTest, LargeQuadsFromFarIntoASheetShowOnlyTheirTexels) {
    const QuadCase cases[] = {
        {"running past the left edge", 107, 1025, 355, 0, false, false},
        {"inside the picture", 455, 1025, 355, 0, false, false},
        {"mirrored", 455, 1025, 355, 0, true, false},
        {"upside down", 455, 1025, 355, 0, false, true},
        {"larger than the picture", 540, 1170, 1400, 0, false, false},
        {"turned a little", 540, 1170, 420, 0.1f, false, false},
        {"turned and mirrored", 540, 1170, 600, 2.0f, true, false},
    };
    auto renderer = Renderer::CreateSoftware(1080, 2340);
    ASSERT_TRUE(renderer);
    auto sheet = Sheet();
    const Rect uv{static_cast<float>(kSquareX) / kSheetW, static_cast<float>(kSquareY) / kSheetH,
                  static_cast<float>(kSquare) / kSheetW, static_cast<float>(kSquare) / kSheetH};
    for (const QuadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const float sx = c.mirrorX ? -c.half : c.half, sy = c.mirrorY ? -c.half : c.half;
        const float ca = std::cos(c.angle), sa = std::sin(c.angle);
        auto at = [&](float x, float y) {
            return Vec2{c.centreX + x * ca - y * sa, c.centreY + x * sa + y * ca};
        };
        // bottom-left, bottom-right, top-right, top-left; y grows downwards on screen.
        const std::array<Vec2, 4> corners = {at(-sx, sy), at(sx, sy), at(sx, -sy), at(-sx, -sy)};
        const int pass = renderer->AddPass(0, [&](Renderer& r) {
            r.DrawQuad(sheet.get(), uv, corners, {1, 1, 1, 1});
        });
        renderer->RenderFrame();
        const PixelImage img = renderer->ReadPixels();
        // Probes well inside the quad (and inside the picture) must all show the green square.
        int probed = 0;
        for (float y = -0.8f; y <= 0.8f; y += 0.1f)
            for (float x = -0.8f; x <= 0.8f; x += 0.1f) {
                const Vec2 p = at(x * c.half, y * c.half);
                if (p.x < 0 || p.y < 0 || p.x >= img.width || p.y >= img.height) continue;
                ++probed;
                ASSERT_EQ(img.At(static_cast<int>(p.x), static_cast<int>(p.y)), kGreen)
                    << "at " << p.x << ", " << p.y;
            }
        EXPECT_GT(probed, 50);
        renderer->RemovePass(pass);
    }
}

// bottom-left, bottom-right, top-right, top-left of the rectangle (x, y) to (x + w, y + h), y down.
std::array<Vec2, 4> Box(float x, float y, float w, float h) {
    return {Vec2{x, y + h}, Vec2{x + w, y + h}, Vec2{x + w, y}, Vec2{x, y}};
}

// A 4 x 4 picture whose texel (x, y) has red 10 + x and green 20 + y, opaque.
PixelImage Numbered() {
    return MakeImage(4, 4, [](int x, int y) {
        return (std::uint32_t(10 + x) << 24) | (std::uint32_t(20 + y) << 16) | 0xff;
    });
}

std::uint32_t NumberedTexel(int x, int y) {
    return (std::uint32_t(10 + x) << 24) | (std::uint32_t(20 + y) << 16) | 0xff;
}

// Which texel each pixel of a picture drawn onto an 8 x 8 canvas shows: the nearest texel, each
// pixel sampled at its centre, mirrored and turned quads mapping as their corners say.
TEST(SoftwareCanvasTest, PixelsShowTheTexelUnderTheirCentre) {
    struct Case {
        const char* name;
        std::array<Vec2, 4> corners;
        // The texel pixel (x, y) shows, for pixels inside the 4 x 4 or 8 x 8 square at the origin.
        std::uint32_t (*expected)(int x, int y);
        int size;
    };
    const Case cases[] = {
        {"one to one", Box(0, 0, 4, 4), [](int x, int y) { return NumberedTexel(x, y); }, 4},
        {"twice as large", Box(0, 0, 8, 8),
         [](int x, int y) { return NumberedTexel(x / 2, y / 2); }, 8},
        {"mirrored left to right",
         {Vec2{4, 4}, Vec2{0, 4}, Vec2{0, 0}, Vec2{4, 0}},
         [](int x, int y) { return NumberedTexel(3 - x, y); },
         4},
        {"upside down",
         {Vec2{0, 0}, Vec2{4, 0}, Vec2{4, 4}, Vec2{0, 4}},
         [](int x, int y) { return NumberedTexel(x, 3 - y); },
         4},
        // A quarter turn: the picture's top edge runs down its right side.
        {"turned a quarter",
         {Vec2{0, 0}, Vec2{0, 4}, Vec2{4, 4}, Vec2{4, 0}},
         [](int x, int y) { return NumberedTexel(y, 3 - x); },
         4},
    };
    const PixelImage picture = Numbered();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto canvas = SoftwareCanvas::Create(8, 8);
        ASSERT_TRUE(canvas);
        canvas->Clear(Color::Black());
        canvas->DrawQuad(&picture, {}, {0, 0, 1, 1}, c.corners, Color::White());
        const PixelImage img = canvas->ReadPixels();
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool inside = x < c.size && y < c.size;
                ASSERT_EQ(img.At(x, y), inside ? c.expected(x, y) : kBlack)
                    << "at " << x << ", " << y;
            }
    }
}

// Quads that meet along an edge, wherever it falls between pixel centres, draw each pixel once:
// half-transparent white over black shows no seam (drawn twice) and no gap (not drawn).
TEST(SoftwareCanvasTest, QuadsThatShareAnEdgeDrawEachPixelOnce) {
    for (const float edge : {3.0f, 3.5f, 3.25f, 3.75f}) {
        SCOPED_TRACE(edge);
        // Each splits the 8 x 8 square in two: upright, slanted, and corner to corner (two
        // triangles, each a quad with a corner twice).
        using Quad = std::array<Vec2, 4>;
        struct Split {
            Quad first, second;
        };
        const Split splits[] = {
            {Box(0, 0, edge, 8), Box(edge, 0, 8 - edge, 8)},
            {Quad{Vec2{0, 8}, Vec2{edge + 2.4f, 8}, Vec2{edge, 0}, Vec2{0, 0}},
             Quad{Vec2{edge + 2.4f, 8}, Vec2{8, 8}, Vec2{8, 0}, Vec2{edge, 0}}},
            {Quad{Vec2{0, 8}, Vec2{0, 8}, Vec2{8, 0}, Vec2{0, 0}},
             Quad{Vec2{0, 8}, Vec2{8, 8}, Vec2{8, 0}, Vec2{8, 0}}},
        };
        for (std::size_t i = 0; i < std::size(splits); ++i) {
            SCOPED_TRACE(i);
            auto canvas = SoftwareCanvas::Create(8, 8);
            ASSERT_TRUE(canvas);
            canvas->Clear(Color::Black());
            for (const Quad& quad : {splits[i].first, splits[i].second})
                canvas->DrawQuad(nullptr, {}, {}, quad, {1, 1, 1, 0.5f});
            const PixelImage img = canvas->ReadPixels();
            const std::uint32_t once = 0x808080ff;
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    ASSERT_EQ(img.At(x, y), once) << "at " << x << ", " << y;
        }
    }
}

// The colour multiplies each texel and the result is drawn over what is there, as the window's
// renderer blends: out = source * alpha + destination * (1 - alpha).
TEST(SoftwareCanvasTest, TheColourTintsAndTheAlphaBlends) {
    struct Case {
        const char* name;
        std::uint32_t texel;
        Color color;
        std::uint32_t expected;  // over opaque blue
    };
    const Case cases[] = {
        {"opaque as it is", 0x336699ff, Color::White(), 0x336699ff},
        {"tinted", 0xffffffff, Color{1, 0.5f, 0, 1}, 0xff8000ff},
        {"half transparent texel", 0xff000080, Color::White(), 0x80007fff},
        {"half transparent colour", 0x00ff00ff, Color{1, 1, 1, 0.5f}, 0x00807fff},
        {"transparent texel", 0xff000000, Color::White(), 0x0000ffff},
        {"transparent colour", 0xffffffff, Color::Clear(), 0x0000ffff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto canvas = SoftwareCanvas::Create(4, 4);
        ASSERT_TRUE(canvas);
        canvas->Clear({0, 0, 1, 1});
        const PixelImage texel = MakeImage(1, 1, [&](int, int) { return c.texel; });
        canvas->DrawQuad(&texel, {}, {0, 0, 1, 1}, Box(0, 0, 4, 4), c.color);
        EXPECT_EQ(canvas->ReadPixels().At(2, 2), c.expected);
    }
    // Without a picture the colour fills the quad, blended the same way.
    auto canvas = SoftwareCanvas::Create(4, 4);
    ASSERT_TRUE(canvas);
    canvas->Clear(Color::Clear());
    canvas->DrawQuad(nullptr, {}, {}, Box(0, 0, 4, 4), Color{1, 0, 0, 0.5f});
    EXPECT_EQ(canvas->ReadPixels().At(1, 1), 0x80000080u) << "alpha builds up from transparent";
}

// A sprite cut from a sheet never shows its neighbours, however it is scaled or placed.
TEST(SoftwareCanvasTest, ASpriteShowsOnlyItsPartOfTheSheet) {
    // A 2 x 2 green sprite at texels (2, 2) to (4, 4) of an 8 x 8 red sheet.
    const PixelImage sheet = MakeImage(
        8, 8, [](int x, int y) { return x >= 2 && x < 4 && y >= 2 && y < 4 ? kGreen : kRed; });
    const Rect uv{2.0f / 8, 2.0f / 8, 2.0f / 8, 2.0f / 8};
    for (const float scale : {1.0f, 3.7f, 11.3f})
        for (const float offset : {0.0f, 0.49f, 0.51f}) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", offset " << offset);
            auto canvas = SoftwareCanvas::Create(32, 32);
            ASSERT_TRUE(canvas);
            canvas->Clear(Color::Black());
            canvas->DrawQuad(&sheet, {}, uv, Box(offset, offset, 2 * scale, 2 * scale),
                             Color::White());
            const PixelImage img = canvas->ReadPixels();
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    ASSERT_NE(img.At(x, y), kRed) << x << ", " << y;
        }
}

// Draws stay inside the clip; nested clips (through the renderer) meet; an empty clip draws
// nothing; the clip goes with the frame.
TEST(SoftwareCanvasTest, DrawsStayInsideTheClip) {
    auto renderer = Renderer::CreateSoftware(8, 8);
    ASSERT_TRUE(renderer);
    int step = 0;
    renderer->AddPass(0, [&](Renderer& r) {
        if (step == 0) {
            r.PushClipRect({2, 2, 4, 4});
            r.PushClipRect({4, 0, 8, 8});
        } else if (step == 1) {
            r.PushClipRect({0, 0, 0, 0});
        }
        r.FillRect({0, 0, 8, 8}, {0, 1, 0, 1});
    });
    struct Expect {
        int x, y;
        bool drawn;
    };
    const std::vector<std::vector<Expect>> perStep = {
        {{1, 1, false}, {3, 3, false}, {4, 4, true}, {5, 2, true}, {6, 4, false}, {5, 6, false}},
        {{0, 0, false}, {4, 4, false}, {7, 7, false}},
        {{0, 0, true}, {7, 7, true}},
    };
    for (step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        renderer->RenderFrame();
        const PixelImage img = renderer->ReadPixels();
        for (const Expect& e : perStep[step])
            EXPECT_EQ(img.At(e.x, e.y), e.drawn ? kGreen : kBlack) << e.x << ", " << e.y;
    }
}

// Broken geometry draws nothing and does not fail: corners that are not numbers or are far out
// (a transform gone wrong), a quad of no area, a picture without pixels.
TEST(SoftwareCanvasTest, BrokenQuadsDrawNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const PixelImage empty{4, 4, {}};
    const PixelImage white = MakeImage(1, 1, [](int, int) { return kWhite; });
    struct Case {
        const char* name;
        const PixelImage* picture;
        std::array<Vec2, 4> corners;
    };
    const Case cases[] = {
        {"not a number", &white, {Vec2{0, 8}, Vec2{nan, 8}, Vec2{8, 0}, Vec2{0, 0}}},
        {"infinite", &white, {Vec2{0, inf}, Vec2{8, 8}, Vec2{8, 0}, Vec2{0, 0}}},
        {"far out", &white, {Vec2{-1e9f, 8}, Vec2{1e9f, 8}, Vec2{1e9f, 0}, Vec2{-1e9f, 0}}},
        {"a line", &white, {Vec2{0, 8}, Vec2{8, 0}, Vec2{8, 0}, Vec2{0, 8}}},
        {"a point", nullptr, {Vec2{4, 4}, Vec2{4, 4}, Vec2{4, 4}, Vec2{4, 4}}},
        {"no pixels", &empty, Box(0, 0, 8, 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto canvas = SoftwareCanvas::Create(8, 8);
        ASSERT_TRUE(canvas);
        canvas->Clear(Color::Black());
        canvas->DrawQuad(c.picture, {}, {0, 0, 1, 1}, c.corners, Color::White());
        const PixelImage img = canvas->ReadPixels();
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(img.At(x, y), kBlack) << x << ", " << y;
    }
}

// A canvas draws a texture from its pixels: nothing is uploaded and the pixels stay; a canvas
// made again at another size (a resized window) draws at that size.
TEST(SoftwareCanvasTest, TexturesAreDrawnFromTheirPixelsAndTheCanvasFollowsItsSize) {
    auto renderer = Renderer::CreateSoftware(8, 8);
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->Device(), nullptr);
    const auto texture = SolidTexture(kBlue);
    renderer->AddPass(0, [&](Renderer& r) {
        r.DrawQuad(texture.get(), {0, 0, 1, 1}, Box(0, 0, 8, 8), Color::White());
    });
    renderer->RenderFrame();
    EXPECT_EQ(renderer->ReadPixels().At(7, 7), kBlue);
    EXPECT_FALSE(texture->OnDevice());
    EXPECT_TRUE(texture->HoldsPixels());

    auto canvas = SoftwareCanvas::Create(8, 8);
    ASSERT_TRUE(canvas);
    ASSERT_TRUE(canvas->Resize(12, 5));
    EXPECT_EQ(canvas->Width(), 12);
    EXPECT_EQ(canvas->Height(), 5);
    canvas->Clear(Color::Black());
    canvas->DrawQuad(nullptr, {}, {}, Box(0, 0, 12, 5), {1, 0, 0, 1});
    EXPECT_EQ(canvas->ReadPixels().At(11, 4), kRed);
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

// A frame asked for exactly as the one before, with the same pictures in the same state, is not
// drawn again; any change to it is: a moved quad, a picture changed in place, another picture.
TEST(SoftwareCanvasTest, AnUnchangedFrameIsNotDrawnAgain) {
    auto canvas = SoftwareCanvas::Create(300, 300);  // large enough to draw in bands
    ASSERT_TRUE(canvas);
    const PixelImage red = MakeImage(1, 1, [](int, int) { return kRed; });
    const PixelImage* picture = &red;
    SoftwareCanvas::PictureStamp stamp{7, 0};
    float x = 0;
    Color clear = Color::Black();
    struct Step {
        const char* name;
        std::function<void()> change;
        bool drawn;
    };
    const Step steps[] = {
        {"the first frame", [] {}, true},
        {"the same again", [] {}, false},
        {"moved", [&] { x = 200; }, true},
        {"moved back", [&] { x = 0; }, true},
        {"changed in place", [&] { ++stamp.version; }, true},
        {"unchanged since", [] {}, false},
        {"another picture", [&] { stamp.serial = 8; }, true},
        {"another clear colour", [&] { clear = Color::White(); }, true},
        {"a picture without a stamp", [&] { stamp = {}; }, true},
        {"still without one", [] {}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        canvas->Clear(clear);
        canvas->DrawQuad(picture, stamp, {0, 0, 1, 1}, Box(x, 0, 100, 100), Color::White());
        canvas->Flush();
        EXPECT_EQ(canvas->Drew(), step.drawn);
        EXPECT_EQ(canvas->ReadPixels().At(50, 50), x == 0                    ? kRed
                                                   : clear == Color::Black() ? kBlack
                                                                             : kWhite);
    }
}

// The renderer stamps each texture it draws, so a texture changed in place or a new texture shows
// at once, however alike the frames are otherwise.
TEST(SoftwareCanvasTest, ATextureChangedOrReplacedShowsInTheNextFrame) {
    auto renderer = Renderer::CreateSoftware(300, 300);
    ASSERT_TRUE(renderer);
    auto texture = SolidTexture(kRed);
    renderer->AddPass(0, [&](Renderer& r) {
        r.DrawQuad(texture.get(), {0, 0, 1, 1}, Box(0, 0, 100, 100), Color::White());
    });
    renderer->DrawFrame();
    EXPECT_EQ(renderer->ReadPixels().At(50, 50), kRed);
    texture->EditPixels() = MakeImage(4, 4, [](int, int) { return kGreen; });
    renderer->DrawFrame();
    EXPECT_EQ(renderer->ReadPixels().At(50, 50), kGreen);
    texture = SolidTexture(kBlue);
    renderer->DrawFrame();
    EXPECT_EQ(renderer->ReadPixels().At(50, 50), kBlue);
}

}  // namespace
}  // namespace eng::test
