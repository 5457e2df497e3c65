/*
 * Counts the saves PreferenceSaves makes as scenes change and the game pauses. The fixture swaps
 * in an in-memory store, which counts them, and puts the previous store back when each test ends.
 */
#include "app/preference_saves.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.hpp"
#include "platform/preferences.hpp"

namespace br {
namespace {

class PreferenceSavesTest : public ::testing::Test {
protected:
    PreferenceSavesTest() {
        auto memory = std::make_unique<plat::MemoryPreferences>();
        // Borrowed before ownership moves into InstallPrefs; valid only while this store stays
        // installed.
        prefs = memory.get();
        previous = plat::InstallPrefs(std::move(memory));
        for (const char* name : {"One", "Two"})
            world.RegisterScene(name, {[](eng::World&) {}, {}});
    }
    ~PreferenceSavesTest() override { plat::InstallPrefs(std::move(previous)); }

    plat::MemoryPreferences* prefs = nullptr;
    std::unique_ptr<plat::Preferences> previous;
    eng::World world;
    PreferenceSaves saves;
};

TEST_F(PreferenceSavesTest, SavesOnceAfterEachSceneChange) {
    saves.AfterFrame(world);
    EXPECT_EQ(prefs->SaveCount(), 1) << "the first scene seen";
    world.Step(0.016);
    saves.AfterFrame(world);
    EXPECT_EQ(prefs->SaveCount(), 1);
    for (const char* name : {"One", "Two", "One"}) {
        world.LoadScene(name);
        saves.AfterFrame(world);
        saves.AfterFrame(world);
    }
    // One save from the start plus one for each of three loads. The second AfterFrame after a load
    // adds none, and going back to One counts again.
    EXPECT_EQ(prefs->SaveCount(), 4);
}

TEST_F(PreferenceSavesTest, APauseSavesAndResumingDoesNot) {
    saves.SetPaused(world, true);
    // Already paused, so this repeat saves nothing.
    saves.SetPaused(world, true);
    EXPECT_EQ(prefs->SaveCount(), 1);
    saves.SetPaused(world, false);
    EXPECT_EQ(prefs->SaveCount(), 1);
    saves.SetPaused(world, true);
    EXPECT_EQ(prefs->SaveCount(), 2);
}

}  // namespace
}  // namespace br
