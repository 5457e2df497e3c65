// Starting a story week whose songs come in a content pack, from mode select: the pack is fetched
// with its progress on the overlay before the battle loads; a fetch that fails says so and leaves
// the screen usable, so that a second start can succeed.
#include <gtest/gtest.h>

#include "menu_world.hpp"
#include "platform/delivery/fake_asset_delivery.hpp"
#include "screens/mode_select_controller.hpp"
#include "screens/scenes/menu_scenes.hpp"
#include "screens/toast_holder.hpp"
#include "screens/week_select.hpp"

namespace br {
namespace {

TEST(PackWeekStart, AFailedFetchLeavesModeSelectUsableAndASecondStartPlays) {
    testing::MenuWorld w;
    plat::ScopedInstall<plat::FakeAssetDelivery> delivery(plat::InstallAssetDelivery);
    w.World().AddHook(eng::FramePhase::Input, [] { plat::AssetDelivery().Poll(); });
    RegisterMenuScenes(w.World());
    w.AddStubScenes({"Game"});
    w.prefs.Prefs().SetInt(WeekSelect::kUnlockKey, 1);
    const auto song = w.levels->GetSong("c");
    song->isIncludeInBuild = false;
    song->weekId = "week_pack";
    delivery->FailPack("week_pack", plat::PackError::NetworkError);
    w.World().LoadScene("ModeSelect");
    w.Frames(2);
    auto& screen = *w.World().FindObjectOfType<ModeSelectController>();
    w.levels->currentWeek = 1;

    screen.OnClickStartStoryMode();
    w.RunFor(1.5);
    EXPECT_TRUE(w.loads.empty());
    EXPECT_FALSE(screen.isStarted) << "usable again";
    EXPECT_FALSE(testing::MenuWorld::OverlayRaised());
    ASSERT_TRUE(ToastHolder::Instance);
    EXPECT_EQ(ToastHolder::Instance->Owner().ChildCount(), 1u) << "the failure's toast";
    EXPECT_TRUE(w.log.Contains("Couldn't load pack week_pack : NetworkError"));

    delivery->AddPack("week_pack", {{"maps/c", {1}}});
    delivery->SetProgressSteps({{plat::PackStatus::Downloading, 0.5f, plat::PackError::None}});
    screen.OnClickStartStoryMode();
    w.RunFor(2.0);
    EXPECT_EQ(delivery->RetrieveCount("week_pack"), 2);
    EXPECT_EQ(w.loads, std::vector<std::string>{"Game"});
    EXPECT_EQ(AssetDeliveryDownload::Instance()->weekId, "week_pack");
}

}  // namespace
}  // namespace br
