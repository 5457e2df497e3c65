/*
 * Builds small canvases, renders them to an image and checks single pixels at points picked to
 * fall on one side or the other of an expected edge. Within a test a component may be changed and
 * rendered again, so settings from earlier steps stay in force. Heights are measured from the
 * bottom, as in the layouts, and Row turns them into image rows.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_mask.hpp"
#include "ui_test_scene.hpp"

namespace {

using eng::Color;
using uitest::Rgb;
using uitest::UiScene;

constexpr int kW = 640, kH = 1136;  // one pixel per canvas unit
constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// Pixel row of a height measured from the bottom of the screen.
int Row(int yFromBottom) {
    return kH - 1 - yFromBottom;
}

// Front is created first but has the higher sorting order, so drawing in order of creation would
// leave red over both panels. A spans x 50 to 150 and B 100 to 200: 70 falls in A alone, 130 in
// both.
TEST(CanvasDrawing, LaterCanvasesAndSiblingsDrawOnTop) {
    UiScene scene(kW, kH);
    auto* front = scene.Canvas("Front", 2);
    auto* back = scene.Canvas("Back", 1);
    scene.Panel("BackPanel", back, UiScene::Fill(), kRed);
    scene.Panel("A", front, {{0, 0}, {0, 0}, {100, 100}, {100, 100}}, kBlue);
    scene.Panel("B", front, {{0, 0}, {0, 0}, {150, 100}, {100, 100}}, {0, 1, 0, 1});
    auto image = scene.Render();
    EXPECT_EQ(Rgb(image, 400, Row(400)), 0xFF0000u);
    EXPECT_EQ(Rgb(image, 70, Row(100)), 0x0000FFu);
    EXPECT_EQ(Rgb(image, 130, Row(100)), 0x00FF00u);  // B over A
}

TEST(CanvasDrawing, MasksClipChildrenAndGroupsFadeThem) {
    UiScene scene(kW, kH);
    auto* canvas = scene.Canvas("Canvas");
    auto* frame = scene.Object("Frame", canvas, {{0, 0}, {0, 0}, {0, 0}, {200, 200}, {0, 0}});
    frame->AddComponent<eng::ui::RectMask>();
    // Twice as wide as its masked parent: x 150 lies inside both, 250 in the part the frame cuts
    // off.
    scene.Panel("Wide", frame, {{0, 0}, {0, 0}, {0, 0}, {400, 100}, {0, 0}}, kRed);
    auto* faded = scene.Object("Faded", canvas, {{0, 0}, {0, 0}, {300, 0}, {100, 100}, {0, 0}});
    faded->AddComponent<eng::ui::CanvasGroup>()->SetAlpha(0.5f);
    scene.Panel("Half", faded, UiScene::Fill(), {1, 1, 1, 1});

    auto image = scene.Render();
    EXPECT_EQ(Rgb(image, 150, Row(50)), 0xFF0000u);
    EXPECT_EQ(Rgb(image, 250, Row(50)), 0x000000u);  // clipped away
    std::uint32_t half = Rgb(image, 350, Row(50));
    // Shifting by 16 leaves the red byte. Half of 255 is 127.5, so the tolerance absorbs rounding.
    EXPECT_NEAR(static_cast<int>(half >> 16), 128, 2);  // white at half alpha over black
}

TEST(CanvasDrawing, FilledImagesShowTheirShareFromTheChosenSide) {
    UiScene scene(kW, kH);
    auto* canvas = scene.Canvas("Canvas");
    auto* bar = scene.Panel("Bar", canvas, {{0, 0}, {0, 0}, {0, 0}, {400, 100}, {0, 0}}, kRed);
    bar->SetType(eng::ui::ImageType::Filled);
    // A quarter of 400 is 100 units: the edge is at x 100 when filled from the left, and at 300
    // from the right.
    bar->SetFillAmount(0.25f);
    auto image = scene.Render();
    EXPECT_EQ(Rgb(image, 90, Row(50)), 0xFF0000u);
    EXPECT_EQ(Rgb(image, 110, Row(50)), 0x000000u);

    bar->SetFillOrigin(eng::ui::FillOrigin::RightOrTop);
    image = scene.Render();
    EXPECT_EQ(Rgb(image, 290, Row(50)), 0x000000u);
    EXPECT_EQ(Rgb(image, 310, Row(50)), 0xFF0000u);

    bar->SetFillMethod(eng::ui::FillMethod::Vertical);
    // The origin has to be set back, since RightOrTop from the step before would fill the upper
    // half instead.
    bar->SetFillOrigin(eng::ui::FillOrigin::LeftOrBottom);
    bar->SetFillAmount(0.5f);
    image = scene.Render();
    EXPECT_EQ(Rgb(image, 200, Row(40)), 0xFF0000u);
    EXPECT_EQ(Rgb(image, 200, Row(60)), 0x000000u);

    bar->SetFillAmount(0);
    image = scene.Render();
    EXPECT_EQ(Rgb(image, 200, Row(20)), 0x000000u);
}

TEST(CanvasDrawing, SpritesKeepTheirAspectWhenAsked) {
    UiScene scene(kW, kH);
    auto* canvas = scene.Canvas("Canvas");
    // A 20 x 10 sprite: left half red, right half blue.
    eng::PixelImage pixels{20, 10, {}};
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            pixels.rgba.insert(pixels.rgba.end(), {std::uint8_t(x < 10 ? 255 : 0), 0,
                                                   std::uint8_t(x < 10 ? 0 : 255), 255});
    auto sprite = eng::Sprite::Whole(std::make_shared<eng::Texture>("two", std::move(pixels)));
    auto* image = scene.Panel("Icon", canvas, {{0, 0}, {0, 0}, {0, 0}, {200, 200}, {0, 0}});
    image->SetSprite(sprite);
    auto shot = scene.Render();
    EXPECT_EQ(Rgb(shot, 50, Row(190)), 0xFF0000u);
    EXPECT_EQ(Rgb(shot, 150, Row(190)), 0x0000FFu);

    // At 2:1 the sprite fits the 200 x 200 rectangle as 200 x 100, centred from height 50 to 150.
    image->SetPreserveAspect(eng::ui::PreserveAspect::Yes);
    shot = scene.Render();
    EXPECT_EQ(Rgb(shot, 50, Row(190)), 0x000000u);  // letterboxed inside its own rectangle
    EXPECT_EQ(Rgb(shot, 50, Row(100)), 0xFF0000u);
}

}  // namespace
