// The content-pack download over a scripted asset delivery: progress text, the one loaded pack,
// a second request that joins the running fetch and one for another pack that waits its turn.
#include "services/asset_delivery_download.hpp"

#include <gtest/gtest.h>

#include "../foundation/progress_world.hpp"
#include "engine/core/log.hpp"
#include "platform/delivery/fake_asset_delivery.hpp"
#include "platform/service_slot.hpp"

namespace br {
namespace {

struct PackWorld {
    testing::ProgressWorld w;
    plat::ScopedInstall<plat::FakeAssetDelivery> delivery{plat::InstallAssetDelivery};
    AssetDeliveryDownload* packs = nullptr;

    PackWorld() {
        // The instance is shared by the whole process, so one left by an earlier test is dropped
        // first. The world and the delivery are members and already exist when Instance() is
        // called here.
        AssetDeliveryDownload::ForgetInstance();
        packs = AssetDeliveryDownload::Instance();
    }
    ~PackWorld() { AssetDeliveryDownload::ForgetInstance(); }

    // The delivery is polled before the world steps, so the download sees the new status in the
    // same frame.
    void Frame() {
        delivery->Poll();
        w.world.Step(0.016);
    }
    // The limit of 50 frames turns a fetch that never ends into a failed expectation instead of a
    // hang. It runs no frame when isDone is already true, so it relies on LoadPack having cleared
    // that flag.
    void FramesUntilDone() {
        for (int i = 0; i < 50 && !packs->isDone; ++i)
            Frame();
    }
};

Song PackSong(std::string week) {
    Song song;
    // The id is built before week is moved from on the next line; in the other order it could lose
    // its suffix.
    song.id = "song-" + week;
    song.weekId = std::move(week);
    song.isIncludeInBuild = false;
    return song;
}

TEST(AssetDeliveryDownload, ShowsProgressAndHoldsTheLoadedPack) {
    PackWorld p;
    p.delivery->AddPack("week7", {{"maps/a", {1}}});
    // Both fractions are picked to tell cutting off from rounding: 0.4567 must read 45%, not 46%,
    // and 0.999 must read 99%, not 100%.
    p.delivery->SetProgressSteps({{plat::PackStatus::Downloading, 0.4567f, plat::PackError::None},
                                  {plat::PackStatus::Downloading, 0.999f, plat::PackError::None}});
    int successes = 0;
    eng::LogCapture log;
    p.packs->LoadPack(PackSong("week7"), [&] { ++successes; }, {});
    EXPECT_FALSE(p.packs->isDone);
    // The week id names a loaded pack, so it stays empty while the fetch is running.
    EXPECT_TRUE(p.packs->weekId.empty());
    std::vector<std::string> texts;
    for (int i = 0; i < 10 && !p.packs->isDone; ++i) {
        // The status text is overwritten as the fetch goes on, so it is collected after each frame
        // and searched afterwards.
        p.Frame();
        texts.push_back(p.packs->statusText);
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Downloading data...45%"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Downloading data...99%"), texts.end());
    EXPECT_TRUE(p.packs->isDone);
    EXPECT_EQ(p.packs->weekId, "week7");
    ASSERT_TRUE(p.packs->currentAsset);
    EXPECT_TRUE(p.packs->currentAsset->Contains("maps/a"));
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(log.Contains("All asset packs loaded"));
}

TEST(AssetDeliveryDownload, AFailedFetchLeavesNoPackAndSaysWhy) {
    PackWorld p;
    // This pack is already on the device, and it is loaded first so that the failing request has
    // something to replace.
    p.delivery->AddPack("week7", {{"maps/a", {1}}}, plat::FakePackPlace::OnDevice);
    p.packs->LoadPack(PackSong("week7"), {}, {});
    p.FramesUntilDone();
    ASSERT_EQ(p.packs->weekId, "week7");
    p.delivery->FailPack("week8", plat::PackError::NetworkError);
    int failures = 0;
    eng::LogCapture log;
    p.packs->LoadPack(PackSong("week8"), {}, [&] { ++failures; });
    // Checked before any frame runs: the old pack is let go within LoadPack itself, not when the
    // new fetch ends.
    EXPECT_FALSE(p.packs->currentAsset) << "the previous pack is unloaded first";
    p.FramesUntilDone();
    EXPECT_TRUE(p.packs->isDone);
    EXPECT_TRUE(p.packs->weekId.empty());
    EXPECT_FALSE(p.packs->currentAsset);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Couldn't load pack week8 : NetworkError"));
}

TEST(AssetDeliveryDownload, ASecondRequestJoinsTheRunningFetchAndAnotherPackWaitsItsTurn) {
    PackWorld p;
    p.delivery->AddPack("week7", {{"maps/a", {1}}});
    p.delivery->AddPack("week8", {{"maps/b", {2}}});
    // The step at half way keeps week7 running after one frame, so the next two requests meet a
    // fetch in progress.
    p.delivery->SetProgressSteps({{plat::PackStatus::Downloading, 0.5f, plat::PackError::None}});
    std::vector<std::string> order;
    p.packs->LoadPack(PackSong("week7"), [&] { order.push_back("first 7"); }, {});
    p.Frame();
    p.packs->LoadPack(PackSong("week7"), [&] { order.push_back("second 7"); }, {});
    p.packs->LoadPack(PackSong("week8"), [&] { order.push_back("8"); }, {});
    EXPECT_EQ(p.delivery->RetrieveCount("week7"), 1) << "joined, not fetched again";
    EXPECT_EQ(p.delivery->RetrieveCount("week8"), 0) << "waits its turn";
    // isDone has to stay false at the end of each frame between the two packs, or this loop would
    // stop before "8" is recorded.
    p.FramesUntilDone();
    EXPECT_EQ(order, (std::vector<std::string>{"first 7", "second 7", "8"}));
    EXPECT_EQ(p.delivery->RetrieveCount("week8"), 1);
    EXPECT_EQ(p.packs->weekId, "week8");
}

}  // namespace
}  // namespace br
