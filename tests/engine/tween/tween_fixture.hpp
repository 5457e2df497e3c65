#pragma once
// A world with a tween manager, stepped frame by frame, and a colour target to fade.
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/render/targets.hpp"
#include "engine/tween/tween_manager.hpp"

namespace tween_test {

constexpr float kTolerance = 1e-4f;

struct Tint : eng::Component, eng::ColorTarget {
    eng::Color GetColor() const override { return color; }
    void SetColor(eng::Color c) override { color = c; }
    eng::Color color = eng::Color::White();
};

class TweenTest : public ::testing::Test {
protected:
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i)
            world.Step(dt);
    }
    eng::Transform& T() { return object->GetTransform(); }
    float X() const { return object->GetTransform().LocalPosition().x; }

    eng::World world;
    eng::TweenManager tweens{world};
    eng::SceneObject* object = world.CreateObject("object");
};

}  // namespace tween_test
