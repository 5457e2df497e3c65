/*
 * Checks two bases that give a component type one shared instance, and the helpers that run
 * routines and delayed calls. Instance() returns the known component, adopts a placed one, or
 * creates one in the persistent scene. The bases differ on duplicates: Singleton logs an error and
 * keeps both, while SingletonComponent removes the later component. Routines and delays advance
 * only as the test steps the world.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "foundation/routine_runner.hpp"
#include "foundation/singleton.hpp"

namespace {

// Each test uses its own types: the bases keep their state per type for the whole run.
struct CreatedManager : br::Singleton<CreatedManager> {
    bool awakeRan = false;
    bool createdHookRan = false;
    void Awake() override {
        // This override replaces the base's Awake, so the base's own work runs only because it is
        // called here.
        Singleton::Awake();
        awakeRan = true;
    }

protected:
    void OnInstanceCreated() override { createdHookRan = true; }
};

TEST(Singleton, CreatesANamedKeptInstanceOnFirstRead) {
    eng::World world;
    eng::LogCapture log;
    CreatedManager* m = CreatedManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->awakeRan);
    EXPECT_TRUE(m->createdHookRan);
    EXPECT_EQ(m->Owner().Name(), "(singleton) CreatedManager");
    EXPECT_EQ(m->Owner().GetScene(), &world.PersistentScene());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info,
                             "[Singleton] An instance of CreatedManager is needed in the scene"));
    // Drops the lines logged during creation, so the emptiness check below covers the second read
    // alone.
    log.Clear();
    EXPECT_EQ(CreatedManager::Instance(), m);
    EXPECT_TRUE(log.Lines().empty()) << "a plain read logs nothing";
}

struct Duplicated : br::Singleton<Duplicated> {};

TEST(Singleton, TwoPlacedInstancesLogTheErrorAndNeitherIsRemoved) {
    eng::World world;
    // Inactive objects: neither creation handler has run, so no instance is known yet.
    for (const char* name : {"one", "two"}) {
        auto* o = world.CreateObject(name);
        // Has to come before AddComponent: on an active object the component would wake as it is
        // added and register itself.
        o->SetActive(false);
        o->AddComponent<Duplicated>();
    }
    eng::LogCapture log;
    EXPECT_NE(Duplicated::Instance(), nullptr);
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Error,
                     "[Singleton] Something went really wrong  - there should never be more than 1 "
                     "singleton! Reopening the scene might fix it."));
    EXPECT_EQ(log.Lines().size(), 1u);
    world.Step(0.016);
    // Both owners are inactive, so a search without IncludeInactive would miss them. The step
    // before it gives any pending removal the chance to show.
    EXPECT_EQ(world.FindObjectsOfType<Duplicated>(eng::IncludeInactive::Yes).size(), 2u);
    EXPECT_EQ(world.PersistentScene().RootCount(), 0u) << "nothing is kept across loads";
}

struct Quitting : br::Singleton<Quitting> {};

TEST(Singleton, OnceDestroyedItIsNeverMadeAgain) {
    eng::World world;
    Quitting* q = Quitting::Instance();
    // Destroying the instance marks the whole type as gone. The component added afterwards could
    // be found, yet Instance() still returns null until ForgetInstance clears the mark.
    world.DestroyImmediate(&q->Owner());
    eng::LogCapture log;
    world.CreateObject("later")->AddComponent<Quitting>();
    EXPECT_EQ(Quitting::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(
        eng::LogLevel::Warning,
        "[Singleton] Instance 'Quitting' already destroyed on application quit. Won't create "
        "again - returning null."));

    Quitting::ForgetInstance();  // a new run
    Quitting* fresh = Quitting::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Owner().Name(), "later") << "found again, as at the start of a run";
}

struct Adopted : br::Singleton<Adopted> {};

TEST(Singleton, AdoptsAPlacedInstance) {
    eng::World world;
    auto* placed = world.CreateObject("placed")->AddComponent<Adopted>();
    eng::LogCapture log;
    EXPECT_EQ(Adopted::Instance(), placed);
    EXPECT_FALSE(log.Contains("Using instance already created"))
        << "the creation handler already set it";
}

struct Sound : br::SingletonComponent<Sound> {
    float volume = 0.5f;
};

TEST(SingletonComponent, CreatesSilentlyAndLaterDuplicatesRemoveThemselves) {
    eng::World world;
    // The duplicate comes in with a scene load, so it wakes when the first instance already exists
    // and has to give way.
    world.RegisterScene(
        "Next", {[](eng::World& w) { w.CreateObject("second")->AddComponent<Sound>(); }, {}});
    eng::LogCapture log;
    Sound* first = Sound::Instance();
    EXPECT_EQ(first->Owner().Name(), "Sound");
    EXPECT_TRUE(log.Lines().empty());
    // Differs from the default of 0.5, so the last check can tell the surviving instance from a
    // newly made one.
    first->volume = 0.8f;
    world.LoadScene("Next");
    world.Step(0.016);
    EXPECT_EQ(Sound::Instance(), first);
    EXPECT_EQ(world.FindObjectsOfType<Sound>().size(), 1u);
    ASSERT_NE(world.Find("second"), nullptr) << "only the component goes";
    EXPECT_FLOAT_EQ(first->volume, 0.8f);
}

// The flag is held by reference across the waits, so the caller's variable must outlive the
// routine.
eng::Routine Download(int frames, bool& done) {
    for (int i = 0; i < frames; ++i)
        co_await eng::NextFrame{};
    done = true;
}

TEST(RoutineRunner, EachRoutineGetsItsOwnRunnerThatGoesWhenItEnds) {
    eng::World world;
    bool a = false, b = false;
    br::RoutineRunner::StartRoutine(Download(1, a));
    br::RoutineRunner::StartRoutine(Download(3, b));
    // Each runner is a root object of the persistent scene, so the root count equals the number of
    // routines still running: 2, then 1 after the one-frame routine ends, then 0.
    EXPECT_EQ(world.PersistentScene().RootCount(), 2u);
    world.Step(0.016);
    EXPECT_TRUE(a);
    EXPECT_EQ(world.PersistentScene().RootCount(), 1u);
    for (int i = 0; i < 3; ++i)
        world.Step(0.016);
    EXPECT_TRUE(b);
    EXPECT_EQ(world.PersistentScene().RootCount(), 0u);
}

TEST(DelayUtil, DelayedCallsUseGameTimeAndAnEmptyActionIsFine) {
    eng::World world;
    struct Box : eng::Component {};
    auto* box = world.CreateObject("box")->AddComponent<Box>();
    int calls = 0;
    box->StartRoutine(br::DelayUtil::DelayCall(1.0f, [&] { ++calls; }));
    box->StartRoutine(br::DelayUtil::DelayCall(0.5f, nullptr));
    // At half speed, 11 steps of 0.1 s make 0.55 s of game time: the empty 0.5 s action has come
    // due, the 1 s call has not. Ten more steps reach 1.05 s and run it once.
    world.GetTime().timeScale = 0.5;
    for (int i = 0; i < 11; ++i)
        world.Step(0.1);  // 0.55 s of game time
    EXPECT_EQ(calls, 0);
    for (int i = 0; i < 10; ++i)
        world.Step(0.1);
    EXPECT_EQ(calls, 1);

    // The time scale is still 0.5, so three steps give 0.15 s, enough for the 0.1 s delay.
    br::CoroutineFunction::Instance()->PlayAfterTime(0.1f, [&] { ++calls; });
    for (int i = 0; i < 3; ++i)
        world.Step(0.1);
    EXPECT_EQ(calls, 2);
}

TEST(DelayUtil, ADelayedCallOnAClosedBoxNeverRuns) {
    eng::World world;
    struct Box : eng::Component {};
    auto* box = world.CreateObject("dialog")->AddComponent<Box>();
    bool advanced = false;
    box->StartRoutine(br::DelayUtil::DelayCall(1.0f, [&] { advanced = true; }));
    // Deactivating the owner ends its routine. The 20 steps that follow add up to 2 s, twice the
    // delay, so a call that was still pending would have run.
    box->Owner().SetActive(false);
    for (int i = 0; i < 20; ++i)
        world.Step(0.1);
    EXPECT_FALSE(advanced);
}

}  // namespace
