/*
 * Exercises a pool that sorts scene objects into a used and a free list. The fixture's world
 * creates the objects and the pool only tracks them: releasing moves an entry to the free list,
 * and Get takes the oldest free entry back into use. An empty free list gives null, not a new
 * object.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "foundation/object_pool.hpp"

namespace {

class ObjectPoolTest : public ::testing::Test {
protected:
    eng::SceneObject* Make(const char* name) {
        auto* o = world.CreateObject(name);
        pool.AddUsed(o);
        return o;
    }
    // Declared before the pool, so the pool is destroyed first, while the world it refers into
    // still exists.
    eng::World world;
    br::ObjectPool pool;
};

TEST_F(ObjectPoolTest, EmptyPoolGivesNothingAndChangesNothing) {
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_TRUE(pool.FreeObjects().empty());
    EXPECT_TRUE(pool.UsedObjects().empty());
}

TEST_F(ObjectPoolTest, DestroyedFreeEntriesArePurgedOnTheWay) {
    auto* a = Make("a");
    auto* b = Make("b");
    auto* c = Make("c");
    // The free list is now a, b, c. With a and b destroyed, a single Get has to drop two dead
    // entries before it reaches c.
    pool.ReleaseAll();
    world.DestroyImmediate(a);
    world.DestroyImmediate(b);
    EXPECT_EQ(pool.Get(), c);
    EXPECT_TRUE(pool.FreeObjects().empty());
    ASSERT_EQ(pool.UsedObjects().size(), 1u);
    EXPECT_EQ(pool.UsedObjects()[0].Get(), c);
}

TEST_F(ObjectPoolTest, ReleaseAllHandsObjectsBackInTheirUsedOrderReactivated) {
    auto* a = Make("a");
    auto* b = Make("b");
    auto* c = Make("c");
    pool.ReleaseAll();
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(pool.UsedObjects().empty());
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), c);
    EXPECT_TRUE(a->ActiveSelf() && b->ActiveSelf() && c->ActiveSelf());
    EXPECT_EQ(pool.Get(), nullptr);
}

TEST_F(ObjectPoolTest, ReleaseMovesOneObjectAndTheActiveFlagOnlyWhenAsked) {
    auto* a = Make("a");
    auto* b = Make("b");
    pool.Release(a);
    EXPECT_TRUE(a->ActiveSelf()) << "one-argument release leaves the active state";
    pool.Release(b, false);
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_TRUE(pool.UsedObjects().empty());
    EXPECT_EQ(pool.FreeObjects().size(), 2u);

    auto* stranger = world.CreateObject("stranger");
    pool.Release(stranger);  // never handed out: still joins the free list
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), stranger);
}

TEST_F(ObjectPoolTest, DestroyAllDestroysAtOnce) {
    // Refs turn false once their object is destroyed, where raw pointers would dangle. One object
    // is used and one free, so both lists are covered.
    eng::Ref<eng::SceneObject> a(Make("a"));
    eng::Ref<eng::SceneObject> b(Make("b"));
    pool.Release(b.Get());
    pool.DestroyAll();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(pool.FreeObjects().empty());
    EXPECT_TRUE(pool.UsedObjects().empty());
}

}  // namespace
