/*
 * Sends stage animation events by name to a stage's root object and checks what they change in the
 * battle. SendMessage carries a handler name and a text argument to the AnimationTool on that
 * root, which acts on the battle held by the progress store: its focus, its health bar and the
 * stage's character slots. The installed battle host says whether the sides are swapped, so the
 * same event can land on either slot. The second health meter is separate from the bar and obeys
 * the battle's state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../foundation/memory_prefs_scope.hpp"
#include "battle/animation_tool.hpp"
#include "battle/battle_host.hpp"
#include "battle/character.hpp"
#include "battle/do_trigger.hpp"
#include "battle/game_controller.hpp"
#include "battle/health_bar.hpp"
#include "battle/map_data.hpp"
#include "battle/player_health2.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "foundation/game_static.hpp"

namespace br {
namespace {

struct CountingTrigger : DoTrigger {
    void Trigger() override { ++count; }
    int count = 0;
};

// A stage in a battle of the progress store, with the three characters and the tool on the
// stage's root; the events are sent to the root as the stage's animators send them.
class AnimationToolTest : public ::testing::Test {
protected:
    // The installed host owns the object, and host_ only borrows it so that tests can change the
    // swap flag and the song. The stage pointer has to be set before AddCharacter, which parents
    // each character to it, and the bar is reset last, when all three slots are filled.
    AnimationToolTest() {
        auto host = std::make_unique<StandaloneBattleHost>();
        host_ = host.get();
        InstallBattleHost(std::move(host));
        store = world.CreateObject("GameStatic")->AddComponent<GameStatic>();
        battle = world.CreateObject("GameController")->AddComponent<GameController>();
        bar = world.CreateObject("HealthBar")->AddComponent<HealthBar>();
        battle->healthBar = bar;
        eng::SceneObject* root = world.CreateObject("stage");
        stage = root->AddComponent<MapData>();
        root->AddComponent<AnimationTool>();
        stage->myPlayer = AddCharacter("player");
        stage->opPlayer = AddCharacter("opponent");
        stage->girlFriendPlayer = AddCharacter("girlfriend");
        battle->mapData = stage;
        store->gameController = battle;
        bar->Reset(stage);
    }
    // This body runs before the members are destroyed, so the world's objects go while no host is
    // installed.
    ~AnimationToolTest() override { InstallBattleHost(nullptr); }

    // The character becomes a child of the stage, which is where the ChangeInMap events look a
    // name up.
    Character* AddCharacter(const char* name) {
        return world.CreateObject(name, &stage->Owner())->AddComponent<Character>();
    }
    // Returns whether the stage's root had a handler of that name, not whether the event changed
    // anything.
    bool Send(std::string_view handler, std::string_view argument = {}) {
        return stage->Owner().SendMessage(handler, argument);
    }

    // Declared before the world and so destroyed after it: components that go with the world still
    // find the in-memory preferences.
    testing::MemoryPrefsScope prefs;
    eng::World world;
    StandaloneBattleHost* host_ = nullptr;
    GameStatic* store = nullptr;
    GameController* battle = nullptr;
    HealthBar* bar = nullptr;
    MapData* stage = nullptr;
};

// "0" picks the girlfriend and "1" the player's slot; other numbers, even 7 and -3, pick the
// opponent's. Swapping the sides exchanges the results of "1" and "2".
TEST_F(AnimationToolTest, FocusEventsPickTheGirlfriendThePlayerSlotOrTheOpponentSlot) {
    struct Case {
        const char* who;
        bool swapped;
        const char* expected;
    };
    for (const Case& c :
         {Case{"0", false, "girlfriend"}, Case{"1", false, "player"}, Case{"2", false, "opponent"},
          Case{"7", false, "opponent"}, Case{"-3", false, "opponent"}, Case{"1", true, "opponent"},
          Case{"2", true, "player"}}) {
        SCOPED_TRACE(::testing::Message() << c.who << " swapped " << c.swapped);
        host_->isSwapCharacter = c.swapped;
        EXPECT_TRUE(Send("FocusCharacter", c.who));
        ASSERT_TRUE(battle->focusedCharacter);
        EXPECT_EQ(battle->focusedCharacter->Name(), c.expected);
    }
    Send("LockFocusCharacter");
    EXPECT_TRUE(battle->isFocusLocked);
    Send("UnlockFocusCharacter");
    EXPECT_FALSE(battle->isFocusLocked);
}

// From 15, "3" adds 6 to give 21, then "-2" takes 4 to give 17. Text that is not a number leaves
// the bar alone and logs a warning.
TEST_F(AnimationToolTest, HealthEventsMoveTheSharedBarByTwiceTheNumber) {
    ASSERT_EQ(bar->currentHealth, 15);
    Send("ChangeMainPlayerHealth", "3");
    EXPECT_EQ(bar->currentHealth, 21);
    Send("ChangeMainPlayerHealth", "-2");
    EXPECT_EQ(bar->currentHealth, 17);
    eng::LogCapture log;
    Send("ChangeMainPlayerHealth", "lots");
    EXPECT_EQ(bar->currentHealth, 17);
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Warning, "ChangeMainPlayerHealth needs a whole number"));
}

// Two failures are told apart: a child without a Character logs a warning, an unknown name logs
// nothing, and both leave the slot as it was.
TEST_F(AnimationToolTest, ChangeInMapTakesAStageChildWithACharacterIntoTheSlotOfItsSide) {
    Character* stand = AddCharacter("stand-in");
    world.CreateObject("prop", &stage->Owner());
    eng::LogCapture log;
    Send("ChangeMyPlayerInMap", "prop");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning,
                             "Doi nhan vat khong thanh cong - kiem tra lai - null"));
    EXPECT_EQ(stage->myPlayer->Name(), "player");
    log.Clear();
    Send("ChangeMyPlayerInMap", "nobody");
    EXPECT_TRUE(log.Lines().empty()) << "a name that finds nothing does nothing";

    Send("ChangeMyPlayerInMap", "stand-in");
    EXPECT_TRUE(log.Contains("ChangeMyPlayerInMap stand-in"));
    EXPECT_EQ(stage->myPlayer.Get(), stand);
    host_->isSwapCharacter = true;
    Character* other = AddCharacter("other");
    Send("ChangeMyPlayerInMap", "other");
    EXPECT_EQ(stage->opPlayer.Get(), other)
        << "with the side swapped the player's slot is opPlayer";
    Send("ChangeOpPlayerInMap", "girlfriend");
    EXPECT_EQ(stage->myPlayer->Name(), "girlfriend");
}

// The meter starts at 20, so -15 leaves 5 and a further -50 stops at 0 instead of going negative.
TEST_F(AnimationToolTest, SecondHealthEventsReachTheMeterOnlyWhilePlaying) {
    auto* meter = world.CreateObject("health2")->AddComponent<PlayerHealth2>();
    auto* low = world.CreateObject("low")->AddComponent<CountingTrigger>();
    auto* mid = world.CreateObject("mid")->AddComponent<CountingTrigger>();
    // The ranges share the value 5. At the starting 20 only the second matches; at 5 both do.
    meter->listHealthChangeTrigger = {{0, 5, low}, {5, 20, mid}};
    world.Step(1.0 / 60.0);  // the meter stores itself and fires its ranges at its first update
    ASSERT_EQ(PlayerHealth2::ins.Get(), meter);
    EXPECT_EQ(mid->count, 1);
    const int midBefore = mid->count;

    battle->gameState = PAUSE;
    Send("ChangePlayerHealth2", "-15");
    EXPECT_EQ(meter->currentHealth, 20) << "ignored outside PLAYING";

    battle->gameState = PLAYING;
    host_->currentSongId = 1;  // the first song of the list cannot be lost
    Send("ChangePlayerHealth2", "-15");
    EXPECT_EQ(meter->currentHealth, 5);
    EXPECT_EQ(low->count, 1) << "both ends of a range count";
    EXPECT_EQ(mid->count, midBefore + 1) << "overlapping ranges all fire";
    Send("ChangePlayerHealth2", "-50");
    EXPECT_EQ(meter->currentHealth, 0);
    EXPECT_EQ(battle->gameState, GAME_OVER) << "the battle took the meter's end";
    meter->RecoverFull();
    EXPECT_EQ(meter->currentHealth, 20);
}

// The battle, bar and stage still exist here; only the store's link to the battle is cut. Their
// unchanged values show that the tool reaches the battle through the store alone.
TEST_F(AnimationToolTest, OutsideTheBattleOnlyTheLogLinesRemain) {
    store->gameController.Reset();
    Character* stand = AddCharacter("stand-in");
    eng::LogCapture log;
    for (const char* event : {"ChangeMyPlayerInMap", "ChangeOpPlayerInMap"})
        Send(event, "stand-in");
    Send("ChangeMainPlayerHealth", "4");
    Send("FocusCharacter", "1");
    Send("LockFocusCharacter");
    EXPECT_NE(stage->myPlayer.Get(), stand);
    EXPECT_NE(stage->opPlayer.Get(), stand);
    EXPECT_EQ(bar->currentHealth, 15);
    EXPECT_FALSE(battle->focusedCharacter);
    EXPECT_FALSE(battle->isFocusLocked);
    EXPECT_FALSE(Send("NoSuchHandler")) << "unknown names are not the tool's";
}

}  // namespace
}  // namespace br
