// The selection panels of free play on the real scene: first opening, previews, use, unlock by
// advert and by event, the stage list and the weapon panel.
#include <gtest/gtest.h>

#include "engine/core/template.hpp"
#include "engine/ui/text.hpp"
#include "free_play_world.hpp"
#include "screens/character_select.hpp"
#include "screens/character_select_cell.hpp"
#include "screens/selection_screen.hpp"
#include "screens/weapon_select.hpp"

namespace br {
namespace {

using testing::FreePlayWorld;
using testing::NumberedSongs;

// Stand-ins for the preview templates: an object each, named after its model.
void RegisterPreviews() {
    eng::RegisterTemplateLoader();
    // The builders are empty: the tests only count the preview objects and never look inside them.
    for (const char* path : {"chars/default-bf", "chars/rico_midnight", "chars/rico_lantern"})
        eng::TemplateLibrary::Register(eng::Template(path, [](eng::SceneObject&) {}));
}

// Opens the selection screen over a free play world and gives short ways to reach its cells. It
// keeps a reference to the world, so it must be created after it and go before it.
struct Selection {
    explicit Selection(FreePlayWorld& w) : world(w) {
        // Before the screen opens, because opening it already previews the cell in use and needs
        // that cell's template.
        RegisterPreviews();
        w.Open();
        screen = w.world().FindObjectOfType<SelectionScreen>(eng::IncludeInactive::Yes);
        screen->Open();
        w.screens.Frames(2);
        // The first panel is the player's; the stage list is the last one.
        player = screen->panels.front().Get();
    }
    // The template library is static, so what was registered here would otherwise be seen by the
    // next test.
    ~Selection() { eng::TemplateLibrary::Clear(); }

    CharacterSelectCell& Cell(CharacterSelect& panel, const std::string& model) {
        eng::SceneObject* parent = panel.tParentIcon.Get();
        for (std::size_t i = 0; i < parent->ChildCount(); ++i)
            if (auto* cell = parent->Child(i)->GetComponent<CharacterSelectCell>();
                cell && cell->characterModel == model)
                return *cell;
        // The return type is a reference, so something must come back: the failure is recorded and
        // the first cell stands in, which lets the test run to its end.
        ADD_FAILURE() << "no cell " << model;
        return *parent->Child(0)->GetComponent<CharacterSelectCell>();
    }
    void Preview(const std::string& model) {
        // Goes through the cell's own click handler, then gives the preview two frames to appear.
        Cell(*player, model).OnClick();
        world.screens.Frames(2);
    }
    bool Shown(const eng::Ref<eng::SceneObject>& object) { return object->ActiveSelf(); }
    std::string UnlockLabel() {
        return player->gButtonUnlockAds->GetComponentInChildren<eng::ui::Text>()->GetText();
    }

    FreePlayWorld& world;
    SelectionScreen* screen = nullptr;
    CharacterSelect* player = nullptr;
};

TEST(SelectionPanels, TheFirstOpeningUnlocksTheDefaultsAndUsesTheFirstCell) {
    FreePlayWorld w(NumberedSongs(3));
    Selection s(w);
    // The key is the panel's prefix followed directly by the model's name, with nothing between
    // them.
    EXPECT_EQ(w.Prefs().GetInt("UnlockCharacterdefault-bf"), 1);
    EXPECT_EQ(w.Prefs().GetString("InUseCharacter"), "default-bf");
    EXPECT_TRUE(s.Cell(*s.player, "default-bf").isInUse);
    EXPECT_FALSE(s.Cell(*s.player, "default-bf").isLock);
    EXPECT_TRUE(s.Cell(*s.player, "rico_midnight").isLock);
    EXPECT_EQ(s.player->tCharacterShow->ChildCount(), 1u) << "the cell in use is previewed";
    EXPECT_FALSE(s.Shown(s.player->gButtonUse)) << "already in use";
    EXPECT_FALSE(s.player->listDisable.front()->ActiveSelf()) << "the song list is hidden";

    // Any stored value but 0 is an unlock.
    w.Prefs().SetInt("UnlockCharacterrico_midnight", 2);
    // The preference was written behind the panel's back, so the cells show it only once they are
    // refreshed.
    s.player->UpdateState();
    EXPECT_FALSE(s.Cell(*s.player, "rico_midnight").isLock);
}

TEST(SelectionPanels, AWatchedAdvertUnlocksTheCellThatAskedOnce) {
    FreePlayWorld w(NumberedSongs(3));
    Selection s(w);
    // The advert has to be loaded before the button is used, or there would be nothing to show.
    ASSERT_TRUE(w.WaitForRewardedAdvert());
    s.Preview("rico_midnight");
    EXPECT_TRUE(s.Shown(s.player->gButtonUnlockAds));
    EXPECT_EQ(s.UnlockLabel(), "FREE");
    EXPECT_TRUE(s.player->gButtonUnlockAds->FindChild("InUse")->ActiveSelf());
    EXPECT_FALSE(s.Shown(s.player->gButtonUnlockCoin));
    s.player->OnPreviewUnlockWithAds();
    // Asked twice before the first advert has finished: the second request must not start another
    // show.
    s.player->OnPreviewUnlockWithAds();
    EXPECT_EQ(w.RewardedShows(), 1);
    // The reward belongs to the cell that asked, not to the one in preview when the advert ends.
    // The panel therefore has to remember the asker: rico_midnight is unlocked and put to use
    // although default-bf was clicked last.
    s.Preview("default-bf");  // another cell is previewed while the advert plays
    w.FinishRewarded(plat::FakeShow::WatchToEnd);
    EXPECT_EQ(w.Prefs().GetInt("UnlockCharacterrico_midnight"), 1);
    EXPECT_EQ(w.Prefs().GetString("InUseCharacter"), "rico_midnight");
    EXPECT_TRUE(s.Cell(*s.player, "rico_midnight").isInUse);
    EXPECT_FALSE(s.Cell(*s.player, "default-bf").isInUse);
}

TEST(SelectionPanels, ASkippedAdvertUnlocksNothing) {
    FreePlayWorld w(NumberedSongs(3));
    Selection s(w);
    ASSERT_TRUE(w.WaitForRewardedAdvert());
    s.Preview("rico_midnight");
    s.player->OnPreviewUnlockWithAds();
    // Closed before the end, so no reward is due: the stored unlock stays 0 and the default stays
    // in use.
    w.FinishRewarded(plat::FakeShow::CloseEarly);
    EXPECT_EQ(w.Prefs().GetInt("UnlockCharacterrico_midnight"), 0);
    EXPECT_EQ(w.Prefs().GetString("InUseCharacter"), "default-bf");
}

TEST(SelectionPanels, UsingAnotherItemRaisesTheChangeOnce) {
    FreePlayWorld w(NumberedSongs(3));
    Selection s(w);
    int changes = 0;
    auto heard = s.player->onCharacterChange.Subscribe([&] { ++changes; });
    // This cell is in use since the opening, so choosing it again is no change and nobody is told.
    s.player->UseCharacter(s.Cell(*s.player, "default-bf"));
    EXPECT_EQ(changes, 0);
    // Unlocked straight in the preferences to get the use button without an advert.
    w.Prefs().SetInt("UnlockCharacterrico_midnight", 1);
    s.Preview("rico_midnight");
    EXPECT_TRUE(s.Shown(s.player->gButtonUse));
    s.player->OnPreviewUse();
    EXPECT_EQ(changes, 1);
    // The previewed item is the one in use by now, so the count stays at 1.
    s.player->OnPreviewUse();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(w.Prefs().GetString("InUseCharacter"), "rico_midnight");

    // Removes the stored choice altogether instead of writing the default's name, and the panel
    // falls back to its first cell.
    s.player->Reset();
    EXPECT_FALSE(w.Prefs().HasKey("InUseCharacter"));
    EXPECT_TRUE(s.Cell(*s.player, "default-bf").isInUse) << "the first cell stands for none";
}

TEST(SelectionPanels, AnEventItemLeadsToItsEvent) {
    FreePlayWorld w(NumberedSongs(3));
    Selection s(w);
    s.Preview("rico_lantern");
    EXPECT_EQ(s.UnlockLabel(), "EVENT");
    EXPECT_FALSE(s.player->gButtonUnlockAds->FindChild("InUse")->ActiveSelf());
    EXPECT_FALSE(s.Shown(s.player->gButtonUnlockCoin));
    // The same button serves adverts and events. For an event item it starts a scene change: no
    // advert is shown and nothing is unlocked, since the item is to be won in the event.
    s.player->OnPreviewUnlockWithAds();
    EXPECT_EQ(w.RewardedShows(), 0);
    EXPECT_TRUE(s.player->isLoadingScene) << "on its way to the event's scene";
    EXPECT_EQ(w.Prefs().GetInt("UnlockCharacterrico_lantern"), 0);
}

TEST(SelectionPanels, TheStageListHoldsTheSelectableInstalledSongs) {
    std::vector<testing::SongRecord> records = NumberedSongs(4);
    FreePlayWorld w(records);
    // Each of the two songs fails one condition: s2 is not in the build and s3 may not be picked
    // as a background. With the default map in front, default-map, s0 and s1 remain.
    w.songs->listSong[2]->isIncludeInBuild = false;
    w.songs->listSong[3]->isSelectBackground = false;
    Selection s(w);
    CharacterSelect* stages = s.screen->panels.back().Get();
    EXPECT_EQ(stages->selectId, "MAP-");
    stages->Open();
    w.screens.Frames(8);
    std::vector<std::string> models;
    eng::SceneObject* parent = stages->tParentIcon.Get();
    for (std::size_t i = 0; i < parent->ChildCount(); ++i)
        models.push_back(parent->Child(i)->GetComponent<CharacterSelectCell>()->characterModel);
    EXPECT_EQ(models, (std::vector<std::string>{"default-map", "s0", "s1"}));
    // A label is a first line, a divider and the song's title; the default map has no title, so
    // its text ends with the line break after the divider.
    EXPECT_EQ(parent->Child(0)->GetComponentInChildren<eng::ui::Text>()->GetText(),
              "Default Map\n-----------\n");
    EXPECT_EQ(parent->Child(1)->GetComponentInChildren<eng::ui::Text>()->GetText(),
              "Singer\n-----------\nSong 0");
}

TEST(SelectionPanels, TheWeaponPanelStartsWithItsDefaultInUse) {
    FreePlayWorld w(NumberedSongs(3));
    Selection s(w);
    // The weapon panel is reached through a field of its own, not through the list of panels.
    WeaponSelect* weapons = s.screen->weapons.Get();
    weapons->Open();
    EXPECT_EQ(w.Prefs().GetInt("UnlockWeaponstar-mic"), 1);
    EXPECT_EQ(w.Prefs().GetString("InUseWeapon"), "star-mic");
    ASSERT_NE(weapons->GetWeapon(), nullptr);
    EXPECT_EQ(weapons->GetWeapon()->Name(), "star-mic");
    EXPECT_EQ(DashesToBlanks("neon-keytar"), "neon keytar");
}

TEST(SelectionPanels, TheSceneOfItsOwnOpensOnThePlayerAndClosesToModeSelect) {
    FreePlayWorld w(NumberedSongs(3));
    // The Selection helper is not used, because the scene brings its own screen; the previews are
    // therefore registered here and cleared at the end by hand.
    RegisterPreviews();
    w.world().RegisterScene(kCharacterSelectScene, {BuildCharacterSelectScene, {}});
    // An empty scene, there only so that closing has somewhere to go.
    w.world().RegisterScene("ModeSelect", {[](eng::World&) {}, {}});
    w.world().LoadScene(kCharacterSelectScene);
    w.screens.Frames(3);
    auto* screen = w.world().FindObjectOfType<SelectionScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->panels.front()->Owner().ActiveInHierarchy());
    EXPECT_EQ(w.Prefs().GetString("InUseCharacter"), "default-bf");
    screen->Close();
    w.screens.Frame();
    EXPECT_EQ(w.world().ActiveScene().Name(), "ModeSelect");
    eng::TemplateLibrary::Clear();
}

}  // namespace
}  // namespace br
