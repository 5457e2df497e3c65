/*
 * Loads and plays NumberedSounds while every clip lookup and every effect played is recorded,
 * which tells a play from a held clip apart from one that went to look its sound up by name.
 * NamedSounds has to exist before Load, since it takes over the clip loader, and audio_.Step gives
 * the requested clips time to arrive.
 */
#include "battle/numbered_sounds.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_clip_resources.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "foundation/audio_manager2.hpp"
#include "foundation/memory_prefs_scope.hpp"
#include "support/audio_world.hpp"

namespace br {
namespace {

// The effect clips stand by name: a short clip named after its path, except those listed as
// missing; every lookup and every effect played is recorded.
class NamedSounds {
public:
    explicit NamedSounds(std::vector<std::string> missing) : missing_(std::move(missing)) {
        eng::Resources::RegisterNamedLoader<eng::AudioClip>(
            [this](std::string_view path) -> std::shared_ptr<eng::AudioClip> {
                // Counted before the missing names are checked, so a lookup that fails counts too.
                ++lookups[std::string(path)];
                // Matching the end of the path lets a test list "missnote2" for "Audio/missnote2".
                for (const std::string& gone : missing_)
                    if (path.ends_with(gone)) return nullptr;
                return std::const_pointer_cast<eng::AudioClip>(
                    testing::ConstantClip(0.05, 0.25f, std::string(path)));
            });
        AudioManager2::Instance()->onEffectPlayed = [this](const eng::AudioClip& clip) {
            played.push_back(clip.Name());
        };
    }
    ~NamedSounds() {
        // The loader registered above holds this object's address and the cache holds its clips,
        // so neither may stay behind for the next test.
        eng::RegisterAudioClipResources();
        eng::Resources::ClearCache();
    }

    std::map<std::string, int> lookups;
    std::vector<std::string> played;

private:
    std::vector<std::string> missing_;
};

class NumberedSoundsTest : public ::testing::Test {
protected:
    AudioManager2& Manager() { return *AudioManager2::Instance(); }

    // Declared before audio_, so it is set up first and taken down last.
    testing::MemoryPrefsScope prefs_;
    testing::AudioWorld audio_;
};

TEST_F(NumberedSoundsTest, LoadedOnceThenEachPlaysItsOwnClipWithoutALookup) {
    NamedSounds sounds({});
    NumberedSounds miss("missnote", 3);
    miss.Load();
    audio_.Step(2);
    for (int n = 1; n <= miss.Count(); ++n)
        ASSERT_TRUE(miss.Clip(n)) << n;
    // A copy, so that any lookup made by the plays below shows up as a difference.
    const auto lookedUp = sounds.lookups;
    for (int n : {1, 3, 2, 2, 1})
        miss.Play(Manager(), n, 0.1f);
    EXPECT_EQ(sounds.played,
              (std::vector<std::string>{"Audio/missnote1", "Audio/missnote3", "Audio/missnote2",
                                        "Audio/missnote2", "Audio/missnote1"}));
    EXPECT_EQ(sounds.lookups, lookedUp) << "a play looked its sound up";
    EXPECT_NEAR(Manager().audioSourcesSFX.back()->Source().Volume(), 0.1f, 1e-6f);
    // A second song start keeps the clips it holds.
    miss.Load();
    audio_.Step(2);
    EXPECT_EQ(sounds.lookups, lookedUp);
    // Numbers run from 1 to Count(), so 0 and 4 have no clip here.
    EXPECT_FALSE(miss.Clip(0));
    EXPECT_FALSE(miss.Clip(miss.Count() + 1));
}

TEST_F(NumberedSoundsTest, BeforeItArrivesOrWhenMissingASoundIsLookedUpByNameAsBefore) {
    NamedSounds sounds({"missnote2"});
    NumberedSounds miss("missnote", 3);
    miss.Load();
    // Not arrived yet: the sound is found by name and still plays.
    miss.Play(Manager(), 1, 0.1f);
    EXPECT_EQ(sounds.played, std::vector<std::string>{"Audio/missnote1"});
    audio_.Step(2);
    // Capturing starts after the load, so the count covers the plays alone: two plays of the
    // missing sound give two lines.
    eng::LogCapture log;
    miss.Play(Manager(), 2, 0.1f);
    miss.Play(Manager(), 2, 0.1f);
    miss.Play(Manager(), 3, 0.1f);
    EXPECT_EQ(log.Count("Not found: missnote2"), 2);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"Audio/missnote1", "Audio/missnote3"}));
}

}  // namespace
}  // namespace br
