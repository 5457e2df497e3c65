#include "battle/content/content_templates.hpp"

#include "battle/content/character_templates.hpp"
#include "battle/content/note_skin_templates.hpp"
#include "battle/content/stage_templates.hpp"
#include "engine/core/template.hpp"

namespace br {

void RegisterContentTemplates() {
    eng::RegisterTemplateLoader();
    // Stages use the skins' parts, so the skins come first.
    content::RegisterNoteSkins(content::LoadSkinDescriptions());
    const content::CharacterDescriptions characters = content::LoadCharacterDescriptions();
    content::RegisterCharacters(characters);
    content::RegisterStages(content::LoadStageDescriptions(), characters);
}

}  // namespace br
