/*
 * Builds stages from the description files in the assets folder and checks that the result matches
 * them, then checks that broken descriptions are turned down. RegisterContentTemplates reads the
 * descriptions and fills the template library; a stage is then loaded by its path, instantiated in
 * a world, and its MapData compared with the parsed description. The second test adds a temporary
 * root with faulty files before it registers, and finds the errors in the captured log. The
 * library outlives a single test, so the fixture clears it after each one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../art_scope.hpp"
#include "battle/character.hpp"
#include "battle/content/content_templates.hpp"
#include "battle/content/stage_description.hpp"
#include "battle/map_data.hpp"
#include "battle/note_theme_data.hpp"
#include "battle/text_game_controller.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/video/video_player.hpp"
#include "foundation/song_data.hpp"

namespace br {
namespace {

// A file that cannot be opened gives an empty text, not an error, so a missing file shows up only
// in what the caller does with the text.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The folders are made first, since an ofstream creates a file but not the folders above it. The
// stream is a temporary that closes at the end of its statement, so the file is complete when this
// returns.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A failed ASSERT leaves only this function, not the test that called it. Each one guards the
// dereferences or the loop that come after it.
void ExpectCast(const Character* c, const std::string& role) {
    SCOPED_TRACE(role);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->isBoyfriendPrefab, role == "player");
    ASSERT_TRUE(c->animator);
    EXPECT_TRUE(c->animator->Controller());
    EXPECT_TRUE(c->idleClip);
    ASSERT_EQ(c->singLongClip.size(), 4u);
    for (const auto& clip : c->singLongClip)
        EXPECT_TRUE(clip);
    EXPECT_TRUE(c->icon);
    EXPECT_TRUE(c->iconDie);
    EXPECT_NE(c->GetFocusTransform(), nullptr);
    ASSERT_TRUE(c->spriteRenderer);
    EXPECT_TRUE(c->spriteRenderer->GetSprite());
}

class ContentDescriptionsTest : public ::testing::Test {
protected:
    // TearDown runs before the fixture's members are destroyed, so the templates go while the
    // world and the art scope still exist.
    void TearDown() override { eng::TemplateLibrary::Clear(); }

    // Declared before the world, so it is destroyed after it and outlives the objects that stand
    // there.
    test::ArtScope art;
    eng::World world;
};

// Goes by the song list and not by the list of descriptions, so a song in the build that nobody
// described fails here instead of being passed over.
TEST_F(ContentDescriptionsTest, EverySongInTheBuildHasItsDescribedStage) {
    RegisterContentTemplates();
    const std::filesystem::path source = BR_SOURCE_ASSETS_DIR;
    const SongData::ParseResult songs =
        SongData::Parse(ReadFile(source / "data/songs.json"), "data/songs");
    ASSERT_TRUE(songs.Ok());
    const content::StageDescriptions stages = content::LoadStageDescriptions();
    // Counts the songs that went through all the checks. Without it the test would pass with
    // nothing tested if the list were empty or every song were left out of the build.
    int checked = 0;
    for (const auto& song : songs.songData.listSong) {
        if (!song->isIncludeInBuild) continue;
        SCOPED_TRACE(song->id);
        const auto description = stages.find(song->id);
        ASSERT_NE(description, stages.end());
        auto stageTemplate = eng::Resources::Load<eng::Template>("maps/" + song->id);
        ASSERT_TRUE(stageTemplate);
        eng::SceneObject* root = world.Instantiate(*stageTemplate);
        auto* stage = root->GetComponent<MapData>();
        ASSERT_NE(stage, nullptr);
        ExpectCast(stage->myPlayer.Get(), "player");
        ExpectCast(stage->girlFriendPlayer.Get(), "girlfriend");
        ExpectCast(stage->opPlayer.Get(), "opponent");
        EXPECT_NEAR(stage->myPlayer->GetFootPosition().x, description->second.player.foot.x, 1e-4f);
        EXPECT_NEAR(stage->opPlayer->GetFootPosition().y, description->second.opponent.foot.y,
                    1e-4f);
        EXPECT_EQ(stage->opPlayer->GetSortingOrder(), description->second.opponent.sortingOrder);

        // The stage names the parts of its skin by path: a skin "x" gives "notes/x/shortNote" and
        // so on. The skin's own template is loaded as well, to show that the name leads to a real
        // skin with a tap area.
        const std::string skin = "notes/" + description->second.noteSkin;
        EXPECT_EQ(stage->shortNote.Name(), skin + "/shortNote");
        EXPECT_EQ(stage->longNote.Name(), skin + "/longNote");
        EXPECT_EQ(stage->tapArea.Name(), skin + "/tapArea");
        auto skinTemplate = eng::Resources::Load<eng::Template>(skin);
        ASSERT_TRUE(skinTemplate);
        auto* theme = world.Instantiate(*skinTemplate)->GetComponent<NoteThemeData>();
        ASSERT_NE(theme, nullptr);
        EXPECT_TRUE(theme->tapArea);

        // The stage holds no chart of its own: the song's chart is found as any chart is, a
        // downloaded one before the built-in one, which every song in the build has.
        EXPECT_TRUE(stage->noteDatas.empty());
        for (const char* suffix : {"-easy", "", "-hard"})
            EXPECT_TRUE(eng::Resources::Exists("Level/" + song->id + suffix)) << suffix;
        // A lower bound for what is drawn: one sprite for each layer and object, plus 3 for the
        // characters. A stage with 5 layers and 2 objects must show at least 10.
        const std::size_t sprites =
            description->second.layers.size() + description->second.objects.size();
        std::size_t drawn = 0;
        // Inactive children are included, or an object that starts hidden could lack its sprite
        // unnoticed.
        for (auto* renderer :
             root->GetComponentsInChildren<eng::SpriteRenderer>(eng::IncludeInactive::Yes)) {
            // The letter game's slots and tiles take their letters when a word is played, and a
            // video its frame when it opens.
            if (renderer->Owner().GetComponentInParent<TextGameController>() ||
                renderer->Owner().GetComponent<eng::VideoPlayer>())
                continue;
            EXPECT_TRUE(renderer->GetSprite()) << renderer->Name();
            ++drawn;
        }
        EXPECT_GE(drawn, sprites + 3) << "every layer, object and character is drawn";
        world.Destroy(root);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// Each file is broken in its own way: text that ends inside an object, a misspelt member, a cast
// member that does not exist, a character with nothing but a name and a role, and a skin with
// three lanes.
TEST_F(ContentDescriptionsTest, ABrokenDescriptionGivesAnErrorLineAndNoTemplate) {
    // The process id keeps test runs at the same time out of each other's folder, and remove_all
    // clears whatever an earlier run with the same id left behind.
    const std::filesystem::path extra =
        std::filesystem::temp_directory_path() /
        ("beatrival_broken_descriptions_" + std::to_string(::getpid()));
    std::filesystem::remove_all(extra);
    const std::filesystem::path source = BR_SOURCE_ASSETS_DIR;
    std::string good = ReadFile(source / "maps/static_bloom.stage.json");
    WriteFile(extra / "maps/not_json.stage.json", "{\"art\": ");
    // The 5 is the length of the word with its quotes. One renaming breaks two rules, as "art" is
    // now missing and "artt" is unknown, and the log is searched for both. The change is made on a
    // copy, so the good text stays whole for the next file.
    WriteFile(extra / "maps/no_art.stage.json",
              std::string(good).replace(good.find("\"art\""), 5, "\"artt\""));
    // This file is still well-formed JSON with the right members; what gives it away is the
    // character's path, chars/nobody, which the log must name.
    WriteFile(extra / "maps/unknown_cast.stage.json",
              std::string(good).replace(good.find("neon_juno"), 9, "nobody"));
    WriteFile(extra / "chars/half.character.json", "{\"name\": \"Half\", \"role\": \"player\"}");
    WriteFile(extra / "notes/three_lanes.skin.json",
              "{\"name\": \"Three\", \"sheet\": \"s\", \"icon\": \"i\", \"pixelsPerUnit\": 1, "
              "\"lanes\": [{}, {}, {}]}");
    // The extra root is added to the existing ones, so the build's own descriptions are found
    // beside the broken ones. This has to come before registering, which is when the descriptions
    // are read.
    std::vector<std::filesystem::path> roots = eng::Resources::Roots();
    roots.push_back(extra);
    eng::Resources::SetRoots(roots);

    // The capture must exist before the registration, since that is when the errors are logged.
    eng::LogCapture log;
    RegisterContentTemplates();
    for (const char* path :
         {"maps/not_json", "maps/no_art", "maps/unknown_cast", "chars/half", "notes/three_lanes"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, path));
        EXPECT_EQ(eng::TemplateLibrary::Find(path), nullptr);
    }
    EXPECT_TRUE(log.Contains("missing member \"art\""));
    EXPECT_TRUE(log.Contains("unknown member \"artt\""));
    EXPECT_TRUE(log.Contains("chars/nobody"));
    EXPECT_NE(eng::TemplateLibrary::Find("maps/static_bloom"), nullptr)
        << "the good descriptions still make their templates";
    std::filesystem::remove_all(extra);
}

}  // namespace
}  // namespace br
