/*
 * Runs the start-up registration in dependency order: the engine's template loader and video file
 * resources first, then the battle content built from its descriptions.
 */
#include "battle/content/content_templates.hpp"

#include "battle/content/character_templates.hpp"
#include "battle/content/note_skin_templates.hpp"
#include "battle/content/stage_templates.hpp"
#include "battle/content/tutorial_templates.hpp"
#include "engine/core/template.hpp"
#include "engine/video/video_player.hpp"

namespace br {

void RegisterContentTemplates() {
    eng::RegisterTemplateLoader();
    eng::RegisterVideoFileResources();
    // Stages use the skins' parts, so the skins come first.
    content::RegisterNoteSkins(content::LoadSkinDescriptions());
    // Kept in a variable because the character templates and the stages both work from the same
    // descriptions.
    const content::CharacterDescriptions characters = content::LoadCharacterDescriptions();
    content::RegisterCharacters(characters);
    content::RegisterStages(content::LoadStageDescriptions(), characters);
    content::RegisterTutorialTemplates();
}

}  // namespace br
