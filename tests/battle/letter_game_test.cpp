// The letter game inside a real battle, built by the stage recipe: it ends when the word is
// complete, at a wrong letter or when its time runs out, each ending raising its events once and
// stopping the countdown, and it takes taps only while it is up. The song plays on meanwhile.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/content/letter_game_template.hpp"
#include "battle/text_game_controller.hpp"
#include "battle_harness.hpp"
#include "engine/core/scene_object.hpp"
#include "screens/image_animate.hpp"
#include "screens/on_tap_sprite.hpp"

namespace br::test {
namespace {

class LetterGameTest : public ::testing::Test {
protected:
    // A battle whose stage carries the letter game over the given word table.
    void Build(std::vector<content::StageLetterRow> rows) {
        battle.customizeStage = [this, rows](MapData& stage) {
            content::StageLetterGame game;
            game.present = true;
            game.rows = rows;
            content::LetterGameEvents events;
            const auto record = [this](SceneEvent& e, const char* name) {
                e.AddListener([this, name] { outcomes.emplace_back(name); });
            };
            record(events.onComplete, "complete");
            record(events.onOutOfTime, "out of time");
            record(events.onWrong, "wrong");
            record(events.onTrue, "true");
            record(events.onClose, "close");
            content::BuildLetterGame(stage.Owner(), game, std::move(events));
        };
        battle.Load();
        ASSERT_TRUE(battle.StepUntil([&] { return battle.Controller().isPlaying(); }));
        ASSERT_TRUE(TextGameController::ins);
    }
    TextGameController& Game() { return *TextGameController::ins.Get(); }
    // The shown tile with this letter that has not been tapped yet.
    OnTapSprite* Tile(const std::string& letter) {
        for (const auto& tile : Game().textList)
            if (tile && tile->text == letter && tile->Owner().ActiveInHierarchy())
                return tile->Owner().GetComponent<OnTapSprite>();
        return nullptr;
    }
    // Taps the tiles of `letters` in order, as a press on each would.
    void Tap(const std::vector<std::string>& letters) {
        for (const std::string& letter : letters) {
            OnTapSprite* tile = Tile(letter);
            ASSERT_NE(tile, nullptr) << letter;
            tile->OnMouseDown();
            battle.Step();
        }
    }
    int CoveredSlots() {
        int covered = 0;
        for (const auto& slot : Game().missingTextList)
            if (slot->Owner().ActiveSelf() && slot->Owner().Child(0)->ActiveSelf()) ++covered;
        return covered;
    }

    BattleHarness battle{MakeChart({{20.0f, 0, true}}), 24.0f};
    std::vector<std::string> outcomes;
};

TEST_F(LetterGameTest, ACompleteWordEndsItAndTheCountdownWithIt) {
    Build({{6.0f, 1.0f, {"BEAT"}}});
    const float songBefore = battle.MusicTime();
    Game().Play(8);
    EXPECT_EQ(Game().text, "BEAT");
    EXPECT_EQ(Game().time, 6);
    EXPECT_TRUE(Game().IsShowing());
    EXPECT_EQ(CoveredSlots(), 4);
    Tap({"B", "E", "A"});
    EXPECT_EQ(CoveredSlots(), 1);
    Tap({"T"});
    EXPECT_EQ(outcomes,
              (std::vector<std::string>{"true", "true", "true", "true", "close", "complete"}));
    EXPECT_FALSE(Game().IsShowing());
    // Its time passes with nothing more raised; the song played on all along.
    battle.Step(8 * 60);
    EXPECT_EQ(outcomes.size(), 6u);
    EXPECT_GT(battle.MusicTime(), songBefore + 6.0f);
}

TEST_F(LetterGameTest, AWrongLetterEndsItAtOnceAndLaterTapsCountForNothing) {
    Build({{6.0f, 1.0f, {"DRUM"}}});
    Game().Play(6);
    Tap({"D"});
    OnTapSprite* later = Tile("U");
    ASSERT_NE(later, nullptr);
    Tap({"M"});
    EXPECT_EQ(outcomes, (std::vector<std::string>{"true", "wrong", "close"}));
    later->OnMouseDown();
    battle.Step(7 * 60);
    EXPECT_EQ(outcomes.size(), 3u);
}

TEST_F(LetterGameTest, TheEndOfItsTimeEndsItOnce) {
    Build({{3.0f, 1.0f, {"TUNE"}}});
    Game().Play(5);
    ASSERT_EQ(Game().time, 3);
    battle.Step(static_cast<int>(2.9 * 60));
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(Game().IsShowing());
    battle.Step(12);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"out of time", "close"}));
    EXPECT_FALSE(Game().IsShowing());
    OnTapSprite* tile = Game().textList[0]->Owner().GetComponent<OnTapSprite>();
    tile->OnMouseDown();
    battle.Step(5 * 60);
    EXPECT_EQ(outcomes.size(), 2u);
    // A new word starts from scratch.
    Game().Play(5);
    EXPECT_TRUE(Game().IsShowing());
    EXPECT_EQ(CoveredSlots(), 4);
    Tap({"T", "U", "N", "E"});
    EXPECT_EQ(outcomes.back(), "complete");
}

// What a word becomes on the board, and the taps that solve it.
TEST_F(LetterGameTest, WordsArePlayedAsTheBoardCanShowThem) {
    struct Case {
        const char* word;
        float maxSeconds;
        const char* played;
        std::vector<std::string> taps;
    };
    Build({{4.0f, 1.0f, {"PLACEHOLDER"}}});
    for (const Case& c : {
             Case{"A B", 6, "AB", {"A", "B"}},                              // blanks left out
             Case{"LETTERS", 6, "LETTER", {"L", "E", "T", "T", "E", "R"}},  // cut to the slots
             Case{"BOOK", 6, "BOOK", {"B", "O", "O", "K"}},  // either O for either place
             Case{"HI?", 6, "HI?", {"H", "I", "?"}},         // the question mark's own art
             Case{"BEAT", 2, "HAHA", {"H", "A", "H", "A"}},  // no row fits: the fallback
         }) {
        SCOPED_TRACE(c.word);
        Game().dataConfig = {{4.0f, 1.0f, {c.word}}};
        outcomes.clear();
        Game().Play(static_cast<int>(c.maxSeconds));
        EXPECT_EQ(Game().text, c.played);
        if (std::string(c.played) == "HAHA") {
            EXPECT_EQ(Game().time, 12);
        }
        Tap(c.taps);
        ASSERT_FALSE(outcomes.empty());
        EXPECT_EQ(outcomes.back(), "complete");
        EXPECT_EQ(CoveredSlots(), 0);
    }
}

// A word with a letter the art lacks is refused before anything shows.
TEST_F(LetterGameTest, AWordItCanNotDrawIsNotPlayed) {
    Build({{4.0f, 1.0f, {"ÉTÉ"}}});
    Game().Play(6);
    EXPECT_FALSE(Game().IsShowing());
    battle.Step(6 * 60);
    EXPECT_TRUE(outcomes.empty());
}

}  // namespace
}  // namespace br::test
