#pragma once
// A development preview: cuts a sprite sheet into frames by its atlas text and plays them once as
// a flip-book on a sprite renderer, each frame `animTime` seconds of game time, stopping on the
// last. Nothing in the game calls it; it acts in any scene that holds it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/component.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/template.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace br {

class SpriteSheetConverter : public eng::Cloneable<SpriteSheetConverter> {
public:
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    std::shared_ptr<eng::Texture> texture;
    std::shared_ptr<eng::TextAsset> textAsset;
    float animTime = 0.1f;

    // The frames of the sheet in document order, a repeated frame once; each frame's name is
    // logged, repeats included. Text that is not well-formed XML, or a number that does not parse,
    // ends the conversion with an error line and no frames.
    static std::vector<std::shared_ptr<eng::Sprite>> Convert(
        const std::shared_ptr<eng::Texture>& texture, std::string_view atlasText);

    static std::string GetAttribute(const pugi::xml_node& element, const char* name,
                                    std::string_view defaultValue);
    // Nothing when the attribute is there but is not a number.
    static std::optional<float> GetFloatAttribute(const pugi::xml_node& element, const char* name,
                                                  float defaultValue);
    static bool HasAttribute(const pugi::xml_node& element, const char* name);

    eng::Routine PlaySpritesRoutine();

    void Start() override;
    void RemapRefs(eng::RefRemap& remap) override { remap.Remap(spriteRenderer); }
};

}  // namespace br
