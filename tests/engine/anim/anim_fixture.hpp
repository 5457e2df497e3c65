/*
 * Gives the animation tests a world with one object, on which the code under test runs. Sprites
 * carry their names, so what reaches the object's sprite target can be read back as text. A test
 * adds its component to that object, steps the world by hand and compares the recorded names.
 */
#pragma once
// Sprites made by name on a small texture, a sprite target that records what it is given, and a
// world to step.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/sprite_frame_provider.hpp"
#include "engine/core/world.hpp"
#include "engine/render/targets.hpp"
#include "engine/render/texture.hpp"

namespace anim_test {

class FakeFrames : public eng::SpriteFrameProvider {
public:
    std::shared_ptr<eng::Sprite> FindSprite(std::string_view atlas,
                                            std::string_view sprite) override {
        if (sprite.starts_with("missing")) return nullptr;
        std::string key = std::string(atlas) + "/" + std::string(sprite);
        // Caches by atlas and sprite name, so asking twice for the same pair returns the same
        // sprite.
        auto& s = made_[key];
        if (!s) s = Make(std::string(sprite));
        return s;
    }
    static std::shared_ptr<eng::Sprite> Make(std::string name) {
        static auto texture =
            std::make_shared<eng::Texture>("frames", eng::PixelImage{1, 1, {255, 255, 255, 255}});
        auto s = eng::Sprite::Whole(texture);
        s->name = std::move(name);
        return s;
    }

private:
    std::map<std::string, std::shared_ptr<eng::Sprite>> made_;
};

struct SpriteRecorder : eng::Component, eng::SpriteTarget {
    std::shared_ptr<eng::Sprite> GetSprite() const override { return sprite; }
    void SetSprite(std::shared_ptr<eng::Sprite> s) override {
        sprite = std::move(s);
        // Records every write, even of the sprite already shown, so a needless rewrite would show
        // up as a repeated name.
        shown.push_back(sprite ? sprite->name : "");
    }
    std::string Current() const { return sprite ? sprite->name : ""; }
    std::shared_ptr<eng::Sprite> sprite;
    std::vector<std::string> shown;
};

class AnimTest : public ::testing::Test {
protected:
    // The default step is half a frame at 4 fps and exact in binary, so summed times land exactly
    // on frame borders.
    void Frames(int n, double dt = 0.125) {
        for (int i = 0; i < n; ++i)
            world.Step(dt);
    }
    FakeFrames frames;
    eng::World world;
    eng::SceneObject* object = world.CreateObject("actor");
    SpriteRecorder* target = object->AddComponent<SpriteRecorder>();
};

}  // namespace anim_test
