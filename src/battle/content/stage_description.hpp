#pragma once
// Stage descriptions: `maps/<song id>.stage.json` under the asset roots (docs/formats.md), read
// into what a stage template is built from. Main thread only.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/content/stage_effects_description.hpp"
#include "engine/core/math.hpp"

namespace br::content {

// A backdrop layer or a stage object: one frame of the stage's atlas.
struct StageSprite {
    std::string name;
    std::string frame;
    eng::Vec2 position;
    eng::Vec2 scale{1.0f, 1.0f};
    int sortingOrder = 0;
    float parallax = 1.0f;
    StageSpriteEffects effects;
};

struct StageCharacter {
    std::string id;
    eng::Vec2 foot;
    eng::Vec2 scale{1.0f, 1.0f};
    int sortingOrder = 0;
};

struct StageDescription {
    std::string art;
    float pixelsPerUnit = 0.0f;
    std::vector<StageSprite> layers;
    std::vector<StageSprite> objects;
    StageCharacter player;
    StageCharacter girlfriend;
    StageCharacter opponent;
    std::string noteSkin;
    int maxHealth = 0;
    float enemyDamage = 0.0f;
    bool isAllowChangeCharacter = true;
    bool isAllowSwapPosition = true;
    // Resource paths of the easy, normal and hard charts; empty for the built-in "Level/" texts.
    std::vector<std::string> charts;
    // Resource paths of the song's own tracks; empty for the song's audio files.
    std::string musicInst;
    std::string musicVoices;
    std::vector<StageStartAnimation> startAnimations;
    // Played after the song, before the result (optional in a description).
    std::vector<StageStartAnimation> endAnimations;
    StageEffects effects;
};

using StageDescriptions = std::map<std::string, StageDescription, std::less<>>;

// The description in the text, or none: every problem is a warning line naming `source`, and a
// description with any is left out with an error line.
std::optional<StageDescription> ReadStageDescription(std::string_view source,
                                                     const std::string& text);
// Every stage description under the roots (the asset roots by default) that reads without
// problems, by song id.
StageDescriptions LoadStageDescriptions();
StageDescriptions LoadStageDescriptions(const std::vector<std::filesystem::path>& roots);

}  // namespace br::content
