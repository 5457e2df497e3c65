#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/render/render_fixture.hpp"
#include "engine/render/renderer.hpp"

namespace eng::test {
namespace {

// A stage-sized sheet: one green square of 256 texels far down it, red everywhere else. Drawn
// large on a tall picture, the software renderer used to read far outside the sheet (garbage or a
// crash) for such a quad.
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

TEST(SoftwareGeometryTest, LargeQuadsFromFarIntoASheetShowOnlyTheirTexels) {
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

}  // namespace
}  // namespace eng::test
