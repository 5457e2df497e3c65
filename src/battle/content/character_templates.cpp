/*
 * Turns character descriptions into templates that build a character on demand. RegisterCharacters
 * goes through RegisterCharacter, which stores a build function together with the list of assets
 * it needs; when the template is built, BuildCharacter loads those assets and fills the root
 * object. The default characters are further templates made from descriptions already in the map.
 */
#include "battle/content/character_templates.hpp"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "battle/character.hpp"
#include "battle/content/content_art.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/render/sprite_atlas.hpp"

namespace br::content {
namespace {

// A clip of the controller, kept alive with it.
Character::Clip ClipOf(const std::shared_ptr<const eng::AnimatorController>& controller,
                       std::string_view name) {
    if (!controller) return nullptr;
    const eng::AnimationClip* clip = controller->FindClip(name);
    // Shares ownership with the controller while pointing at the clip inside it, so holding the
    // clip keeps the whole controller loaded. A name the controller lacks gives null.
    return clip ? Character::Clip(controller, clip) : nullptr;
}

void RegisterCharacter(std::string name, const CharacterDescription& description) {
    eng::TemplateLibrary::Register(eng::Template(
        std::move(name),
        [description](eng::SceneObject& root) { BuildCharacter(root, description); },
        CharacterAssets(description)));
}

}  // namespace

std::vector<eng::AssetRef> CharacterAssets(const CharacterDescription& d) {
    // Has to match what BuildCharacter loads: an atlas or controller added there belongs in this
    // list too.
    return {eng::AssetRef::Of<eng::SpriteAtlas>(d.sheet),
            eng::AssetRef::Of<eng::SpriteAtlas>(d.iconAtlas),
            eng::AssetRef::Of<eng::AnimatorController>(d.controller)};
}

void BuildCharacter(eng::SceneObject& root, const CharacterDescription& d) {
    std::shared_ptr<const eng::AnimatorController> controller =
        eng::Resources::Load<eng::AnimatorController>(d.controller);
    // Shows the idle clip's frame numbered 0000 as the starting sprite, so an idle clip "idle"
    // needs a frame "idle0000" in the sheet.
    Draw(root, Frame(d.sheet, d.idleClip + "0000"), 0);
    auto* animator = root.AddComponent<eng::Animator>(controller);

    auto* character = root.AddComponent<Character>();
    character->animator = animator;
    character->idleClip = ClipOf(controller, d.idleClip);
    // A clip that is not found is still added, as null, so the later clips keep their lane
    // positions.
    for (const std::string& clip : d.singLongClips)
        character->singLongClip.push_back(ClipOf(controller, clip));
    character->idleSpeedScale = d.idleSpeedScale;
    character->icon = Frame(d.iconAtlas, d.iconNormal);
    character->iconDie = Frame(d.iconAtlas, d.iconLosing);
    character->offsetShowCam = d.offsetShowCam;
    character->isBoyfriendPrefab = d.isBoyfriendPrefab;
    character->characterSelectionScale = d.characterSelectionScale;
    character->colorChangeWhenMiss = d.missColour;
    // Both offsets are local positions under the root, so the two points move along with the
    // character.
    character->footTranform = Child(root, "foot", {d.footOffset.x, d.footOffset.y, 0.0f});
    character->focusCameraTranform =
        Child(root, "focus", {d.centreOffset.x, d.centreOffset.y, 0.0f});
}

void RegisterCharacters(const CharacterDescriptions& descriptions) {
    for (const auto& [id, description] : descriptions)
        RegisterCharacter("chars/" + id, description);
    struct Default {
        const char* alias;
        const char* id;
    };
    for (const Default& d : {Default{"default-bf", "rico"}, Default{"default-gf", "lumi"},
                             Default{"default-op", "kestrel"}}) {
        // Each alias gets a template of its own from the same description: "chars/default-bf"
        // builds the same character as "chars/rico". If an id is absent, only that alias goes
        // unregistered.
        const auto it = descriptions.find(d.id);
        if (it == descriptions.end()) {
            eng::Log::Error("chars/{} :: no character description chars/{}", d.alias, d.id);
            continue;
        }
        RegisterCharacter(fmt::format("chars/{}", d.alias), it->second);
    }
}

}  // namespace br::content
