/*
 * Pins the order in which a world calls its components and the moment at which loads, activations
 * and destructions take effect. Recorder components append each callback to one shared list, which
 * the tests compare with the expected sequence after building objects and calling Step. Outside a
 * frame most changes act at once, while Start waits for the next Step and a deferred Destroy for
 * the end of one. The list keeps growing through a test, so tests clear it when only the following
 * events matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace {

using eng::World;

// Shared by all recorders, since the order between different components is what counts; each entry
// reads "id:callback".
std::vector<std::string> gEvents;

// Overrides each callback under test and does nothing but log it, so the list shows exactly what
// the world called.
class Recorder : public eng::Component {
public:
    explicit Recorder(std::string id = "") : id_(std::move(id)) {}
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* what) { gEvents.push_back(id_ + ":" + what); }
    std::string id_;
};

// Looks for its sibling in Awake: works only when the whole tree exists before anything wakes.
class NeedsSibling : public eng::Component {
public:
    void Awake() override { found = Owner().GetComponent<Recorder>() != nullptr; }
    bool found = false;
};

class LifecycleTest : public ::testing::Test {
protected:
    // The fixture, and with it the world, is new for each test, but the list is global and would
    // still hold the previous test's events.
    void SetUp() override { gEvents.clear(); }
    World world;
};

TEST_F(LifecycleTest, SceneLoadWakesEverythingBeforeAnyStartInCreationOrder) {
    NeedsSibling* probe = nullptr;
    world.RegisterScene("Main", {[&](World& w) {
                                     auto* a = w.CreateObject("a");
                                     // Added before the Recorder it looks for: if the load woke
                                     // components as they were added, the lookup would find
                                     // nothing.
                                     probe = a->AddComponent<NeedsSibling>();
                                     a->AddComponent<Recorder>("a");
                                     w.CreateObject("b", a)->AddComponent<Recorder>("b");
                                 },
                                 {}});
    // No frame is running, so the scene is built before LoadScene returns and can be checked on
    // the next line.
    ASSERT_TRUE(world.LoadScene("Main"));
    EXPECT_TRUE(probe->found);
    EXPECT_EQ(gEvents,
              (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));

    gEvents.clear();
    // Each phase runs over both objects before the next phase begins, so b has started before a
    // gets its first FixedUpdate.
    world.Step(1.0 / 60);
    EXPECT_EQ(gEvents,
              (std::vector<std::string>{"a:Start", "b:Start", "a:FixedUpdate", "b:FixedUpdate",
                                        "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedMidGameWakesAtOnceAndStartsNextFrame) {
    auto* o = world.CreateObject("o");
    // Unlike in a scene load, nothing holds back Awake and OnEnable here; both have run when
    // AddComponent returns.
    o->AddComponent<Recorder>("x");
    EXPECT_EQ(gEvents, (std::vector<std::string>{"x:Awake", "x:OnEnable"}));
    gEvents.clear();
    world.Step(0.016);
    EXPECT_EQ(gEvents.front(), "x:Start");
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndDisablesWithParent) {
    auto* parent = world.CreateObject("parent");
    auto* child = world.CreateObject("child", parent);
    // Must come before AddComponent, which would otherwise wake the recorder straight away.
    child->SetActive(false);
    child->AddComponent<Recorder>("c");
    EXPECT_TRUE(gEvents.empty());
    child->SetActive(true);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));

    gEvents.clear();
    parent->SetActive(false);
    // The child's own flag stays true when its parent is switched off; only the state combined
    // with its ancestors changes, and that is what decides its callbacks.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_EQ(gEvents, (std::vector<std::string>{"c:OnDisable"}));
    world.Step(0.016);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"c:OnDisable"})) << "no updates while inactive";

    gEvents.clear();
    parent->SetActive(true);
    world.Step(0.016);
    // Enabled again without a second Awake. Start follows only now because no frame has run while
    // the child was active.
    EXPECT_EQ(gEvents.front(), "c:OnEnable");
    EXPECT_EQ(gEvents[1], "c:Start");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdatesAndStartsWhenEnabled) {
    auto* r = world.CreateObject("o")->AddComponent<Recorder>("r");
    r->SetEnabled(false);
    // Drops the Awake, OnEnable and OnDisable logged so far, so the empty list after Step proves
    // that neither Start nor an update reached the disabled component.
    gEvents.clear();
    world.Step(0.016);
    EXPECT_TRUE(gEvents.empty());
    r->SetEnabled(true);
    world.Step(0.016);
    EXPECT_EQ(gEvents[0], "r:OnEnable");
    EXPECT_EQ(gEvents[1], "r:Start");
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesThenReadEmpty) {
    auto* parent = world.CreateObject("parent");
    auto* child = world.CreateObject("child", parent);
    auto* rc = child->AddComponent<Recorder>("child");
    // Only the parent is destroyed below; the other two handles show that its child and the
    // child's component go with it. Handles are needed because the raw pointers dangle afterwards.
    eng::Ref<eng::SceneObject> parentRef(parent);
    eng::Ref<eng::SceneObject> childRef(child);
    eng::Ref<Recorder> componentRef(rc);
    world.Step(0.016);

    // A component destroying the object during Update: it still gets its LateUpdate this frame.
    struct Killer : eng::Component {
        eng::SceneObject* target = nullptr;
        // Called in the middle of the update phase, so freeing the target here would pull objects
        // out from under the running frame.
        void Update() override { GetWorld().Destroy(target); }
    };
    world.CreateObject("killer")->AddComponent<Killer>()->target = parent;
    world.Step(0.016);  // killer starts this frame and destroys in Update
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(componentRef);
    auto late = std::find(gEvents.begin(), gEvents.end(), "child:LateUpdate");
    auto disable = std::find(gEvents.begin(), gEvents.end(), "child:OnDisable");
    auto destroy = std::find(gEvents.begin(), gEvents.end(), "child:OnDestroy");
    ASSERT_NE(destroy, gEvents.end());
    EXPECT_LT(late, disable);
    EXPECT_LT(disable, destroy);
    EXPECT_EQ(world.Find("child"), nullptr);
}

TEST_F(LifecycleTest, ASiblingMovedOutOfADyingParentByADestroyHandlerIsFreedToo) {
    // A child whose destroy handler moves a sibling out of the dying parent, before the sibling
    // has been told it goes (later sibling) and after (earlier sibling).
    struct Rescuer : eng::Component {
        // Both pointers are filled in after the whole family exists, since the later sibling is
        // created after the rescuer.
        eng::SceneObject* sibling = nullptr;
        eng::SceneObject* refuge = nullptr;
        void OnDestroy() override { sibling->SetParent(refuge); }
    };
    // The two passes cover both sides of the rescuer: an earlier sibling has already had its
    // destroy callbacks when it is moved, a later one has not.
    for (const bool rescueEarlier : {false, true}) {
        SCOPED_TRACE(rescueEarlier ? "an earlier sibling" : "a later sibling");
        auto* refuge = world.CreateObject("refuge");
        auto* parent = world.CreateObject("parent");
        auto* earlier = world.CreateObject("earlier", parent);
        auto* rescuer = world.CreateObject("rescuer", parent)->AddComponent<Rescuer>();
        auto* later = world.CreateObject("later", parent);
        rescuer->refuge = refuge;
        rescuer->sibling = rescueEarlier ? earlier : later;
        // Taken before the destruction, because afterwards the sibling can only be asked about
        // through a handle.
        eng::Ref<eng::SceneObject> moved(rescuer->sibling);
        world.Step(0.016);
        world.Destroy(parent);
        world.Step(0.016);
        EXPECT_FALSE(moved) << "the moved sibling went with the others; its handle reads empty";
        // Had the refuge kept the moved child, it would now list an object that no longer exists.
        EXPECT_EQ(refuge->ChildCount(), 0u);
        // Clears the refuge away so the second pass starts without objects from the first.
        world.Destroy(refuge);
        world.Step(0.016);
    }
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObjectAndItsOtherComponents) {
    auto* o = world.CreateObject("o");
    auto* a = o->AddComponent<Recorder>("a");
    o->AddComponent<NeedsSibling>();
    eng::Ref<Recorder> ref(a);
    // Takes effect before returning, so the handle and both lookups can be checked without a Step.
    world.DestroyImmediate(a);
    EXPECT_FALSE(ref);
    EXPECT_NE(o->GetComponent<NeedsSibling>(), nullptr);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    // Runs the update phases once more, which would reach the destroyed component if the world
    // still listed it.
    world.Step(0.016);
}

TEST_F(LifecycleTest, ObjectsKeptAcrossLoadsSurviveAndOthersGo) {
    world.RegisterScene("A", {[](World& w) { w.CreateObject("fromA"); }, {}});
    world.RegisterScene("B", {[](World& w) { w.CreateObject("fromB"); }, {}});
    world.LoadScene("A");
    auto* keeper = world.CreateObject("keeper");
    world.CreateObject("child", keeper);
    // Only the keeper is marked; its child survives the load because it hangs below it.
    world.KeepAcrossSceneLoads(keeper);
    // Looked up while scene A is still loaded, so the handle is known to have pointed at a live
    // object before the switch.
    eng::Ref<eng::SceneObject> fromA(world.Find("fromA"));
    world.LoadScene("B");
    EXPECT_FALSE(fromA);
    EXPECT_NE(world.Find("keeper"), nullptr);
    EXPECT_NE(world.Find("child"), nullptr);
    EXPECT_NE(world.Find("fromB"), nullptr);
    EXPECT_EQ(world.ActiveScene().Name(), "B");
}

TEST_F(LifecycleTest, LoadSceneDuringAFrameSwitchesAtItsEndAndUnknownScenesAreRefused) {
    world.RegisterScene("B", {[](World& w) { w.CreateObject("fromB"); }, {}});
    struct Loader : eng::Component {
        void Update() override {
            GetWorld().LoadScene("B");
            sawOldScene = GetWorld().Find("fromB") == nullptr;
        }
        bool sawOldScene = false;
    };
    auto* loader = world.CreateObject("loader")->AddComponent<Loader>();
    // The loader starts and updates within this first Step, so its request is made while a frame
    // is running.
    world.Step(0.016);
    world.Step(0.016);
    EXPECT_NE(world.Find("fromB"), nullptr);
    (void)loader;

    // Set up before the refused load so that it catches the error line, which must name the scene
    // asked for.
    eng::LogCapture log;
    EXPECT_FALSE(world.LoadScene("Nowhere"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Nowhere"));
}

TEST_F(LifecycleTest, FindByNameTypeAndChildren) {
    auto* root = world.CreateObject("root");
    auto* a = world.CreateObject("a", root);
    auto* b = world.CreateObject("b", a);
    b->AddComponent<Recorder>("b");
    auto* hidden = world.CreateObject("hidden", root);
    hidden->AddComponent<Recorder>("h");
    hidden->SetActive(false);

    EXPECT_EQ(world.Find("b"), b);
    // Lookup by name passes over inactive objects, even though this one exists and had its
    // component woken before it was hidden.
    EXPECT_EQ(world.Find("hidden"), nullptr);
    // The path is relative to root and names one child per step, so a missing last step gives null
    // instead of the nearest match.
    EXPECT_EQ(root->FindChild("a/b"), b);
    EXPECT_EQ(root->FindChild("a/x"), nullptr);
    // Inactive objects are left out unless asked for: "b" alone counts here, "b" and "h" with
    // IncludeInactive::Yes.
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(eng::IncludeInactive::Yes).size(), 2u);
    EXPECT_EQ(world.FindObjectsOfType<Recorder>(eng::IncludeInactive::Yes).size(), 2u);
    // The search upwards begins at the object itself, so b finds its own recorder; neither a nor
    // root has one.
    EXPECT_EQ(b->GetComponentInParent<Recorder>(), b->GetComponent<Recorder>());
}

}  // namespace
