// The player's road through the game's own scenes, headless: the first scene, the title, mode
// select, the story-week panel, the week's first song (the tutorial, with its stops and its
// explanations) played with the lane keys and the mouse to its result, the next song from the
// result panel and home from its pause menu. Every press is a tap of the mouse on the button's
// place or a lane key, injected into the engine's input as a player's would arrive; the
// battles' result lines are printed as the program prints them.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/game_app.hpp"
#include "battle/box_base.hpp"
#include "battle/game_controller.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "foundation/level_controller.hpp"
#include "foundation/play_counter.hpp"
#include "game_scenes_world.hpp"
#include "screens/dialog.hpp"

namespace br {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr eng::Key kLaneKeys[] = {eng::Key::D, eng::Key::F, eng::Key::J, eng::Key::K};

class MenuPath : public ::testing::Test, protected testing::GameScenesWorld {
protected:
    MenuPath() {
        eng::Screen::SetSize(kWidth, kHeight);
        eng::World& world = sound.World();
        input.Attach(world, nullptr);
        events = std::make_unique<eng::ui::EventSystem>(world);
        events->SetTouchSource([this] { return std::span<const eng::Touch>(input.Touches()); });
        GameController::onBattleEnded = [this](GameController& c, std::string_view outcome) {
            const auto song = LevelController::ins->GetCurrentSong();
            results.push_back(fmt::format("result song={} outcome={} score={} misses={}",
                                          song ? song->id : "?", outcome, c.score, c.missCount));
            std::printf("%s\n", results.back().c_str());
        };
    }
    ~MenuPath() override {
        GameController::onBattleEnded = nullptr;
        events.reset();
        input.Detach();
        eng::Screen::Reset();
    }

    std::string Scene() { return sound.World().ActiveScene().Name(); }

    // Frames until the condition holds; false after `seconds` of game time.
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / testing::AudioWorld::kFrame); ++i) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    void RunFor(double seconds) {
        RunUntil([] { return false; }, seconds);
    }
    void Frame() {
        if (playing) {
            PressLanes();
            TapDialogue();
        }
        sound.Step();
    }

    // Taps through a dialogue box on show (the song's own, the tutorial's explanations) with the
    // mouse, a press one frame and its release the next.
    void TapDialogue() {
        const bool open = !sound.World().FindObjectsOfType<Dialog>().empty();
        if (!open && !mouseDown_) return;
        const eng::Vec2 at{kWidth / 2.0f, kHeight / 3.0f};
        input.InjectTouch(eng::Input::kMouseTouchId,
                          mouseDown_ ? eng::TouchPhase::Ended : eng::TouchPhase::Began, at);
        mouseDown_ = !mouseDown_;
    }

    // A tap of the mouse at the centre of the active button of that name.
    bool Click(std::string_view name) {
        eng::SceneObject* object = sound.World().Find(name);
        if (!object || !object->GetComponent<eng::ui::Button>()) {
            ADD_FAILURE() << "no button " << name << " on " << Scene();
            return false;
        }
        const auto corners = eng::ui::RectTransform::Ensure(*object).WorldCorners();
        const eng::Vec2 at{(corners[0].x + corners[2].x) / 2,
                           kHeight - (corners[0].y + corners[2].y) / 2};
        input.InjectTouch(eng::Input::kMouseTouchId, eng::TouchPhase::Began, at);
        Frame();
        input.InjectTouch(eng::Input::kMouseTouchId, eng::TouchPhase::Ended, at);
        Frame();
        return true;
    }

    // Holds a lane's key while one of the player's notes in it stands at the tap line (or, while
    // the tutorial stops the song for it, below the line), or while a hold note taken there runs.
    void PressLanes() {
        GameController* battle = GameController::THIS.Get();
        std::array<bool, 4> down{};
        if (battle) {
            const float line = battle->TapLineY();
            const bool stopped = battle->gameState == PAUSE_TUTORIAL;
            for (ObjectPool* pool : {&battle->boxSquarePool, &battle->boxSquareLongPool})
                for (const auto& object : pool->UsedObjects()) {
                    const BoxBase* note = object && object->ActiveInHierarchy()
                                              ? object->GetComponent<BoxBase>()
                                              : nullptr;
                    if (!note || note->isOpponent || note->lane < 0 || note->lane > 3) continue;
                    const float y = note->GetTransform().Position().y;
                    const bool atLine =
                        !note->isTouched && (std::abs(y - line) < 0.12f || (stopped && y < line));
                    const bool holding =
                        note->isTouched && note->IsLongNote() && !note->isTouchEnded;
                    if (atLine || holding) down[note->lane] = true;
                }
        }
        for (int lane = 0; lane < 4; ++lane)
            if (down[lane] != held_[lane]) {
                input.InjectKey(kLaneKeys[lane], down[lane]);
                held_[lane] = down[lane];
            }
    }

    eng::Input input;
    std::unique_ptr<eng::ui::EventSystem> events;
    std::vector<std::string> results;
    bool playing = false;

private:
    std::array<bool, 4> held_{};
    bool mouseDown_ = false;
};

TEST_F(MenuPath, FromTheTitleThroughAStoryWeekAndHome) {
    PlayCounter::SetNumberTimePlayGame(1);  // not the first launch: the title leads to mode select
    sound.World().LoadScene(GameApp::kFirstScene);
    ASSERT_TRUE(RunUntil([&] { return Scene() == "Home"; }, 5.0)) << Scene();
    RunFor(0.5);
    ASSERT_TRUE(Click("BtnPlay"));
    ASSERT_TRUE(RunUntil([&] { return Scene() == "ModeSelect"; }, 3.0)) << Scene();
    RunFor(0.6);
    ASSERT_TRUE(Click("BtnStory"));
    ASSERT_TRUE(Click("BtnStartWeek"));
    ASSERT_TRUE(RunUntil([&] { return Scene() == "Game"; }, 5.0)) << Scene();
    EXPECT_EQ(LevelController::ins->gameMode, PlayMode::StoryMode);
    EXPECT_EQ(LevelController::ins->GetCurrentSong()->id, "tutorial");

    playing = true;
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 120.0)) << "the song never ended";
    playing = false;
    EXPECT_NE(results.front().find("outcome=complete"), std::string::npos) << results.front();
    const GameController& first = *GameController::THIS.Get();
    EXPECT_GT(first.score, 0);
    EXPECT_GT(first.touchStateCounts[PERFECT], 0) << "the lane keys hit notes on the beat";

    RunFor(1.0);
    ASSERT_TRUE(Click("BtnNext"));
    // The next song (here the try week's first, offered after the first song).
    ASSERT_TRUE(RunUntil(
        [&] {
            const GameController* battle = GameController::THIS.Get();
            return battle && battle->songID != "tutorial" && battle->isPlaying();
        },
        15.0));
    RunFor(5.0);
    ASSERT_TRUE(Click("BtnPause"));
    ASSERT_TRUE(Click("BtnExit"));
    ASSERT_TRUE(RunUntil([&] { return Scene() == "Home"; }, 5.0)) << Scene();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_NE(results.back().find("outcome=home"), std::string::npos) << results.back();
}

}  // namespace
}  // namespace br
