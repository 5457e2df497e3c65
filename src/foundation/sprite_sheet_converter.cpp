/*
 * Cuts a texture into sprites by its atlas text and shows them in turn on a renderer. Start
 * launches PlaySpritesRoutine, which converts the whole sheet once and then steps through the
 * frames. The attribute helpers pass straight through to the engine's atlas functions.
 */
#include "foundation/sprite_sheet_converter.hpp"

#include "engine/core/log.hpp"
#include "engine/render/sprite_atlas.hpp"

namespace br {

std::vector<std::shared_ptr<eng::Sprite>> SpriteSheetConverter::Convert(
    const std::shared_ptr<eng::Texture>& texture, std::string_view atlasText) {
    eng::AtlasTable table = eng::ParseAtlasText(atlasText);
    // One error rejects the whole table, so a caller gets either the full set of frames or none.
    if (!table.Ok()) {
        eng::Log::Error("SpriteSheetConverter :: {}", table.error);
        return {};
    }
    for (const eng::AtlasEntry& entry : table.entries)
        eng::Log::Info("SpriteSheetConverter :: {}", entry.name);
    return eng::SpriteAtlas(texture, table).Sprites();
}

std::string SpriteSheetConverter::GetAttribute(const pugi::xml_node& element, const char* name,
                                               std::string_view defaultValue) {
    return eng::AtlasAttribute(element, name, defaultValue);
}

std::optional<float> SpriteSheetConverter::GetFloatAttribute(const pugi::xml_node& element,
                                                             const char* name, float defaultValue) {
    return eng::AtlasFloatAttribute(element, name, defaultValue);
}

bool SpriteSheetConverter::HasAttribute(const pugi::xml_node& element, const char* name) {
    return eng::HasAtlasAttribute(element, name);
}

eng::Routine SpriteSheetConverter::PlaySpritesRoutine() {
    std::vector<std::shared_ptr<eng::Sprite>> sprites =
        Convert(texture, textAsset ? std::string_view(textAsset->text) : std::string_view());
    for (const std::shared_ptr<eng::Sprite>& sprite : sprites) {
        // Looked up again for each frame, since the renderer may be destroyed during a wait; the
        // timing then runs on without drawing.
        if (eng::SpriteRenderer* target = spriteRenderer.Get()) target->SetSprite(sprite);
        // Eight frames at 0.1 take about 0.8 seconds, as the last frame is waited for too.
        // animTime is read anew each time, so a change applies from the next wait.
        co_await eng::WaitForSeconds{animTime};
    }
}

void SpriteSheetConverter::Start() {
    StartRoutine(PlaySpritesRoutine());
}

}  // namespace br
