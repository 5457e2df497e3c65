/*
 * Instantiates the built-in templates and checks that the objects are complete: characters with
 * animator, clips and icons, a note skin with receptors and notes, and stages with cast, dialogues
 * and videos. SetUp fills the template library, Make looks a template up and builds it in the
 * fixture's world, and the static helpers check the parts that several tests share. Two tests look
 * at loading instead: one takes templates through the resource system by path, the other counts
 * file reads on the main thread. TearDown empties the library, so each test starts from a fresh
 * registration.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../art_scope.hpp"
#include "battle/animation_tool.hpp"
#include "battle/box_base.hpp"
#include "battle/character.hpp"
#include "battle/content/content_templates.hpp"
#include "battle/content/stage_description.hpp"
#include "battle/content/video_template.hpp"
#include "battle/map_data.hpp"
#include "battle/note_theme_data.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/anim/atlas_frame_provider.hpp"
#include "engine/anim/sprite_frame_provider.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/render/image_loaders.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/video/video_player.hpp"
#include "screens/dialog.hpp"
#include "screens/image_animate.hpp"

namespace br {
namespace {

// The built-in templates over the art the build draws.
class ContentTemplatesTest : public ::testing::Test {
protected:
    // The fixture's members exist before SetUp runs, so the art scope is already in place when the
    // templates are registered.
    void SetUp() override { RegisterContentTemplates(); }
    void TearDown() override { eng::TemplateLibrary::Clear(); }
    // An unknown name is recorded as a failure and gives null. An EXPECT does not end the test, so
    // the caller has to assert on the result before using it.
    eng::SceneObject* Make(const std::string& name) {
        const eng::Template* t = eng::TemplateLibrary::Find(name);
        EXPECT_NE(t, nullptr) << name;
        return t ? world.Instantiate(*t) : nullptr;
    }
    // The four receptors of a tap area, in lane order, each drawn and with its flip-book.
    static void ExpectReceptors(const eng::SceneObject& area) {
        // The children must come back in lane order without any sorting: each index is checked
        // against the name, and from lane 1 on each receptor must stand to the right of the one
        // before it.
        std::vector<ImageAnimate*> receptors =
            area.GetComponentsInChildren<ImageAnimate>(eng::IncludeInactive::Yes);
        ASSERT_EQ(receptors.size(), 4u);
        for (std::size_t lane = 0; lane < 4; ++lane) {
            SCOPED_TRACE(lane);
            EXPECT_EQ(receptors[lane]->Name(), "receptor" + std::to_string(lane));
            // Lane 0 has no neighbour on its left, and lane - 1 would wrap round to a huge index
            // because size_t is unsigned.
            if (lane > 0) {
                EXPECT_GT(receptors[lane]->GetTransform().Position().x,
                          receptors[lane - 1]->GetTransform().Position().x);
            }
            auto* renderer = receptors[lane]->Owner().GetComponent<eng::SpriteRenderer>();
            ASSERT_NE(renderer, nullptr);
            EXPECT_TRUE(renderer->GetSprite());
            EXPECT_EQ(receptors[lane]->spriteList.size(), 5u) << "four confirm frames, then rest";
            for (const auto& frame : receptors[lane]->spriteList)
                EXPECT_TRUE(frame);
            // The last frame is the very sprite the renderer starts with, so a flip-book that
            // stops there leaves the receptor looking as it did at rest.
            EXPECT_EQ(receptors[lane]->spriteList.back(), renderer->GetSprite());
        }
    }
    // The flag is the one point on which the characters differ; everything else here is asked of
    // player, opponent and girlfriend alike. The null check comes first, as all that follows goes
    // through the pointer.
    static void ExpectCharacter(const Character* c, bool boyfriend) {
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->isBoyfriendPrefab, boyfriend);
        ASSERT_TRUE(c->animator);
        const auto& controller = c->animator->Controller();
        ASSERT_TRUE(controller);
        // A sample of the parameter names rather than the full set. The digits at the end are part
        // of the names, and the sample takes different ones from one family to the next.
        for (const char* p : {"Idle", "Sing0", "Sing3", "SingLongStart2", "SingLongEnd1",
                              "MissNote3", "IdleSpeed", "SingLongSpeed0"})
            EXPECT_TRUE(c->animator->HasParameter(p)) << p;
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

    // Members are destroyed in reverse order, so the world and its objects go before the art they
    // draw.
    test::ArtScope art;
    eng::World world;
};

TEST_F(ContentTemplatesTest, TheDefaultCharactersStandWithEverythingTheBattleSets) {
    for (const char* id : {"chars/default-bf", "chars/default-gf", "chars/default-op"}) {
        SCOPED_TRACE(id);
        eng::SceneObject* root = Make(id);
        ASSERT_NE(root, nullptr);
        // The comparison is true for the first of the three ids alone, so the other two must have
        // the flag off.
        ExpectCharacter(root->GetComponent<Character>(), std::string(id) == "chars/default-bf");
        EXPECT_EQ(root->GetComponent<Character>()->GetFootPosition().y, 0.0f)
            << "the root stands on its feet";
    }
}

// The skin holds its parts in two forms: the tap area is an object that already stands under the
// root, while the short and long notes have to be instantiated before their parts can be looked
// at.
TEST_F(ContentTemplatesTest, TheDefaultNoteSkinHasItsTapAreaAndNoteTemplates) {
    eng::SceneObject* root = Make("notes/default-note");
    ASSERT_NE(root, nullptr);
    auto* theme = root->GetComponent<NoteThemeData>();
    ASSERT_NE(theme, nullptr);
    ASSERT_TRUE(theme->tapArea);
    EXPECT_EQ(theme->tapArea->Parent(), root) << "the loader lifts it to its grandparent";
    ExpectReceptors(*theme->tapArea);

    ASSERT_TRUE(theme->shortNote);
    eng::SceneObject* tap = world.Instantiate(theme->shortNote);
    auto* box = tap->GetComponent<BoxBase>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->icon);
    // The player's side and the opponent's side each have their own list of four icons.
    EXPECT_EQ(box->iconSpriteList.size(), 4u);
    EXPECT_EQ(box->iconSpriteListOpponent.size(), 4u);

    ASSERT_TRUE(theme->longNote);
    auto* hold = world.Instantiate(theme->longNote)->GetComponent<BoxBase>();
    ASSERT_NE(hold, nullptr);
    // A hold note needs every one of these links. The clone's parts must be there too, although
    // the clone line starts out inactive, as the check after the loop shows. The list holds
    // addresses, so the refs themselves are tested and not copies of them.
    for (const eng::Ref<eng::SceneObject>* part :
         {&hold->icon, &hold->lineObj, &hold->line, &hold->lineEnd, &hold->cloneLineObj,
          &hold->lineClone, &hold->lineCloneEnd})
        EXPECT_TRUE(*part);
    EXPECT_FALSE(hold->cloneLineObj->ActiveSelf());
    EXPECT_EQ(hold->lineSpriteList.size(), 4u);
    EXPECT_EQ(hold->lineEndSpriteList.size(), 4u);
    EXPECT_NEAR(hold->lineSpriteList[0]->WorldSize().y, 1.0f, 1e-4f)
        << "a line of scale 1 is one world unit long";
}

TEST_F(ContentTemplatesTest, TheRooftopStageHoldsItsCastChartsAndSkin) {
    eng::SceneObject* root = Make("maps/rooftop_static");
    ASSERT_NE(root, nullptr);
    auto* stage = root->GetComponent<MapData>();
    ASSERT_NE(stage, nullptr);
    EXPECT_NE(root->GetComponent<AnimationTool>(), nullptr);
    ExpectCharacter(stage->myPlayer.Get(), true);
    ExpectCharacter(stage->opPlayer.Get(), false);
    ExpectCharacter(stage->girlFriendPlayer.Get(), false);
    // The opponent must stand to the left of the player, and the girlfriend must sort below the
    // opponent.
    EXPECT_LT(stage->opPlayer->GetFootPosition().x, stage->myPlayer->GetFootPosition().x);
    EXPECT_LT(stage->girlFriendPlayer->GetSortingOrder(), stage->opPlayer->GetSortingOrder());
    // Player and opponent face each other.
    EXPECT_GT(stage->myPlayer->GetTransform().LocalScale().x, 0.0f);
    // Both x scales are positive, so neither character is turned round by a negative scale.
    EXPECT_GT(stage->opPlayer->GetTransform().LocalScale().x, 0.0f);

    EXPECT_TRUE(stage->noteDatas.empty()) << "the song's chart is found as any chart is";
    EXPECT_FALSE(stage->musicInst) << "the song player loads the song's files";
    EXPECT_FALSE(stage->musicVoice);
    EXPECT_TRUE(stage->shortNote);
    EXPECT_TRUE(stage->longNote);
    // On a stage the tap area is something to instantiate, unlike the one in the skin's theme, so
    // the receptors are checked on a fresh copy. The ASSERT keeps an empty reference from being
    // instantiated.
    ASSERT_TRUE(stage->tapArea);
    ExpectReceptors(*world.Instantiate(stage->tapArea));
    for (auto* renderer :
         root->GetComponentsInChildren<eng::SpriteRenderer>(eng::IncludeInactive::Yes))
        EXPECT_TRUE(renderer->GetSprite()) << renderer->Name();
}

TEST_F(ContentTemplatesTest, TemplatesLoadAsResourcesByTheirPath) {
    auto stage = eng::Resources::Load<eng::Template>("maps/rooftop_static");
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->Name(), "maps/rooftop_static");
    EXPECT_NE(world.Instantiate(*stage)->GetComponent<MapData>(), nullptr);
    EXPECT_TRUE(eng::Resources::Exists("chars/default-gf"));
    EXPECT_FALSE(eng::Resources::TryLoad<eng::Template>("maps/no_such_song"));
    // A path that climbs with ".." gives null, even though it ends in the name of a template that
    // exists.
    EXPECT_FALSE(eng::Resources::TryLoad<eng::Template>("../maps/rooftop_static"));

    // The request is completed by Poll, and for a template one call is enough. IsDone has to hold
    // before the asset is read.
    auto request = eng::Resources::LoadAsync<eng::Template>("notes/default-note");
    eng::Resources::Poll();
    ASSERT_TRUE(request->IsDone());
    EXPECT_TRUE(request->Asset());
}

// A stage's template lists everything its build loads: once those are loaded in the background,
// building the stage reads no file on the main thread, where a decode would stall the frame.
TEST_F(ContentTemplatesTest, EveryStageBuildsFromWhatItsTemplateListsWithoutReadingAFile) {
    const content::StageDescriptions stages = content::LoadStageDescriptions();
    ASSERT_FALSE(stages.empty());
    // The setting belongs to the resource system as a whole, not to this fixture, so the old value
    // is kept and put back after the loop.
    const bool deterministic = eng::Resources::IsDeterministic();
    eng::Resources::SetDeterministic(true);
    for (const auto& [id, description] : stages) {
        SCOPED_TRACE(id);
        const eng::Template* stage = eng::TemplateLibrary::Find("maps/" + id);
        ASSERT_NE(stage, nullptr);
        eng::LogCapture quiet;  // the audio tracks have no loader without an audio system
        // The loading must be polled to its end before the reads are counted. An asset still on
        // its way could otherwise be read while the stage is built and be blamed on the template's
        // list.
        const auto preload = eng::Resources::Preload(stage->Assets());
        while (!preload->IsDone())
            eng::Resources::Poll();
        // The counter carries on from earlier work, so it is compared before and after the build
        // instead of with zero.
        const std::size_t reads = eng::Resources::MainThreadReads();
        eng::SceneObject* root = world.Instantiate(*stage);
        ASSERT_NE(root->GetComponent<MapData>(), nullptr);
        EXPECT_EQ(eng::Resources::MainThreadReads(), reads);
        world.DestroyImmediate(root);
    }
    eng::Resources::SetDeterministic(deterministic);
}

// The demo video stage finds its video among the build's assets; a video that is not there is
// reported once, by the player, and the stage is built all the same.
TEST_F(ContentTemplatesTest, AVideoObjectFindsItsFileOrReportsItOnce) {
    struct Case {
        const char* file;
        bool found;
    };
    for (const Case c : {Case{"video/neon_reel", true}, Case{"video/not_made", false}}) {
        SCOPED_TRACE(c.file);
        // A new capture for each case, so the counts below start from nothing.
        eng::LogCapture log;
        eng::SceneObject* root = world.CreateObject("stage");
        content::StageVideo video;
        video.file = c.file;
        video.size = {8.1f, 14.4f};
        eng::SceneObject* object = content::BuildVideoObject(*root, "video", video, false);
        auto* player = object->GetComponent<eng::VideoPlayer>();
        ASSERT_NE(player, nullptr);
        // Called twice on purpose: the second call must give the same answer, and for the missing
        // file it must not log again. The counts below would be 2 if it did.
        EXPECT_EQ(player->Prepare(), c.found);
        EXPECT_EQ(player->Prepare(), c.found);
        // Counts every line at Warning or above, whatever its text. Together with the count of the
        // video's own line this shows that the one problem is the missing video and that nothing
        // else complained.
        int problems = 0;
        for (const auto& line : log.Lines())
            problems += line.level >= eng::LogLevel::Warning ? 1 : 0;
        EXPECT_EQ(problems, c.found ? 0 : 1);
        EXPECT_EQ(log.Count("Video :: " + std::string(c.file)), c.found ? 0 : 1);
        // Only a video that opened has a frame and a length to look at. The width must match
        // exactly, while the length may be off by 0.1.
        if (c.found) {
            EXPECT_EQ(player->FrameTexture()->Width(), 540);
            EXPECT_NEAR(player->Length(), 34.0, 0.1);
        }
        world.Destroy(root);
    }
}

// The flag says which of the stage's two lists holds the dialogue, and the other list must then be
// empty. For maps/cotton_comet it is false: listEndAnimation has one entry and listStartAnimation
// none.
TEST_F(ContentTemplatesTest, StageDialoguesComeBeforeOrAfterTheSongWithAPortraitPerSpeaker) {
    const struct {
        const char* stage;
        bool before;
    } cases[] = {{"maps/paper_moon_parade", true}, {"maps/cotton_comet", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        eng::SceneObject* root = Make(c.stage);
        ASSERT_NE(root, nullptr);
        const MapData& stage = *root->GetComponent<MapData>();
        const auto& list = c.before ? stage.listStartAnimation : stage.listEndAnimation;
        EXPECT_TRUE((c.before ? stage.listEndAnimation : stage.listStartAnimation).empty());
        ASSERT_EQ(list.size(), 1u);
        const Dialog* box = list.front()->GetComponent<Dialog>();
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(list.front()->ActiveSelf()) << "hidden until the battle plays it";
        EXPECT_TRUE(box->isUseCustomCharacter);
        // The names are compared as an ordered list, so a portrait that is missing, doubled or out
        // of place fails the test.
        std::vector<std::string> speakers;
        for (const auto& portrait : box->listCustomPlayer)
            speakers.push_back(portrait->Name());
        EXPECT_EQ(speakers, (std::vector<std::string>{"bf", "gf", "co_bay"}));
    }
}

}  // namespace
}  // namespace br
