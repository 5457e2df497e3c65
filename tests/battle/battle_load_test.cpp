// The battle's load in a window: the stage is built only once its sheets are on the device, the
// loading overlay stays up until then, and the song starts only after that; a load left half-way (a
// quit, the window closing) leaves nothing behind.
#include <gtest/gtest.h>

#include "battle/character.hpp"
#include "battle_harness.hpp"
#include "engine/render/render_fixture.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture_uploads.hpp"
#include "screens/alpha_loading.hpp"

namespace br::test {
namespace {

// The window's upload queue turned on for the test, with a sheet waiting in it as a stage's
// would after its decode; off again, and empty, when it goes.
struct WaitingUpload {
    std::shared_ptr<eng::Texture> sheet = eng::test::SolidTexture(eng::test::kRed);
    WaitingUpload() {
        eng::TextureUploads::Shared().SetEnabled(true);
        eng::TextureUploads::Shared().Add(sheet);
    }
    ~WaitingUpload() { eng::TextureUploads::Shared().SetEnabled(false); }
};

TEST(BattleLoad, TheStageIsBuiltOnlyOnceItsSheetsAreOnTheDeviceAndTheSongStartsAfter) {
    BattleHarness battle(MakeChart({{3.0f, 0, true}}));
    WaitingUpload upload;
    eng::SceneObject* shade = battle.World().CreateObject("overlay");
    battle.World().KeepAcrossSceneLoads(shade);
    AlphaLoading* overlay = shade->AddComponent<AlphaLoading>();
    overlay->StartLoading(0.0f);
    battle.Load();
    battle.Step(30);
    GameController& c = battle.Controller();
    EXPECT_FALSE(c.mapData) << "no stage while a sheet waits for its upload";
    EXPECT_FALSE(c.isPlaying());
    EXPECT_LT(battle.MusicTime(), 0.01f);
    EXPECT_TRUE(overlay->IsRaised()) << "the overlay stays up while the stage waits";

    const eng::test::DeviceRenderer renderer(16, 16);
    ASSERT_TRUE(renderer);
    renderer->DrawFrame();
    EXPECT_TRUE(upload.sheet->OnDevice());
    battle.Step();
    ASSERT_TRUE(c.mapData) << "the stage stands the frame after the upload";
    EXPECT_TRUE(c.mapData->myPlayer);
    EXPECT_TRUE(c.mapData->opPlayer);
    EXPECT_FALSE(overlay->IsRaised()) << "the overlay goes once the stage stands";
    EXPECT_TRUE(battle.StepUntil([&] { return c.isPlaying(); }, 10.0));
}

// Left at each step of the load: the world goes with the routine still waiting, and nothing it
// started outlives it or fails.
TEST(BattleLoad, ALoadLeftHalfWayLeavesNothingBehind) {
    for (const int frames : {0, 1, 5}) {
        SCOPED_TRACE(frames);
        {
            BattleHarness battle(MakeChart({{3.0f, 0, true}}));
            WaitingUpload upload;
            battle.Load();
            battle.Step(frames);
            EXPECT_FALSE(GameController::THIS && GameController::THIS->mapData);
        }
        EXPECT_FALSE(GameController::THIS) << "the battle went with its world";
        EXPECT_TRUE(eng::TextureUploads::Shared().Empty());
    }
}

}  // namespace
}  // namespace br::test
