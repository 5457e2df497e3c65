/*
 * Exercises scene loading and the asset cache together, against small files written to a temporary
 * directory. The fixture's tests step a World to move an asynchronous scene load from preloading
 * through holding to activation, and look at what the cache still holds afterwards. The Resources
 * tests then work on the cache directly: lookup by path, sharing between background and immediate
 * loads, and release of chains of assets. Roots, loaders and the cache are static state of
 * eng::Resources, so the tests set what they need first, and those that write files reset the
 * roots at their end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"

namespace {

namespace fs = std::filesystem;

// Gives a test two scenes: "Game", which lists three text assets to preload, and "Home", which
// lists none. Each scene's function creates one object, "battle" or "home", so finding that object
// shows that the scene was activated.
class SceneLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's directory.
        dir = fs::temp_directory_path() / ("br_scene_load_" + std::to_string(::getpid()));
        fs::create_directories(dir / "Level");
        for (const char* name : {"one", "two", "three"})
            std::ofstream(dir / "Level" / (std::string(name) + ".json")) << "{}";
        eng::Resources::SetRoots({dir});
        // The tests below count steps and expect exact progress at given ones, so the loads must
        // not depend on how fast a thread runs.
        eng::Resources::SetDeterministic(true);
        world.RegisterScene("Game", {[](eng::World& w) { w.CreateObject("battle"); },
                                     {eng::AssetRef::Of<eng::TextAsset>("Level/one"),
                                      eng::AssetRef::Of<eng::TextAsset>("Level/two"),
                                      eng::AssetRef::Of<eng::TextAsset>("Level/three")}});
        world.RegisterScene("Home", {[](eng::World& w) { w.CreateObject("home"); }, {}});
    }
    void TearDown() override {
        eng::Resources::SetRoots({});
        fs::remove_all(dir);
    }
    fs::path dir;
    eng::World world;
};

TEST_F(SceneLoadTest, HeldBackgroundLoadReportsProgressAndActivatesOnRelease) {
    auto op = world.LoadSceneAsync("Game");
    ASSERT_TRUE(op);
    // Set before the first step, so that the load cannot activate the scene before the hold is in
    // place.
    op->SetAllowSceneActivation(false);
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        world.Step(0.016);
        progress.push_back(op->Progress());
    }
    // The assets arrive in the background: under 0.9 until they have, and 0.9 while held.
    EXPECT_LT(progress[0], 0.9f);
    // Index 2 is the third step: with three small assets to fetch, all must have arrived by then.
    // Index 5 shows that further steps leave the held load where it is.
    EXPECT_NEAR(progress[2], 0.9f, 1e-4);
    EXPECT_NEAR(progress[5], 0.9f, 1e-4);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(world.Find("battle"), nullptr);

    op->SetAllowSceneActivation(true);
    // With the assets already in, a single step after the release has to finish the activation.
    world.Step(0.016);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_NE(world.Find("battle"), nullptr);
    EXPECT_EQ(world.ActiveScene().Name(), "Game");
}

TEST_F(SceneLoadTest, ANewLoadDropsAHeldPreloadCleanly) {
    auto held = world.LoadSceneAsync("Game");
    held->SetAllowSceneActivation(false);
    // Five steps are more than the three the preload needs, so the load is complete and waiting
    // for its release when "Home" replaces it.
    for (int i = 0; i < 5; ++i)
        world.Step(0.016);
    ASSERT_TRUE(world.LoadScene("Home"));
    EXPECT_TRUE(held->IsCancelled());
    for (int i = 0; i < 3; ++i)
        world.Step(0.016);
    EXPECT_NE(world.Find("home"), nullptr);
    EXPECT_EQ(world.Find("battle"), nullptr);
    // The dropped preload held nothing, so loading Home released all three of its assets.
    EXPECT_EQ(eng::Resources::UnloadUnused(), 0) << "the dropped preload holds nothing";
}

TEST_F(SceneLoadTest, ALoadReleasesWhatOnlyTheOldSceneUsedAndKeepsWhatTheNewOneHolds) {
    std::shared_ptr<eng::TextAsset> kept;
    world.RegisterScene("Uses two", {[&kept](eng::World& w) {
                                         w.CreateObject("two");
                                         kept = eng::Resources::Load<eng::TextAsset>("Level/two");
                                     },
                                     {}});
    std::shared_ptr<eng::TextAsset> first = eng::Resources::Load<eng::TextAsset>("Level/one");
    // A raw pointer, so nothing but the cache holds this asset when the scene load begins. It is
    // kept for comparing addresses and is not dereferenced.
    const eng::TextAsset* second = eng::Resources::Load<eng::TextAsset>("Level/two").get();
    first.reset();  // what the old scene alone used: nothing holds it now
    ASSERT_TRUE(world.LoadScene("Uses two"));
    EXPECT_EQ(eng::Resources::UnloadUnused(), 0) << "the load released what nothing held";
    // The scene's function takes "Level/two" while the scene is being built. The same address
    // shows that unheld assets are released after that: releasing them earlier would have dropped
    // this one and forced a second read.
    EXPECT_EQ(kept.get(), second) << "the asset the new scene uses was kept, not read again";
}

TEST_F(SceneLoadTest, RoutinesAwaitALoad) {
    struct Waiter : eng::Component {
        bool done = false;
        eng::Routine Run() {
            auto op = GetWorld().LoadSceneAsync("Home");
            // The routine is suspended here until the load completes, so done turns true only once
            // the wait has ended.
            co_await std::static_pointer_cast<eng::AsyncOperation>(op);
            done = true;
        }
    };
    auto* w = world.CreateObject("waiter")->AddComponent<Waiter>();
    // The waiting routine belongs to this object, and w->done is read after the scene has changed,
    // so the object has to outlive the old scene.
    world.KeepAcrossSceneLoads(&w->Owner());
    w->StartRoutine(w->Run());
    for (int i = 0; i < 3; ++i)
        world.Step(0.016);
    EXPECT_TRUE(w->done);
    EXPECT_NE(world.Find("home"), nullptr);
}

TEST(Resources, LoadsByPathWithoutExtensionCachesAndRefusesEscapes) {
    fs::path dir = fs::temp_directory_path() / ("br_resources_" + std::to_string(::getpid()));
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "songs.json") << "[1]";
    // The first root does not exist, so the file is found only if the search goes on to the second
    // one.
    eng::Resources::SetRoots({dir / "missing", dir});
    eng::Resources::SetDeterministic(false);

    auto text = eng::Resources::Load<eng::TextAsset>("data/songs");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "[1]");
    // Comparing shared pointers compares addresses: the second load must return the very same
    // object, not an equal copy.
    EXPECT_EQ(eng::Resources::Load<eng::TextAsset>("data/songs"), text);

    eng::LogCapture log;
    EXPECT_FALSE(eng::Resources::Load<eng::TextAsset>("../etc/passwd"));
    EXPECT_FALSE(eng::Resources::Load<eng::TextAsset>("data/none"));
    EXPECT_TRUE(log.Contains("data/none"));

    eng::World world;
    auto request = eng::Resources::LoadAsync<eng::TextAsset>("data/songs");
    while (!request->IsDone())
        world.Step(0.016);
    EXPECT_EQ(request->Asset(), text);

    // The variable and the finished request both hold the asset. With both gone the cache is its
    // last holder, and UnloadUnused counts it as 1.
    text.reset();
    request.reset();
    EXPECT_EQ(eng::Resources::UnloadUnused(), 1);
    eng::Resources::SetRoots({});
    fs::remove_all(dir);
}

// An asset asked for while its background load runs is that load's asset, not a second copy:
// the request, the cache and the caller all share one.
TEST(Resources, ALoadDuringItsBackgroundLoadSharesOneCopy) {
    fs::path dir = fs::temp_directory_path() / ("br_resources_once_" + std::to_string(::getpid()));
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "sheet.txt") << "frames";
    eng::Resources::SetRoots({dir});
    eng::Resources::SetDeterministic(false);
    struct Case {
        const char* what;
        bool pollFirst;  // the background load has completed before the second ask
    };
    for (const Case& c : {Case{"still loading", false}, Case{"already delivered", true}}) {
        SCOPED_TRACE(c.what);
        // Without this the second case would find the first case's sheet in the cache and would
        // not test a background load at all.
        eng::Resources::ClearCache();
        eng::World world;
        auto request = eng::Resources::LoadAsync<eng::TextAsset>("data/sheet");
        // When this is skipped no step has run yet, so the Load below comes before the request has
        // been delivered.
        if (c.pollFirst)
            while (!request->IsDone())
                world.Step(0.016);
        auto loaded = eng::Resources::Load<eng::TextAsset>("data/sheet");
        while (!request->IsDone())
            world.Step(0.016);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(request->Asset(), loaded);
        EXPECT_EQ(eng::Resources::Load<eng::TextAsset>("data/sheet"), loaded);
    }
    eng::Resources::SetRoots({});
    fs::remove_all(dir);
}

// Two asset types whose loads nest: the loader of ControllerAsset, registered below, loads a
// SheetAsset by itself.
struct SheetAsset {
    std::string text;
};
struct ControllerAsset {
    std::shared_ptr<SheetAsset> sheet;
};

// A main-thread load that loads what a background load is still decoding must not decode it
// again on the main thread: it waits, and then finds it cached.
TEST(Resources, MainThreadLoadsWaitForTheBackgroundOnes) {
    fs::path dir = fs::temp_directory_path() / ("br_resources_order_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "hero.sheet") << "pixels";
    std::ofstream(dir / "hero.ctl") << "hero";
    eng::Resources::SetRoots({dir});
    eng::Resources::SetDeterministic(false);
    eng::World world;
    // Both orders are tried because the controller needs the sheet either way, whether the sheet's
    // background load was asked for before it or after it.
    for (const bool controllerFirst : {false, true}) {
        SCOPED_TRACE(controllerFirst ? "controller asked first" : "sheet asked first");
        // Made anew in each round, since a promise can be fulfilled only once.
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        std::atomic<int> sheetDecodes = 0;
        // Registered again in each round because the loader refers to that round's sheetDecodes
        // and waits on that round's future; the previous round's are gone by then.
        eng::Resources::RegisterLoader<SheetAsset>(
            {".sheet"},
            [released, &sheetDecodes, main = std::this_thread::get_id()](const fs::path&) {
                // Only the background decode is held up: a decode on the main thread shows at
                // once.
                if (std::this_thread::get_id() != main) released.wait();
                ++sheetDecodes;
                return std::make_shared<SheetAsset>(SheetAsset{"pixels"});
            },
            eng::LoaderThreading::AnyThread);
        // Registered without AnyThread, unlike the sheet's loader, so this one and the Load inside
        // it run on the main thread.
        eng::Resources::RegisterLoader<ControllerAsset>({".ctl"}, [](const fs::path&) {
            return std::make_shared<ControllerAsset>(
                ControllerAsset{eng::Resources::Load<SheetAsset>("hero")});
        });

        std::shared_ptr<eng::ResourceRequest<SheetAsset>> sheet;
        std::shared_ptr<eng::ResourceRequest<ControllerAsset>> controller;
        if (controllerFirst) controller = eng::Resources::LoadAsync<ControllerAsset>("hero");
        sheet = eng::Resources::LoadAsync<SheetAsset>("hero");
        if (!controllerFirst) controller = eng::Resources::LoadAsync<ControllerAsset>("hero");
        // The sheet's decode is blocked during these frames. The controller must stay unfinished,
        // and the steps must still return, because the release comes after them on this same
        // thread.
        for (int frame = 0; frame < 3; ++frame)
            world.Step(0.016);
        EXPECT_FALSE(controller->IsDone());
        release.set_value();
        while (!controller->IsDone())
            world.Step(0.016);
        ASSERT_TRUE(sheet->IsDone());
        ASSERT_TRUE(controller->Asset());
        EXPECT_EQ(controller->Asset()->sheet, sheet->Asset());
        // A count of 2 would mean that the controller's nested Load had decoded the sheet a second
        // time.
        EXPECT_EQ(sheetDecodes, 1);

        // Drops the holders and the cached assets, so that the next round decodes the sheet afresh
        // instead of finding it cached.
        sheet.reset();
        controller.reset();
        eng::Resources::ClearCache();
    }
    eng::Resources::SetRoots({});
    fs::remove_all(dir);
}

// Assets that hold other cached assets (a recipe its sheet) all go once the outermost is let go,
// whichever order the cache keeps them in.
TEST(Resources, UnloadUnusedFreesAssetsHeldOnlyByFreedAssets) {
    struct Link {
        std::shared_ptr<Link> next;
    };
    // "c" holds "b", which holds "a": the cache lists the held ones first.
    eng::Resources::RegisterNamedLoader<Link>([](std::string_view path) -> std::shared_ptr<Link> {
        if (path == "a") return std::make_shared<Link>();
        if (path == "b") return std::make_shared<Link>(Link{eng::Resources::Load<Link>("a")});
        if (path == "c") return std::make_shared<Link>(Link{eng::Resources::Load<Link>("b")});
        return nullptr;
    });
    eng::Resources::ClearCache();
    // One call fills three cache entries, as the loader of "c" loads "b" and that one loads "a".
    std::shared_ptr<Link> outer = eng::Resources::Load<Link>("c");
    ASSERT_TRUE(outer && outer->next && outer->next->next);
    EXPECT_EQ(eng::Resources::UnloadUnused(), 0) << "each is held";
    // Only "c" loses its last outside holder here. Freeing it lets go of "b", and freeing "b" lets
    // go of "a". A single pass in the order a, b, c would free just "c", so the count of 3 needs
    // the search to go on until nothing more is freed.
    outer.reset();
    EXPECT_EQ(eng::Resources::UnloadUnused(), 3);
    EXPECT_EQ(eng::Resources::UnloadUnused(), 0);
}

}  // namespace
