#pragma once
// The stage-test tool of development runs: a stage set here replaces the song's (or the chosen)
// stage in every battle, so that an author can play any stage by id. Kept across scene loads as
// the one instance; when first updated with a stage it starts free play on the song of the same
// id and loads the battle at once. Main thread only.
#include <optional>
#include <string_view>

#include "engine/core/template.hpp"
#include "foundation/singleton.hpp"

namespace br {

class TestMap : public SingletonComponent<TestMap> {
public:
    // The stage template to play ("maps/" + id); none in normal play.
    std::optional<eng::Template> mapData;

    // The stage every battle builds instead of its own while one is set; null otherwise.
    static const eng::Template* GetStage();
    // The stage "maps/" + id; false (with an error line) when there is none.
    bool SetStage(std::string_view id);

    void Update() override;

private:
    bool started_ = false;
};

}  // namespace br
