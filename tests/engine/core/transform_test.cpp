/*
 * Checks how positions, rotations and scales combine along a parent chain and what reparenting
 * does to them. It also covers the inherited active state and the order of siblings.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace {

constexpr float kTol = 1e-4f;

void ExpectNear(eng::Vec3 a, eng::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, kTol);
    EXPECT_NEAR(a.y, b.y, kTol);
    EXPECT_NEAR(a.z, b.z, kTol);
}

TEST(Transform, WorldValuesFollowTheParentChain) {
    eng::World world;
    auto* parent = world.CreateObject("parent");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    parent->GetTransform().SetLocalRotation(90);
    parent->GetTransform().SetLocalScale({2, 2, 1});
    auto* child = world.CreateObject("child", parent);
    child->GetTransform().SetLocalPosition({1, 0, 0});

    // The child's local (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then
    // moved by the parent's (10, 0) to (10, 2).
    ExpectNear(child->GetTransform().Position(), {10, 2, 0});
    EXPECT_NEAR(child->GetTransform().Rotation(), 90, kTol);
    ExpectNear(child->GetTransform().LossyScale(), {2, 2, 1});

    // The same steps backwards: (10, 4) less (10, 0) is (0, 4), turned back by 90 degrees it is
    // (4, 0), and divided by the scale 2 it is (2, 0).
    child->GetTransform().SetPosition({10, 4, 0});
    ExpectNear(child->GetTransform().LocalPosition(), {2, 0, 0});
    ExpectNear(child->GetTransform().InverseTransformPoint({10, 4, 0}), {0, 0, 0});
}

TEST(Transform, ReparentKeepsWorldOrLocalValues) {
    eng::World world;
    auto* a = world.CreateObject("a");
    a->GetTransform().SetLocalPosition({5, 5, 0});
    a->GetTransform().SetLocalScale({2, 2, 1});
    auto* o = world.CreateObject("o");
    o->GetTransform().SetLocalPosition({1, 1, 0});

    // To stay at (1, 1) under a parent at (5, 5) with scale 2, the local position has to become
    // (-2, -2) and the local scale 0.5.
    o->SetParent(a, eng::KeepPosition::World);
    ExpectNear(o->GetTransform().Position(), {1, 1, 0});
    ExpectNear(o->GetTransform().LossyScale(), {1, 1, 1});
    EXPECT_EQ(a->Child(0), o);

    // Keeping local values lets the object jump: without a parent its world position is simply its
    // local one.
    o->SetParent(nullptr, eng::KeepPosition::Local);
    ExpectNear(o->GetTransform().Position(), o->GetTransform().LocalPosition());
    EXPECT_EQ(a->ChildCount(), 0u);

    eng::LogCapture log;
    // Refused with an error in the log, leaving the parent as it was, since a cycle would give the
    // parent chain no end.
    a->SetParent(a);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "child of itself"));
}

TEST(Transform, ReparentUnderAnInactiveParentDeactivatesInHierarchy) {
    eng::World world;
    auto* parent = world.CreateObject("parent");
    parent->SetActive(false);
    auto* o = world.CreateObject("o");
    o->SetParent(parent);
    // The object's own flag is untouched; the parent's state shows only in the hierarchy's answer.
    EXPECT_TRUE(o->ActiveSelf());
    EXPECT_FALSE(o->ActiveInHierarchy());
}

TEST(Transform, SiblingOrder) {
    eng::World world;
    auto* p = world.CreateObject("p");
    auto* a = world.CreateObject("a", p);
    auto* b = world.CreateObject("b", p);
    a->SetAsLastSibling();
    EXPECT_EQ(p->Child(0), b);
    EXPECT_EQ(a->SiblingIndex(), 1u);
    a->SetAsFirstSibling();
    EXPECT_EQ(p->Child(0), a);
}

}  // namespace
