// The menus' confirmed scene change: one sound and one load however often it is asked for, the
// second's pause, the interstitial gate at its threshold, the percentage on the overlay, the
// battle entry with and without a content pack, and a scene the game does not have.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/text.hpp"
#include "foundation/play_counter.hpp"
#include "foundation/song.hpp"
#include "menu_world.hpp"
#include "screens/scene_change.hpp"
#include "screens/scene_controller.hpp"
#include "screens/toast_holder.hpp"

namespace br {
namespace {

using testing::MenuWorld;

// Holds a world with two loadable stub scenes, a controller to ask for them and a holder for
// toasts. No scene is loaded at the start, so the active scene's name is empty until a test's load
// goes through.
class SceneChange : public ::testing::Test {
protected:
    SceneChange() {
        w.AddStubScenes({"Next", "Game"});
        eng::SceneObject* screen = w.World().CreateObject("Screen");
        controller = screen->AddComponent<SceneController>();
        w.World().CreateObject("Toasts")->AddComponent<ToastHolder>();
        w.Frame();
    }

    MenuWorld w;
    SceneController* controller = nullptr;
};

TEST_F(SceneChange, TwoQuickRequestsPlayOneConfirmSoundAndLoadOnceAfterASecond) {
    controller->LoadScene("Next");
    w.Frame();
    controller->LoadScene("Next");
    EXPECT_TRUE(controller->isLoadingScene);
    EXPECT_TRUE(MenuWorld::OverlayRaised());
    // With the frame between the two requests this comes to about 0.97 s, just short of the pause;
    // the 0.2 s after it go past the end. A second request that restarted the wait would still
    // pass here, but one that queued its own load would show up in the list of loads.
    w.RunFor(0.95);
    EXPECT_TRUE(w.loads.empty()) << "the load waits a second";
    w.RunFor(0.2);
    EXPECT_EQ(w.loads, std::vector<std::string>{"Next"});
    EXPECT_EQ(w.Scene(), "Next");
    EXPECT_EQ(w.SoundCount(scene_change::kConfirmSound), 1);
}

TEST(SceneChangeGate, AsksForAnAdvertFromTheThresholdOn) {
    struct Case {
        int gamesStarted;
        bool advert;
    };
    const int threshold = GameConfig::minGamesBeforeInterstitial;
    // The cases on either side of the threshold pin the comparison: one game fewer shows nothing,
    // and exactly the threshold already shows the advert. Each case gets a world of its own, so
    // shows and loads are counted from zero.
    for (const Case c : {Case{0, false}, Case{threshold - 1, false}, Case{threshold, true},
                         Case{threshold + 3, true}}) {
        SCOPED_TRACE(c.gamesStarted);
        MenuWorld world;
        world.AddStubScenes({"Next"});
        world.FillInterstitials();
        world.RunFor(0.5);  // the interstitial loads
        PlayCounter::SetNumberTimePlayGame(c.gamesStarted);
        auto* screen = world.World().CreateObject("Screen")->AddComponent<SceneController>();
        world.Frame();
        screen->LoadScene("Next");
        world.RunFor(1.1);
        EXPECT_EQ(world.InterstitialShows(), c.advert ? 1 : 0);
        if (c.advert) {
            // A further second passes with the advert open, which shows that the load hangs on the
            // closing and not on the pause alone.
            world.RunFor(1.0);
            EXPECT_TRUE(world.loads.empty()) << "the load waits for the advert to close";
            world.CloseInterstitial();
            world.Frame();
        }
        EXPECT_EQ(world.loads, std::vector<std::string>{"Next"});
    }
}

TEST_F(SceneChange, WithNoAdvertToShowTheLoadStartsWhenTheGateSaysSo) {
    // The count calls for an advert, but this test never fills the interstitials, so there is none
    // to show. The load must then come in the same 1.1 s as without a gate, not wait for a closing
    // that never happens.
    PlayCounter::SetNumberTimePlayGame(GameConfig::minGamesBeforeInterstitial);
    controller->LoadScene("Next");
    w.RunFor(1.1);
    EXPECT_EQ(w.InterstitialShows(), 0);
    EXPECT_EQ(w.loads, std::vector<std::string>{"Next"});
}

TEST(ScenePercentText, WholePercentagesWithATrailingSign) {
    // Fractions are cut off, not rounded: 0.999 gives 99%, so 100% appears only at the very end.
    // 0.9f is stored slightly below 0.9, which makes it a check that the cut does not turn it into
    // 89%.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0%"}, {0.374f, "37%"}, {0.9f, "90%"}, {0.999f, "99%"}, {1.0f, "100%"}};
    for (const auto& [progress, text] : cases)
        EXPECT_EQ(scene_change::PercentText(progress), text) << progress;
}

// A type of its own, so that the blocking loader registered below serves nothing but this test's
// assets.
struct SlowAsset {};

// Three assets decoded in the background, each held until the test lets it finish: the overlay
// shows each step of the load's progress (which counts to 0.9 before the switch).
TEST_F(SceneChange, TheBackgroundLoadShowsItsPercentageOnTheOverlay) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("br_slow_scene_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Roots and the deterministic flag are static state shared with other tests, so the old values
    // are kept here and put back at the end.
    const std::vector<std::filesystem::path> roots = eng::Resources::Roots();
    const bool deterministic = eng::Resources::IsDeterministic();
    std::vector<std::filesystem::path> withSlow = roots;
    withSlow.push_back(dir);
    eng::Resources::SetRoots(withSlow);
    eng::Resources::SetDeterministic(false);
    std::promise<void> gates[3];
    // Shared futures can be copied, which the loader's capture needs, and several threads may wait
    // on them; a plain future can only be moved.
    std::vector<std::shared_future<void>> opened;
    std::vector<eng::AssetRef> assets;
    for (int i = 0; i < 3; ++i) {
        // The file's name is the index of its gate: the loader turns the stem of 1.slow back into
        // 1 and waits on that future.
        std::ofstream(dir / (std::to_string(i) + ".slow")) << i;
        opened.push_back(gates[i].get_future().share());
        assets.push_back(eng::AssetRef::Of<SlowAsset>(std::to_string(i)));
    }
    eng::Resources::RegisterLoader<SlowAsset>(
        {".slow"},
        [opened](const std::filesystem::path& file) {
            opened.at(std::stoul(file.stem().string())).wait();
            return std::make_shared<SlowAsset>();
        },
        eng::LoaderThreading::AnyThread);
    // The scene builds nothing, so its three assets are all there is to load.
    w.World().RegisterScene("Slow", {[](eng::World&) {}, assets});
    controller->LoadScene("Slow");
    // Uses up the pause before the load. With every gate still shut, the first text taken below is
    // 0%.
    w.RunFor(1.0);
    const auto shown = [] {
        const AlphaLoading* overlay = AlphaLoading::Instance();
        return overlay && overlay->loadingText ? std::string(overlay->loadingText->GetText())
                                               : std::string();
    };
    std::vector<std::string> texts{shown()};
    // One gate at a time, with the text taken after each, so that no step of the progress can be
    // skipped.
    for (std::promise<void>& gate : gates) {
        gate.set_value();
        // The decode ends on its thread: frames go on until the overlay shows it.
        for (int frame = 0; frame < 1000 && texts.back() == shown(); ++frame) {
            // Real time has to pass here, because the decoding thread does not follow the world's
            // clock. The limit of 1000 frames turns a decode that never shows into a failed
            // comparison instead of an endless loop.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            w.Frame();
        }
        texts.push_back(shown());
    }
    for (int frame = 0; frame < 5 && w.Scene() != "Slow"; ++frame)
        w.Frame();
    EXPECT_EQ(w.Scene(), "Slow");
    // Each asset is worth a third of 0.9, so the steps are 0.3, 0.6 and 0.9.
    EXPECT_EQ(texts, (std::vector<std::string>{"0%", "30%", "60%", "90%"}));
    // The checks above are EXPECTs, which let the test run on, so this is reached even when they
    // fail.
    eng::Resources::SetRoots(roots);
    eng::Resources::SetDeterministic(deterministic);
    std::filesystem::remove_all(dir);
}

TEST_F(SceneChange, ASceneTheGameDoesNotHaveLowersTheOverlayAndStays) {
    controller->LoadScene("LevelSelect");
    w.RunFor(1.1);
    // Time for the overlay to go down after the failed load.
    w.RunFor(0.6);
    EXPECT_TRUE(w.log.Contains(eng::LogLevel::Error, "LevelSelect"));
    EXPECT_FALSE(MenuWorld::OverlayRaised());
    EXPECT_EQ(w.Scene(), "");
}

std::shared_ptr<Song> SongOf(LevelController& levels, int index, bool inBuild) {
    auto song = levels.listSong.at(index);
    // The list holds shared pointers, so the change is made to the level controller's own song and
    // not to a copy.
    song->isIncludeInBuild = inBuild;
    return song;
}

TEST_F(SceneChange, ABattleEntryStartsTheWeeksFirstSongAtTheChosenDifficulty) {
    w.levels->currentWeek = 1;
    bool failed = false;
    // The callback refers to a local variable, so the routine has to be over before the test
    // returns. Index 2 is the song with id c, checked below.
    controller->StartRoutine(controller->EnterGameCor(SongOf(*w.levels, 2, true),
                                                      PlayMode::StoryMode, Difficulty::hard, false,
                                                      [&] { failed = true; }));
    w.RunFor(1.2);
    EXPECT_FALSE(failed);
    EXPECT_EQ(w.levels->gameDifficultMode, Difficulty::hard);
    EXPECT_EQ(w.levels->gameMode, PlayMode::StoryMode);
    EXPECT_EQ(w.levels->GetCurrentSong()->id, "c");
    EXPECT_EQ(w.loads, std::vector<std::string>{"Game"});
}

TEST_F(SceneChange, AContentPackThatFailsLeavesThePlayerHereWithAToast) {
    // Raised by hand, so that finding it down at the end proves that the failure path lowers it.
    scene_change::RaiseOverlay();
    int failures = 0;
    // Differs from the mode asked for below; a mode written before the pack had arrived would be
    // noticed.
    w.levels->gameMode = PlayMode::FreePlay;
    controller->StartRoutine(controller->EnterGameCor(SongOf(*w.levels, 0, false),
                                                      PlayMode::StoryMode, Difficulty::easy, false,
                                                      [&] { ++failures; }));
    w.RunFor(1.8);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(w.log.Contains("This song is load from server"));
    ASSERT_TRUE(ToastHolder::Instance);
    EXPECT_EQ(ToastHolder::Instance->Owner().ChildCount(), 1u) << "one toast";
    EXPECT_FALSE(MenuWorld::OverlayRaised());
    EXPECT_TRUE(w.loads.empty());
    EXPECT_EQ(w.levels->gameMode, PlayMode::FreePlay) << "the game was not started";
}

}  // namespace
}  // namespace br
