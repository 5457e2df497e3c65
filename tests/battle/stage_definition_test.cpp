/*
 * Builds a small stage in a world and checks how it picks singers, swaps characters and is cloned,
 * along with lookups in the note mapping table. The fixture makes a stage with a left and a right
 * child, and characters are hung under either one. Each stage test sets the stage's references by
 * hand, runs the operation, then compares what it returned or where the characters, their roles
 * and their sizes ended up. The mapping test needs no world of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_host.hpp"
#include "battle/box_base.hpp"
#include "battle/character.hpp"
#include "battle/map_data.hpp"
#include "battle/note_mapping_data.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace br {
namespace {

class StageTest : public ::testing::Test {
protected:
    // Both sides are children of the stage object, so cloning that one object brings the sides and
    // their characters along.
    StageTest() {
        stage = world.CreateObject("stage")->AddComponent<MapData>();
        left = world.CreateObject("left", &stage->Owner());
        right = world.CreateObject("right", &stage->Owner());
    }
    // The installed host outlives a single test, so it is taken out here; otherwise the swap
    // setting of one test would leak into the next.
    ~StageTest() override { InstallBattleHost(nullptr); }

    // The foot object is left at its default place, on the character's own origin, so a character
    // placed at x = 1 under an unmoved parent has its foot at x = 1.
    Character* AddCharacter(eng::SceneObject* parent, const char* name, eng::Vec3 at, float scale,
                            int order) {
        eng::SceneObject* o = world.CreateObject(name, parent);
        o->AddComponent<eng::SpriteRenderer>()->SetSortingOrder(order);
        o->GetTransform().SetLocalPosition(at);
        o->GetTransform().SetLocalScale({scale, scale, 1.0f});
        auto* c = o->AddComponent<Character>();
        c->footTranform = world.CreateObject("foot", o);
        return c;
    }
    static eng::Vec3 Foot(const Character& c) { return c.GetFootPosition(); }

    eng::World world;
    MapData* stage = nullptr;
    eng::SceneObject* left = nullptr;
    eng::SceneObject* right = nullptr;
};

TEST_F(StageTest, SingersArePickedByTheirExactTagElseTheMainCharacter) {
    Character* main = AddCharacter(left, "main", {}, 1, 0);
    Character* duet = AddCharacter(left, "duet", {}, 1, 0);
    Character* other = AddCharacter(left, "other", {}, 1, 0);
    duet->tag = "duet";
    other->tag = "duet";  // the first in the list wins
    stage->myPlayer = main;
    stage->myPlayers = {duet, other};
    stage->opPlayer = other;
    struct Case {
        const char* tag;
        Character* expected;
    };
    for (const Case& c :
         {Case{"duet", duet}, Case{"", main}, Case{"Duet", main}, Case{"nobody", main}}) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(stage->GetMyPlayer(c.tag), c.expected);
    }
    EXPECT_EQ(stage->GetOpPlayer("duet"), other) << "an empty list gives the main character";
    // Nothing takes duet out of myPlayers, so the lookup has to step over the dead entry and go on
    // to the next one with the same tag.
    world.DestroyImmediate(&duet->Owner());
    EXPECT_EQ(stage->GetMyPlayer("duet"), other) << "a destroyed singer is passed over";
}

TEST_F(StageTest, KeepScaleSwapPutsALoadedCharacterInTheStageCharactersPlaceAtItsSize) {
    Character* loaded = AddCharacter(left, "loaded", {1.0f, 0.0f, 0.0f}, 0.5f, 3);
    loaded->isBoyfriendPrefab = true;
    loaded->characterSelectionScale = 2.0f;
    right->GetTransform().SetLocalPosition({4.0f, 1.0f, 0.0f});
    Character* standing = AddCharacter(right, "standing", {-1.0f, -2.0f, 0.0f}, 0.8f, 7);
    // Read before the swap, since it moves both characters and the old positions are what the
    // checks compare against.
    const eng::Vec3 loadedFoot = Foot(*loaded);
    const eng::Vec3 standingFoot = Foot(*standing);

    stage->SwapCharacter(loaded, standing, true);

    EXPECT_EQ(loaded->Owner().Parent(), right);
    EXPECT_EQ(standing->Owner().Parent(), left);
    EXPECT_NEAR(Foot(*loaded).x, standingFoot.x, 1e-5f);
    EXPECT_NEAR(Foot(*loaded).y, standingFoot.y, 1e-5f);
    EXPECT_NEAR(Foot(*standing).x, loadedFoot.x, 1e-5f);
    EXPECT_NEAR(Foot(*standing).y, loadedFoot.y, 1e-5f);
    // Twice the stage character's size, mirrored against it (one of the two is a boyfriend).
    EXPECT_NEAR(loaded->GetTransform().LocalScale().x, -1.6f, 1e-5f);
    // The stage character's 0.8 times the loaded one's characterSelectionScale of 2 gives 1.6; the
    // loaded one's own 0.5 plays no part.
    EXPECT_NEAR(loaded->GetTransform().LocalScale().y, 1.6f, 1e-5f);
    // The swap does not carry z over: it began at 1 and ends at 0.
    EXPECT_EQ(loaded->GetTransform().LocalScale().z, 0.0f);
    // Half of the loaded character's old 0.5, with the sign kept, so of the two only the loaded
    // one is mirrored here.
    EXPECT_NEAR(standing->GetTransform().LocalScale().x, 0.25f, 1e-5f);
    EXPECT_NEAR(standing->GetTransform().LocalScale().y, 0.25f, 1e-5f);
    // The sorting orders trade too, so each character is drawn at the depth of the place it moved
    // to.
    EXPECT_EQ(loaded->GetSortingOrder(), 7);
    EXPECT_EQ(standing->GetSortingOrder(), 3);
}

TEST_F(StageTest, KeepScaleSwapOfTwoTemplatesOfTheSameSideKeepsTheirFacing) {
    Character* a = AddCharacter(left, "a", {}, 1.0f, 0);
    Character* b = AddCharacter(right, "b", {}, 1.0f, 0);
    // The two start with opposite signs, so the checks can tell a copied facing from a mirrored
    // one. With equal isBoyfriendPrefab flags the first character takes the other's sign and the
    // second is turned, the reverse of what happens when the flags differ.
    b->GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    stage->SwapCharacter(a, b, true);
    EXPECT_NEAR(a->GetTransform().LocalScale().x, -1.0f, 1e-5f) << "faces as b faced";
    EXPECT_NEAR(b->GetTransform().LocalScale().x, -1.0f, 1e-5f) << "b mirrored against a's 1";
}

TEST_F(StageTest, TheSideSwapTradesPlacesWhenAllowedAndAlwaysTradesRoles) {
    auto host = std::make_unique<StandaloneBattleHost>();
    // Set before the host is moved into InstallBattleHost, because the local pointer is empty
    // after that.
    host->isSwapCharacter = true;
    InstallBattleHost(std::move(host));
    for (bool allowed : {true, false}) {
        SCOPED_TRACE(allowed);
        Character* player = AddCharacter(right, "player", {2.0f, 0.0f, 0.0f}, 1.0f, 2);
        Character* opponent = AddCharacter(left, "opponent", {-2.0f, 0.0f, 0.0f}, 1.0f, 1);
        stage->myPlayer = player;
        stage->opPlayer = opponent;
        stage->isAllowSwapPosition = allowed;

        stage->SwapCharacter();

        // The roles are checked without regard to allowed: forbidding the position swap must not
        // stop the trade of myPlayer and opPlayer.
        EXPECT_EQ(stage->myPlayer.Get(), opponent);
        EXPECT_EQ(stage->opPlayer.Get(), player);
        EXPECT_EQ(player->isSwapCharacter, allowed);
        EXPECT_EQ(opponent->isSwapCharacter, allowed);
        EXPECT_NEAR(Foot(*player).x, allowed ? -2.0f : 2.0f, 1e-5f);
        EXPECT_NEAR(Foot(*opponent).x, allowed ? 2.0f : -2.0f, 1e-5f);
        // Trading sides also turns the character round, from 1 to -1, so that it faces the other
        // way from its new place.
        EXPECT_NEAR(player->GetTransform().LocalScale().x, allowed ? -1.0f : 1.0f, 1e-5f);
        EXPECT_EQ(player->GetSortingOrder(), allowed ? 1 : 2);
        // Each pass builds its own pair, so the first pass's swapped flags, scales and positions
        // cannot reach the second.
        world.DestroyImmediate(&player->Owner());
        world.DestroyImmediate(&opponent->Owner());
    }
}

TEST_F(StageTest, SwapsWithAMissingCharacterDoNothing) {
    Character* a = AddCharacter(left, "a", {1.0f, 0.0f, 0.0f}, 1.0f, 0);
    stage->SwapCharacter(a, nullptr, true);
    stage->SwapCharacter(a, a, false);
    EXPECT_EQ(a->Owner().Parent(), left);
    EXPECT_NEAR(Foot(*a).x, 1.0f, 1e-5f);
    // myPlayer was never set, so the trade moves a into it and leaves opPlayer empty.
    stage->opPlayer = a;
    stage->SwapCharacter();
    EXPECT_EQ(stage->myPlayer.Get(), a) << "roles still trade";
    EXPECT_FALSE(stage->opPlayer);
}

TEST(NoteMapping, TheFirstExactMatchWinsAndAnEmptyTemplateIsNone) {
    NoteMappingData mapping;
    // A row reads as note id, mapped id, tag, mapped tag. Id 1 with "a" fits two rows and gives 5,
    // not 6; id 2 with "a" gives none, because its row has "A".
    mapping.list = {{1, 5, "a", "x"}, {1, 6, "a", "y"}, {1, 7, "", ""}, {2, 8, "A", ""}};
    struct Case {
        int id;
        const char* tag;
        int mappingId;  // 0: none
    };
    for (const Case& c :
         {Case{1, "a", 5}, Case{1, "", 7}, Case{2, "a", 0}, Case{2, "A", 8}, Case{3, "a", 0}}) {
        SCOPED_TRACE(::testing::Message() << c.id << " '" << c.tag << "'");
        const NoteMappingItem* item = mapping.GetMappingItem(c.id, c.tag);
        // A failed lookup returns null and is counted as 0, which works because no row maps to 0.
        EXPECT_EQ(item ? item->mappingId : 0, c.mappingId);
    }
    EXPECT_EQ(mapping.GetMappingItem(1, "a")->mappingTag, "x");

    const eng::Template bomb("bomb", [](eng::SceneObject& root) { root.AddComponent<BoxBase>(); });
    // The "empty" row matches but holds no template, which must read as null. Of the two "bomb"
    // rows the first one holds the template, so the empty second must not hide it.
    mapping.listNotePrefab = {{1, "empty", {}}, {1, "bomb", bomb}, {1, "bomb", {}}};
    EXPECT_EQ(mapping.GetNoteTemplate(1, "empty"), nullptr);
    ASSERT_NE(mapping.GetNoteTemplate(1, "bomb"), nullptr);
    EXPECT_EQ(mapping.GetNoteTemplate(1, "bomb")->Name(), "bomb");
    EXPECT_EQ(mapping.GetNoteTemplate(2, "bomb"), nullptr);
}

TEST_F(StageTest, ACloneOfAStagePointsAtItsOwnCharacters) {
    Character* player = AddCharacter(right, "player", {}, 1.0f, 0);
    stage->myPlayer = player;
    stage->listTick = {right};
    eng::SceneObject* copy = world.Instantiate(stage->Owner());
    MapData* copied = copy->GetComponent<MapData>();
    ASSERT_NE(copied, nullptr);
    ASSERT_TRUE(copied->myPlayer);
    // The clone's references must be turned towards its own copies. Had they kept pointing at the
    // source stage, a swap on the copy would move the source's characters. The foot inside the
    // character and the objects in listTick need the same treatment.
    EXPECT_NE(copied->myPlayer.Get(), player);
    EXPECT_TRUE(copied->myPlayer->Owner().IsChildOf(*copy));
    EXPECT_TRUE(copied->myPlayer->footTranform->IsChildOf(copied->myPlayer->Owner()));
    EXPECT_TRUE(copied->listTick.front()->IsChildOf(*copy));
}

}  // namespace
}  // namespace br
