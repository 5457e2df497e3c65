/*
 * Covers copying object trees, building them from recipes, and passing a component as a message
 * argument. Small components defined here record what happened to them: which peer they saw when
 * they woke, or who sent a message. The tests build a tree in a World, instantiate or message it,
 * and read those records back.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace {

using eng::SceneObject;

// A cloneable component with one reference to an object and one to another component. Awake notes
// the peer it sees at that moment, which lets a test tell whether references were remapped before
// or after waking.
struct Link : eng::Cloneable<Link> {
    eng::Ref<eng::SceneObject> target;
    eng::Ref<Link> peer;
    int value = 0;
    Link* peerAtAwake = nullptr;
    void Awake() override { peerAtAwake = peer.Get(); }
    // Names the references a copy must have redirected. A reference left out here would go on
    // pointing into the original tree.
    void RemapRefs(eng::RefRemap& map) override {
        map.Remap(target);
        map.Remap(peer);
    }
};

// Not Cloneable, so that copying an object that has it shows what happens to such parts.
struct Plain : eng::Component {};

TEST(Template, CloneRemapsReferencesInsideTheTreeAndKeepsOutsideOnes) {
    eng::World world;
    auto* outside = world.CreateObject("outside");
    auto* root = world.CreateObject("root");
    auto* child = world.CreateObject("child", root);
    auto* a = root->AddComponent<Link>();
    auto* b = child->AddComponent<Link>();
    a->target = child;
    a->peer = b;
    a->value = 7;
    // This target lies outside the copied tree and has no counterpart in the copy, so the copied
    // reference must still point at the original object.
    b->target = outside;
    child->SetActive(false);

    auto* copy = world.Instantiate(*root);
    auto* ca = copy->GetComponent<Link>();
    ASSERT_NE(ca, nullptr);
    SceneObject* cchild = copy->FindChild("child");
    ASSERT_NE(cchild, nullptr);
    EXPECT_NE(cchild, child);
    EXPECT_EQ(ca->target.Get(), cchild);
    EXPECT_EQ(ca->peer.Get(), cchild->GetComponent<Link>());
    EXPECT_EQ(ca->value, 7);
    EXPECT_EQ(cchild->GetComponent<Link>()->target.Get(), outside);
    EXPECT_FALSE(cchild->ActiveSelf());
    EXPECT_EQ(ca->peerAtAwake, cchild->GetComponent<Link>())
        << "references are remapped before anything wakes";
}

TEST(Template, RecipesBuildUnderAParentOptionallyInactiveAndUncloneablePartsAreLeftOut) {
    eng::World world;
    eng::Template t("Toast", [](SceneObject& root) {
        root.AddComponent<Plain>();
        root.GetWorld().CreateObject("label", &root);
    });
    auto* parent = world.CreateObject("canvas");
    auto* made = world.Instantiate(t, parent, eng::Activation::Inactive);
    EXPECT_EQ(made->Name(), "Toast");
    EXPECT_EQ(made->Parent(), parent);
    EXPECT_FALSE(made->ActiveSelf());
    // Under an inactive root the component is made but not woken; Awake waits for the
    // SetActive(true) below.
    EXPECT_EQ(made->GetComponent<Plain>()->State(), eng::LifecycleState::Created);
    made->SetActive(true);
    EXPECT_EQ(made->GetComponent<Plain>()->State(), eng::LifecycleState::Awake);

    eng::LogCapture log;
    auto* clone = world.Instantiate(*made);
    // The uncloneable component is dropped with a warning that names its type, while the rest of
    // the tree, such as "label", is still copied.
    EXPECT_EQ(clone->GetComponent<Plain>(), nullptr);
    EXPECT_NE(clone->FindChild("label"), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Plain"));
}

// Takes the message "Tapped" with a component argument and remembers whose it was.
struct TapReceiver : eng::Component {
    bool HandleComponentMessage(std::string_view name, eng::Component& argument) override {
        if (name != "Tapped") return false;
        // A component's Name() is that of the object it sits on, which is why the test expects
        // "tile".
        from = argument.Name();
        return true;
    }
    std::string from;
};

TEST(SceneObjectMessages, AComponentCanBeTheArgumentOfAMessage) {
    eng::World world;
    auto* tile = world.CreateObject("tile")->AddComponent<Plain>();
    auto* handler = world.CreateObject("handler");
    auto* receiver = handler->AddComponent<TapReceiver>();
    // A component that does not handle the message, on the same object: SendMessage must still
    // report true because the receiver took it.
    handler->AddComponent<Plain>();
    EXPECT_TRUE(handler->SendMessage("Tapped", *tile));
    EXPECT_EQ(receiver->from, "tile");
    EXPECT_FALSE(handler->SendMessage("Other", *tile)) << "nobody handles it";
    EXPECT_FALSE(handler->SendMessage("Tapped", "text")) << "the text form is another handler";
}

}  // namespace
