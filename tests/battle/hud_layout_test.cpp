// The battle HUD's layout in every window shape: each piece on screen, and none of the pieces a
// player reads or presses covering another (the time left once hid behind the pause button).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/content/hud.hpp"
#include "battle/game_ui.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"

namespace br::test {
namespace {

struct Box {
    std::string name;
    float left, bottom, right, top;  // screen pixels, y up
};

Box ScreenBox(const eng::SceneObject& root, const std::string& path) {
    const eng::SceneObject* o = root.FindChild(path);
    EXPECT_NE(o, nullptr) << path;
    if (!o) return {path, 0, 0, 0, 0};
    const auto corners = o->GetComponent<eng::ui::RectTransform>()->WorldCorners();
    Box box{path, corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const eng::Vec2& c : corners) {
        box.left = std::min(box.left, c.x);
        box.right = std::max(box.right, c.x);
        box.bottom = std::min(box.bottom, c.y);
        box.top = std::max(box.top, c.y);
    }
    return box;
}

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

TEST(HudLayout, NothingOverlapsAndEverythingIsOnScreenInEveryWindowShape) {
    const struct {
        int width, height;
    } shapes[] = {{540, 960}, {1280, 720}, {540, 640}, {360, 960}, {1080, 2340}};
    // What the player reads or presses while a song plays. The health icons are checked at both
    // ends of the bar, where they reach furthest.
    const std::vector<std::string> pieces = {
        "MusicTimeBar",
        "MusicTimeBar/TxtTimeLeft",
        "MusicTimeBar/TxtTime",
        "BtnPause",
        "ButtonSkipTutorial",
        "HealthBar",
        "HealthBar/TxtHealth",
        "HealthIcons",
        "TextInfo",
        "Judgement",
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        eng::Screen::Reset();
        eng::Screen::SetSize(shape.width, shape.height);
        eng::World world;
        const BattleHud hud = BuildBattleHud(world);
        world.Step(1.0 / 60);
        eng::ui::Canvas::ForceUpdateCanvases();
        const eng::SceneObject& root = hud.ui->Owner();
        for (float share : {0.0f, 1.0f}) {
            root.FindChild("HealthBar/IconSlider")
                ->GetComponent<eng::ui::Slider>()
                ->SetValue(share);
            eng::ui::Canvas::ForceUpdateCanvases();
            std::vector<Box> boxes;
            for (const std::string& piece : pieces) {
                if (piece != "HealthIcons") {
                    boxes.push_back(ScreenBox(root, piece));
                    continue;
                }
                for (const char* icon : {"OpIcon", "MyIcon"})
                    boxes.push_back(ScreenBox(
                        root, std::string("HealthBar/IconSlider/HandleArea/Handle/") + icon));
            }
            for (const Box& b : boxes) {
                EXPECT_GE(b.left, 0) << b.name;
                EXPECT_GE(b.bottom, 0) << b.name;
                EXPECT_LE(b.right, shape.width) << b.name;
                EXPECT_LE(b.top, shape.height) << b.name;
            }
            auto inside = [](const Box& outer, const Box& inner) {
                return inner.name.starts_with(outer.name + "/");
            };
            for (std::size_t i = 0; i < boxes.size(); ++i)
                for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                    const Box &a = boxes[i], &b = boxes[j];
                    // A piece and what it holds, and the two icons side by side, may meet.
                    if (inside(a, b) || inside(b, a) || a.name.starts_with("HealthBar/IconSlider"))
                        continue;
                    if (a.name == "HealthBar" && b.name.starts_with("HealthBar/IconSlider"))
                        continue;
                    EXPECT_FALSE(Overlap(a, b)) << a.name << " covers " << b.name;
                }
        }
    }
    eng::Screen::Reset();
}

}  // namespace
}  // namespace br::test
