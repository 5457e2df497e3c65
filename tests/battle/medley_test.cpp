// Medley stages on a real battle: rows loaded ahead a few at a time, each put in place when the
// song clock passes its time, the old one gone without leaving the battle a dangling reference
// (the sanitizer build checks the last part), and a row without a character keeping the one in
// place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/all_mod_loader.hpp"
#include "battle/battle_scene.hpp"
#include "battle/character.hpp"
#include "battle_harness.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"

namespace br::test {
namespace {

struct Row {
    const char* id;
    float time;
    bool hasOpponent = true;
};

bool IsInside(const eng::SceneObject& object, const eng::SceneObject& root) {
    for (const eng::SceneObject* o = &object; o; o = o->Parent())
        if (o == &root) return true;
    return false;
}

class MedleyTest : public ::testing::Test {
protected:
    // A medley stage over `rows`, each row a plain stage registered as "maps/" + id (a row
    // without an id's template is left unregistered).
    void MakeMedley(const std::vector<Row>& rows, int poolSize,
                    const std::vector<std::string>& missing = {}) {
        for (const Row& row : rows) {
            if (std::find(missing.begin(), missing.end(), row.id) != missing.end()) continue;
            eng::TemplateLibrary::Register(
                eng::Template(std::string("maps/") + row.id,
                              [opponent = row.hasOpponent](eng::SceneObject& root) {
                                  BuildPlainStage(root);
                                  MapData* stage = root.GetComponent<MapData>();
                                  if (!opponent) {
                                      root.GetWorld().Destroy(&stage->opPlayer->Owner());
                                      stage->opPlayer = nullptr;
                                  }
                              }));
        }
        eng::RegisterTemplateLoader();
        battle.customizeStage = [this, rows, poolSize](MapData& stage) {
            auto* loader = stage.Owner().AddComponent<AllModLoader>();
            loader->mapPoolSize = poolSize;
            for (const Row& row : rows)
                loader->listMapId.push_back({row.time, row.id, {}});
            stage.allModLoader = loader;
            medley = loader;
        };
        battle.Load();
        ASSERT_TRUE(battle.StepUntil([&] { return battle.Controller().isPlaying(); }));
    }
    AllModLoader& Medley() { return *medley.Get(); }
    MapData& Stage() { return *battle.Controller().mapData.Get(); }
    int LoadedRows() {
        int n = 0;
        for (const TimingMap& row : Medley().listMapId)
            n += row.map ? 1 : 0;
        return n;
    }

    BattleHarness battle{MakeChart({{1.0f, 0, true}, {3.0f, 1, true}, {5.5f, 2, true}}), 8.0f};
    eng::Ref<AllModLoader> medley;
};

// A pool of two over four rows: two loaded first; each switch destroys the old copy, puts the
// next in place with its characters and loads one more. Two rows passed in one frame switch one
// after the other.
TEST_F(MedleyTest, SwitchesRowByRowOnTheSongClockAndLoadsAhead) {
    MakeMedley({{"row_a", 0.0f}, {"row_b", 1.5f}, {"row_c", 3.0f}, {"row_d", 3.0f}}, 2);
    ASSERT_EQ(Medley().currentMapIndex, 0);
    EXPECT_EQ(LoadedRows(), 2);
    eng::SceneObject* first = Medley().listMapId[0].map.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_TRUE(IsInside(Stage().myPlayer->Owner(), *first));
    EXPECT_EQ(first->Parent(), battle.Controller().background.Get());

    ASSERT_TRUE(battle.StepUntil([&] { return Medley().currentMapIndex == 1; }, 4.0));
    EXPECT_GT(battle.MusicTime(), 1.5f);
    battle.Step();
    EXPECT_FALSE(Medley().listMapId[0].map);  // destroyed at the end of the switch's frame
    eng::SceneObject* second = Medley().listMapId[1].map.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(IsInside(Stage().myPlayer->Owner(), *second));
    EXPECT_TRUE(IsInside(Stage().opPlayer->Owner(), *second));
    EXPECT_TRUE(Stage().myPlayer->Owner().ActiveInHierarchy());
    ASSERT_TRUE(battle.StepUntil([&] { return Medley().isLoadMapDone; }, 1.0));
    EXPECT_EQ(LoadedRows(), 2);  // rows 1 and 2

    std::vector<int> seen;
    ASSERT_TRUE(battle.StepUntil(
        [&] {
            if (seen.empty() || seen.back() != Medley().currentMapIndex)
                seen.push_back(Medley().currentMapIndex);
            return Medley().currentMapIndex == 3;
        },
        4.0));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    // The battle plays on to its end over the last row, and the scene goes with everything.
    EndRecorder ends;
    ASSERT_TRUE(battle.StepUntil([&] { return !ends.outcomes.empty(); }, 12.0));
    EXPECT_EQ(ends.outcomes.front(), "complete");
    EXPECT_TRUE(IsInside(Stage().myPlayer->Owner(), *Medley().listMapId[3].map));
}

// A row without an opponent keeps the one in place: it is moved out of the old row before that
// row is destroyed, sings on, and leaves when a later row brings its own.
TEST_F(MedleyTest, ARowWithoutACharacterKeepsTheOneInPlace) {
    MakeMedley({{"row_a", 0.0f}, {"row_b", 1.5f, false}, {"row_c", 3.2f}}, 5);
    Character* opponent = Stage().opPlayer.Get();
    ASSERT_NE(opponent, nullptr);
    ASSERT_TRUE(battle.StepUntil([&] { return Medley().currentMapIndex == 1; }, 4.0));
    battle.Step(2);
    ASSERT_EQ(Stage().opPlayer.Get(), opponent);
    EXPECT_FALSE(IsInside(opponent->Owner(), *Medley().listMapId[1].map));
    EXPECT_TRUE(opponent->Owner().ActiveInHierarchy());
    // The opponent's note at 3 s is sung by the kept opponent without trouble.
    ASSERT_TRUE(battle.StepUntil([&] { return Medley().currentMapIndex == 2; }, 4.0));
    battle.Step(2);
    ASSERT_NE(Stage().opPlayer.Get(), nullptr);
    EXPECT_NE(Stage().opPlayer.Get(), opponent);
    EXPECT_FALSE(opponent->Owner().ActiveInHierarchy());
}

// A row whose stage is missing is dropped with an error line; the stage in place plays on, and
// the row after it still comes.
TEST_F(MedleyTest, ARowWithoutAStageIsDroppedAndTheStagePlaysOn) {
    eng::LogCapture log;
    MakeMedley({{"row_a", 0.0f}, {"row_lost", 1.0f}, {"row_c", 2.5f}}, 5, {"row_lost"});
    eng::SceneObject* first = Medley().listMapId[0].map.Get();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "row_lost"));
    ASSERT_TRUE(battle.StepUntil([&] { return battle.MusicTime() > 1.3f; }, 4.0));
    EXPECT_EQ(Medley().currentMapIndex, 0);
    EXPECT_EQ(Medley().listMapId.size(), 2u);
    EXPECT_EQ(Medley().listMapId[0].map.Get(), first);
    ASSERT_TRUE(battle.StepUntil([&] { return Medley().currentMapIndex == 1; }, 4.0));
    EXPECT_EQ(Medley().GetCurrentMap().mapId, "row_c");
}

}  // namespace
}  // namespace br::test
