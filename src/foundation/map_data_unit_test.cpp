/*
 * Compares the names of the clips set on each stage definition with the stage's own name and
 * reports mismatches to the error log, changing nothing.
 */
#include "foundation/map_data_unit_test.hpp"

#include "engine/core/log.hpp"
#include "foundation/string_utils.hpp"

namespace br {
namespace {

// Whether the clip's name, up to its first "_", is part of the stage's name; both lower-cased.
bool ClipMatchesStage(const eng::AudioClip& clip, const std::string& stageName) {
    const std::string& name = clip.Name();
    // Without a "_" find gives npos and substr keeps the whole name. "Tutorial_Inst" becomes
    // "tutorial", which fits a stage named "MapTutorial".
    const std::string stem = StringUtils::ToLowerInvariant(name.substr(0, name.find('_')));
    return StringUtils::ToLowerInvariant(stageName).find(stem) != std::string::npos;
}

}  // namespace

void MapDataUnitTest::Start() {
    TestAllMusicFileInMapData();
}

void MapDataUnitTest::TestAllMusicFileInMapData() {
    eng::Log::Info("TestAllMusicFileInMapData");
    for (const auto& map : listMap) {
        if (!map) {
            eng::Log::Error("TestAllMusicFileInMapData :: a stage of the list is gone");
            continue;
        }
        const std::string& name = map->Name();
        if (!map->musicInst) {
            eng::Log::Error("Chua gan file nhac cho map {}", name);
        } else if (!ClipMatchesStage(*map->musicInst, name)) {
            eng::Log::Error("File nhac inst gan vao map bi sai ten {}", name);
        }
        // The voice clip is optional: a missing one is no error, and it is checked even when the
        // instrumental has failed.
        if (map->musicVoice && !ClipMatchesStage(*map->musicVoice, name)) {
            eng::Log::Error("File nhac voice gan vao map bi sai ten {}", name);
        }
    }
}

}  // namespace br
