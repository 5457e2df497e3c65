/*
 * Puts one tappable sprite, named A, before a camera in a headless world and presses at chosen
 * world points. A press on the sprite should reach two places: the listeners of its event, which
 * fill taps, and the component on its messageObject, which fills tapped. A test that wants the
 * second path sets messageObject itself, since the fixture leaves it alone.
 */
#include "screens/on_tap_sprite.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/render/camera.hpp"
#include "screens_world.hpp"

namespace br {
namespace {

// Stands in for the letter game: records the tiles handed to its tap handler.
class LetterHandler : public eng::Component {
public:
    bool HandleComponentMessage(std::string_view name, eng::Component& argument) override {
        if (name != OnTapSprite::kTapMessage) return false;
        // An argument of another type is not recorded, yet the message still counts as handled.
        if (auto* tile = dynamic_cast<OnTapSprite*>(&argument)) tapped.push_back(tile->Name());
        return true;
    }
    std::vector<std::string> tapped;
};

class OnTapSpriteTest : public ::testing::Test {
protected:
    OnTapSpriteTest() {
        eng::Camera::SetScreenSize({testing::ScreensWorld::kWidth, testing::ScreensWorld::kHeight});
        eng::SceneObject* camera = w.world.CreateObject("Camera");
        camera->SetTag(eng::Camera::kMainCameraTag);
        // The size is half the view's height: 9.6 units over 960 pixels.
        camera->AddComponent<eng::Camera>()->orthographicSize = 4.8f;  // 100 pixels a unit
        tile = AddTile("A", {-1, 0, 0});
        handler = w.world.CreateObject("Puzzle")->AddComponent<LetterHandler>();
        w.Frame();
    }
    OnTapSprite* AddTile(const char* name, eng::Vec3 position) {
        eng::SceneObject* o = w.world.CreateObject(name);
        o->GetTransform().SetPosition(position);
        o->AddComponent<eng::BoxCollider2D>();
        auto* sprite = o->AddComponent<OnTapSprite>();
        // Only the pointer is captured, so the name must outlive the sprite; the string literal
        // passed here does.
        sprite->onTap.AddListener([this, name] { taps.push_back(name); });
        return sprite;
    }
    // A press at a world point (the camera is at the origin, 100 pixels a unit).
    void PressAt(eng::Vec2 world) {
        // World y grows upwards and pixel y downwards, hence the minus: (-1, 0) becomes pixel
        // (170, 480).
        w.Tap({testing::ScreensWorld::kWidth / 2.0f + world.x * 100,
               testing::ScreensWorld::kHeight / 2.0f - world.y * 100});
    }

    testing::ScreensWorld w;
    eng::Physics2D physics{w.world};
    OnTapSprite* tile = nullptr;
    LetterHandler* handler = nullptr;
    std::vector<std::string> taps;
};

TEST_F(OnTapSpriteTest, APressRaisesTheEventAndHandsTheTileToItsHandlerByName) {
    tile->messageObject = &handler->Owner();
    eng::LogCapture log;
    PressAt({-1, 0});
    EXPECT_TRUE(log.Contains("Sprite Clicked A"));
    EXPECT_EQ(taps, std::vector<std::string>{"A"});
    EXPECT_EQ(handler->tapped, std::vector<std::string>{"A"});
}

TEST_F(OnTapSpriteTest, WithoutAHandlerOnlyTheEventIsRaised) {
    PressAt({-1, 0});
    EXPECT_EQ(taps, std::vector<std::string>{"A"});
    EXPECT_TRUE(handler->tapped.empty());
}

TEST_F(OnTapSpriteTest, APressBesideTheTileIsNoTap) {
    tile->messageObject = &handler->Owner();
    // Pixel (420, 480), 2.5 units to the right of the tile's centre.
    PressAt({1.5f, 0});
    EXPECT_TRUE(taps.empty());
    EXPECT_TRUE(handler->tapped.empty());
}

}  // namespace
}  // namespace br
