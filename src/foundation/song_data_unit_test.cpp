#include "foundation/song_data_unit_test.hpp"

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/template.hpp"

namespace br {
namespace {

// A stage template is made in code (the template library) or read from a resource.
bool HasStageTemplate(const std::string& path) {
    return eng::TemplateLibrary::Find(path) || eng::Resources::Exists(path);
}

}  // namespace

void SongDataUnitTest::Start() {
    if (!songData) {
        eng::Log::Error("Song Data is null");
        return;
    }
    for (const auto& song : songData->listSong) {
        if (song->isIncludeInBuild && !HasStageTemplate("maps/" + song->id))
            eng::Log::Error("Thieu map trong build {}", song->id);
        if (!eng::Resources::Exists("Level/" + song->GetFileId()))
            eng::Log::Error("Thieu level trong build {}", song->id);
    }
    eng::Log::Info("Hoan thanh unit test songData");
}

}  // namespace br
