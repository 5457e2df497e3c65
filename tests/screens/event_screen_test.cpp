// The event screen: its rows, claiming a week's rewards exactly once (double clicks, a quit
// before the reload, a restart), playing the current week and starting the event again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/scene_object.hpp"
#include "engine/ui/text.hpp"
#include "foundation/song_data.hpp"
#include "menu_world.hpp"
#include "platform/analytics/analytics_service.hpp"
#include "screens/event_controller.hpp"
#include "screens/scenes/event_scene.hpp"
#include "screens/week_event_item.hpp"

namespace br {
namespace {

// The tests use this one string as the scene name, the event id and the start of preference keys.
// The expectations spell it out, as in "fair_reward_0" and "Event:fair:play_week_1", so a new
// value here means changing those literals too.
constexpr const char* kEvent = "fair";

// A store that keeps only what was saved when the program stops without saving (a crash or a
// kill): Restart drops every write since the last Save.
class SavedOnlyPrefs : public plat::MemoryPreferences {
public:
    bool Save() override {
        // Takes a full copy of the values, so one Save also keeps writes made earlier for other
        // reasons. Until the first Save the copy is empty, and Restart would then drop everything.
        saved_ = values_;
        return MemoryPreferences::Save();
    }
    void Restart() { values_ = saved_; }

private:
    std::map<std::string, Value, std::less<>> saved_;
};

std::shared_ptr<SongData> EventSongs() {
    auto songs = testing::MakeSongs({{"e1", 0}, {"e2", 0}, {"e3", 1}});
    EventData& event = songs->eventData;
    event.eventId = kEvent;
    event.eventName = "Lantern Fair";
    // Week 0 holds e1 and e2, week 1 only e3. With rewards in both weeks the screen has 2 week
    // rows and 2 reward rows, in the order week 0, its rewards, week 1, its rewards.
    event.listWeekSetting = {{0, "Alley", Difficulty::normal}, {1, "Finale", Difficulty::hard}};
    event.listEventReward = {{0, RewardType::MyCharacter, "hero_coat", "Coat", 1, ""},
                             {0, RewardType::ArrowTheme, "paper", "Paper", 1, ""},
                             {1, RewardType::GirlFriend, "moon", "Moon", 1, ""}};
    return songs;
}

class EventScreenTest : public ::testing::Test {
protected:
    EventScreenTest() {
        auto prefs = std::make_unique<SavedOnlyPrefs>();
        // The raw pointer must be taken before the move, which leaves the local unique_ptr null.
        // The installed store is owned elsewhere; this pointer only gives the tests access to
        // Restart.
        prefs_ = prefs.get();
        previous_ = plat::InstallPrefs(std::move(prefs));
        menus.levels->eventSongData = EventSongs();
        menus.World().RegisterScene(kEvent, {BuildEventScene, {}});
        // These are the scenes the event screen can leave for; the tests then look for their names
        // in menus.loads.
        menus.AddStubScenes({"Game", "ModeSelect", "WeekSelect"});
    }
    ~EventScreenTest() override { plat::InstallPrefs(std::move(previous_)); }

    void SetCurrentWeek(int week) {
        // The key has no separator after the event id: for "fair" it is "faircurrent-week-unlock",
        // the name a later test reads back.
        plat::Prefs().SetInt(std::string(kEvent) + "current-week-unlock", week);
    }
    void Open() {
        menus.World().LoadScene(kEvent);
        menus.Frames(3);
    }
    // Looks the controller up on each call, because a reload replaces it. Don't keep the reference
    // across a reload.
    EventController& Screen() { return *menus.World().FindObjectOfType<EventController>(); }
    // The reward panel is a WeekEventItem too, so it is left out; otherwise it would upset the row
    // count and the indexes the tests rely on. The pointers are good only until the screen
    // reloads.
    std::vector<WeekEventItem*> Rows() {
        std::vector<WeekEventItem*> rows;
        for (WeekEventItem* row : menus.World().FindObjectsOfType<WeekEventItem>())
            if (row != Screen().gRewardReceive.Get()) rows.push_back(row);
        return rows;
    }
    int Designs(std::string_view name) {
        const auto& events = menus.analytics.Analytics().Events();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) {
            const auto* design = std::get_if<plat::DesignEvent>(&e);
            return design && design->name == name;
        }));
    }
    // A key that was never written reads as 0, so "not claimed" and "not unlocked" need no setup.
    int Int(const std::string& key) { return plat::Prefs().GetInt(key, 0); }

    testing::MenuWorld menus{testing::MakeSongs({{"s1", 0}})};
    SavedOnlyPrefs* prefs_ = nullptr;

private:
    std::unique_ptr<plat::Preferences> previous_;
};

TEST_F(EventScreenTest, ListsEachWeekFollowedByItsRewards) {
    SetCurrentWeek(1);
    Open();
    EXPECT_EQ(menus.levels->gameMode, PlayMode::EventMode);
    EXPECT_EQ(menus.levels->eventId, kEvent);
    EXPECT_EQ(Screen().txtName->GetText(), "LANTERN FAIR");
    const auto rows = Rows();
    // Stops the test here on a wrong count, since the lines below index rows up to 3.
    ASSERT_EQ(rows.size(), 4u);
    using Type = WeekEventItem::ItemType;
    const Type order[] = {Type::week, Type::reward, Type::week, Type::reward};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->type, order[i]) << i;
    EXPECT_EQ(rows[0]->txtName->GetText(), "ALLEY");
    EXPECT_EQ(rows[2]->txtHardMode->GetText(), "HARD");
    EXPECT_TRUE(rows[0]->gFinished->ActiveSelf()) << "week 0 is behind the current week";
    EXPECT_TRUE(rows[2]->gGlow->ActiveSelf()) << "week 1 is the current week";
    EXPECT_TRUE(rows[1]->IsClaimable());
    EXPECT_FALSE(rows[3]->IsClaimable()) << "week 1 is not finished";
    EXPECT_EQ(rows[1]->listReward.size(), 2u);
    // Track slots: the week's songs, the rest hidden.
    EXPECT_EQ(rows[0]->listTxtTrackName[1]->GetText(), "Song e2");
    EXPECT_FALSE(rows[2]->listTxtTrackName[1]->Owner().ActiveSelf());
}

TEST_F(EventScreenTest, ADoubleClickClaimsOnceAndAQuitBeforeTheReloadKeepsTheClaim) {
    SetCurrentWeek(1);
    // Puts the current week into the saved copy first, so that after Restart only the claim's own
    // writes depend on the screen having saved.
    prefs_->Save();
    Open();
    menus.Click("BtnNext");
    // Week 0's reward is waiting, so the first click claims it. This one arrives while the panel
    // is up and must neither claim again nor start week 1.
    menus.Click("BtnNext");
    EXPECT_TRUE(Screen().gRewardReceive->Owner().ActiveSelf());
    std::vector<std::string> labels;
    for (const eng::ui::Text* label :
         Screen().gRewardReceive->tRewardHolder->GetComponentsInChildren<eng::ui::Text>())
        labels.push_back(label->GetText());
    EXPECT_EQ(labels, (std::vector<std::string>{"BOYFRIEND", "ARROW"}))
        << "the panel shows the rewards";
    EXPECT_EQ(Designs("Event:fair:receive_reward_week_0"), 1);
    EXPECT_EQ(Designs("Event:fair:play_week_1"), 0) << "the second click does not play";

    // The game stops before the screen reloads: what was claimed is on disk.
    prefs_->Restart();
    // From here on only saved values can be read: a claim held in memory alone would give 0.
    EXPECT_EQ(Int("fair_reward_0"), 1);
    // Each reward type has its own key prefix before the item id: "UnlockCharacter" for
    // MyCharacter, "NOTE-UnlockCharacter" for ArrowTheme, "GF-UnlockCharacter" for GirlFriend.
    EXPECT_EQ(Int("UnlockCharacterhero_coat"), 1);
    EXPECT_EQ(Int("NOTE-UnlockCharacterpaper"), 1);
    EXPECT_EQ(Int("fair_reward_1"), 0);
    EXPECT_EQ(Int("GF-UnlockCharactermoon"), 0);

    // The next run: the row shows the claim, and Next plays the current week.
    Open();
    EXPECT_FALSE(Rows()[1]->IsClaimable());
    EXPECT_TRUE(Rows()[1]->gFinished->ActiveSelf());
    menus.Click("BtnNext");
    menus.RunFor(1.5);
    // Restart touches only the preferences, not the recorded analytics, so this count covers both
    // runs.
    EXPECT_EQ(Designs("Event:fair:receive_reward_week_0"), 1) << "never granted twice";
    EXPECT_EQ(Designs("Event:fair:play_week_1"), 1);
    EXPECT_EQ(menus.levels->gameDifficultMode, Difficulty::hard);
    ASSERT_FALSE(menus.loads.empty());
    EXPECT_EQ(menus.loads.back(), "Game");
    EXPECT_EQ(menus.levels->GetCurrentSong()->id, "e3");
}

TEST_F(EventScreenTest, AClaimedRowReloadsTheScreenThreeSecondsLater) {
    SetCurrentWeek(1);
    Open();
    WeekEventItem* row = Rows()[1];
    ASSERT_TRUE(row->IsClaimable());
    eng::ui::Button* button = row->Owner().GetComponent<eng::ui::Button>();
    ASSERT_NE(button, nullptr);
    menus.Click(*button);
    menus.Click(*button);
    EXPECT_EQ(Int("fair_reward_0"), 1);
    EXPECT_EQ(Designs("Event:fair:receive_reward_week_0"), 1);
    // A Ref tests false once its object is destroyed, which is how the reload is noticed; a raw
    // pointer could not tell.
    const eng::Ref<EventController> before = &Screen();
    menus.RunFor(2.8);
    EXPECT_TRUE(before) << "the panel shows for 3 s";
    EXPECT_TRUE(Screen().gRewardReceive->Owner().ActiveSelf());
    // The total is now 2.8 + 1.5 = 4.3 s, past the 3 s delay with time left for the new screen to
    // build its rows.
    menus.RunFor(1.5);
    EXPECT_FALSE(before) << "the screen reloaded";
    EXPECT_FALSE(Rows()[1]->IsClaimable());
}

TEST_F(EventScreenTest, AfterTheLastWeekTheEventStartsAgainAtWeekZero) {
    // The weeks are 0 and 1, so 2 means that both are finished.
    SetCurrentWeek(2);
    // Week 1's reward counts as taken, so Next has nothing to claim for the week just finished and
    // restarts the event instead.
    plat::Prefs().SetInt("fair_reward_1", 1);
    Open();
    menus.Click("BtnNext");
    // Read before any time passes: the click itself resets the week, not the scene load that
    // follows.
    EXPECT_EQ(Int("faircurrent-week-unlock"), 0);
    EXPECT_EQ(menus.levels->currentWeek, 0);
    menus.RunFor(1.5);
    EXPECT_EQ(Designs("Event:fair:play_week_0"), 1);
    EXPECT_EQ(menus.levels->gameDifficultMode, Difficulty::normal);
    EXPECT_EQ(menus.levels->GetCurrentSong()->id, "e1");
}

TEST_F(EventScreenTest, QuitLeavesEventModeForModeSelect) {
    Open();
    Screen().OnQuitClicked();
    // The second call comes before the scene has changed; the count of 1 below shows that it
    // starts no second load.
    Screen().OnQuitClicked();
    menus.RunFor(1.5);
    EXPECT_EQ(menus.levels->gameMode, PlayMode::StoryMode);
    EXPECT_TRUE(menus.levels->eventId.empty());
    EXPECT_EQ(std::count(menus.loads.begin(), menus.loads.end(), "ModeSelect"), 1);
}

TEST_F(EventScreenTest, WithoutAnEventTheScreenLeavesForTheWeekPanel) {
    // The fixture's constructor has already set the event songs, so they must be cleared before
    // the screen opens.
    menus.levels->eventSongData = nullptr;
    Open();
    EXPECT_TRUE(menus.log.Contains(eng::LogLevel::Error, EventController::kNoEventError));
    EXPECT_EQ(menus.loads.back(), "WeekSelect");
}

}  // namespace
}  // namespace br
