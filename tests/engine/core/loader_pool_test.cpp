#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/loader_pool.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"

namespace {

namespace fs = std::filesystem;

// Waits (without a time limit of its own: ctest's ends a hang) until `done` holds.
template <class F>
void WaitUntil(F done) {
    while (!done())
        std::this_thread::yield();
}

TEST(LoaderPool, SizesItselfToTheMachineWithAtLeastOneThread) {
    const std::size_t threads = eng::LoaderPool::DefaultThreads();
    EXPECT_GE(threads, 1u);
    EXPECT_LE(threads, 4u);
    EXPECT_EQ(eng::LoaderPool(0).Threads(), 1u);
}

// Every job runs, once; a single loader runs them in the order they came.
TEST(LoaderPool, RunsEveryJobAndOneLoaderRunsThemInOrder) {
    for (const std::size_t threads : {std::size_t{1}, std::size_t{3}}) {
        SCOPED_TRACE(threads);
        constexpr int kJobs = 200;
        std::mutex mutex;
        std::vector<int> order;
        std::atomic<int> finished = 0;
        {
            eng::LoaderPool pool(threads);
            for (int i = 0; i < kJobs; ++i)
                pool.Submit([&, i] {
                    {
                        std::lock_guard lock(mutex);
                        order.push_back(i);
                    }
                    ++finished;
                });
            WaitUntil([&] { return finished == kJobs; });
        }
        ASSERT_EQ(order.size(), static_cast<std::size_t>(kJobs));
        if (threads == 1) {
            for (int i = 0; i < kJobs; ++i)
                EXPECT_EQ(order[i], i);
        }
        std::sort(order.begin(), order.end());
        EXPECT_EQ(std::adjacent_find(order.begin(), order.end()), order.end()) << "a job ran twice";
    }
}

// A pool ending while a job runs waits for that job, and drops the queued ones unrun, releasing
// what they hold.
TEST(LoaderPool, EndingDropsQueuedJobsAndWaitsForTheRunningOne) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> started = false, finished = false;
    std::atomic<int> ranQueued = 0;
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    auto pool = std::make_unique<eng::LoaderPool>(1);
    pool->Submit([&] {
        started = true;
        released.wait();
        finished = true;
    });
    for (int i = 0; i < 5; ++i)
        pool->Submit([&ranQueued, held] { ++ranQueued; });
    held.reset();
    WaitUntil([&] { return started.load(); });

    std::thread ending([&pool] { pool.reset(); });
    WaitUntil([&] { return watch.expired(); });  // dropped while the first job still runs
    EXPECT_FALSE(finished);
    release.set_value();
    ending.join();
    EXPECT_TRUE(finished);
    EXPECT_EQ(ranQueued, 0);
}

class BackgroundResourcesTest : public ::testing::Test {
protected:
    struct Gated {
        std::string name;
    };
    void SetUp() override {
        dir = fs::temp_directory_path() / ("br_loader_pool_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        for (const char* name : {"a", "b", "c", "d", "e", "f"})
            std::ofstream(dir / (std::string(name) + ".gated")) << name;
        eng::Resources::SetRoots({dir});
        eng::Resources::SetDeterministic(false);
        eng::Resources::RegisterLoader<Gated>(
            {".gated"},
            [this](const fs::path& file) {
                const std::string name = file.stem().string();
                (held.contains(name) ? first : rest).wait();
                ++loaded;
                return std::make_shared<Gated>(Gated{name});
            },
            eng::LoaderThreading::AnyThread);
    }
    void TearDown() override {
        eng::Resources::SetRoots({});
        fs::remove_all(dir);
    }
    fs::path dir;
    std::set<std::string> held = {"a"};  // the loads that wait for releaseFirst; set before any
    std::promise<void> releaseFirst, releaseRest;
    std::shared_future<void> first = releaseFirst.get_future().share();
    std::shared_future<void> rest = releaseRest.get_future().share();
    std::atomic<int> loaded = 0;
    eng::World world;
};

// Loads that finish before one asked for earlier wait for it: the game sees them in the order it
// asked.
TEST_F(BackgroundResourcesTest, PollDeliversInTheOrderAskedWhateverOrderTheyFinish) {
    std::vector<std::string> delivered;
    std::vector<std::shared_ptr<eng::ResourceRequest<Gated>>> requests;
    for (const char* name : {"a", "b", "c", "d"}) {
        requests.push_back(eng::Resources::LoadAsync<Gated>(name));
        requests.back()->OnCompleted([&delivered, r = requests.back().get()](eng::AsyncOperation&) {
            delivered.push_back(r->Asset()->name);
        });
    }
    releaseRest.set_value();
    // With more than one loader the later ones finish while the first is held.
    if (eng::LoaderPool::DefaultThreads() > 1) WaitUntil([&] { return loaded == 3; });
    for (int frame = 0; frame < 3; ++frame)
        world.Step(0.016);
    EXPECT_TRUE(delivered.empty());
    releaseFirst.set_value();
    while (!requests.back()->IsDone())
        world.Step(0.016);
    EXPECT_EQ(delivered, (std::vector<std::string>{"a", "b", "c", "d"}));
}

// A dropped preload's loads still run to their end and are released; nothing holds them after.
TEST_F(BackgroundResourcesTest, ADroppedPreloadsLoadsEndAndAreReleased) {
    auto preload =
        eng::Resources::Preload({eng::AssetRef::Of<Gated>("a"), eng::AssetRef::Of<Gated>("b"),
                                 eng::AssetRef::Of<Gated>("c"), eng::AssetRef::Of<Gated>("d"),
                                 eng::AssetRef::Of<Gated>("e")});
    std::weak_ptr<eng::PreloadOperation> dropped = preload;
    preload.reset();
    EXPECT_TRUE(dropped.expired());
    auto after = eng::Resources::LoadAsync<Gated>("f");
    releaseFirst.set_value();
    releaseRest.set_value();
    while (!after->IsDone())
        world.Step(0.016);
    EXPECT_EQ(loaded, 6);
    after.reset();
    EXPECT_EQ(eng::Resources::UnloadUnused(), 6);
}

// Asked for on the main thread while still queued behind loads that hold every loader, an asset
// loads at once (a read on the main thread) instead of waiting for the queue ahead of it.
TEST_F(BackgroundResourcesTest, AnAssetNeededNowDoesNotWaitForTheQueueAheadOfIt) {
    held = {"a", "b", "c", "d"};  // at least as many as there are loaders
    std::vector<std::shared_ptr<eng::ResourceRequest<Gated>>> requests;
    for (const char* name : {"a", "b", "c", "d", "e"})
        requests.push_back(eng::Resources::LoadAsync<Gated>(name));
    releaseRest.set_value();
    const std::size_t reads = eng::Resources::MainThreadReads();
    auto e = eng::Resources::Load<Gated>("e");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->name, "e");
    EXPECT_EQ(eng::Resources::MainThreadReads(), reads + 1);
    releaseFirst.set_value();
    while (!requests.back()->IsDone())
        world.Step(0.016);
    EXPECT_EQ(requests.back()->Asset(), e);
    EXPECT_EQ(loaded, 5) << "each loaded once";
}

}  // namespace
