#include "battle/content/character_templates.hpp"

#include <array>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "battle/character.hpp"
#include "battle/content/content_art.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"

namespace br::content {
namespace {

constexpr std::array<std::string_view, 4> kLaneNames{"LEFT", "DOWN", "UP", "RIGHT"};
// The focus point stands about halfway up a character of the art set.
constexpr float kFocusHeight = 1.9f;

// A clip of the controller, kept alive with it.
Character::Clip ClipOf(const std::shared_ptr<const eng::AnimatorController>& controller,
                       std::string_view name) {
    if (!controller) return nullptr;
    const eng::AnimationClip* clip = controller->FindClip(name);
    return clip ? Character::Clip(controller, clip) : nullptr;
}

}  // namespace

void BuildCharacter(eng::SceneObject& root, std::string_view artId, CharacterSide side) {
    const std::string sheet = fmt::format("chars/{}/sheet", artId);
    std::shared_ptr<const eng::AnimatorController> controller =
        eng::Resources::Load<eng::AnimatorController>(fmt::format("chars/{}/{}", artId, artId));
    Draw(root, Frame(sheet, "idle0000"), 0);
    auto* animator = root.AddComponent<eng::Animator>(controller);

    auto* character = root.AddComponent<Character>();
    character->animator = animator;
    character->idleClip = ClipOf(controller, "idle");
    for (std::string_view lane : kLaneNames)
        character->singLongClip.push_back(ClipOf(controller, fmt::format("hold{}", lane)));
    const std::string icons = fmt::format("chars/icons/{}", artId);
    character->icon = Frame(icons, "icon");
    character->iconDie = Frame(icons, "iconDie");
    character->isBoyfriendPrefab = side == CharacterSide::Player;
    character->focusCameraTranform = Child(root, "focus", {0.0f, kFocusHeight, 0.0f});
}

void RegisterCharacters() {
    struct Entry {
        const char* id;
        const char* art;
        CharacterSide side;
    };
    for (const Entry& e : {Entry{"default-bf", "rico", CharacterSide::Player},
                           Entry{"default-gf", "lumi", CharacterSide::Other},
                           Entry{"default-op", "kestrel", CharacterSide::Other}}) {
        const std::string art = e.art;
        const CharacterSide side = e.side;
        eng::TemplateLibrary::Register(eng::Template(
            fmt::format("chars/{}", e.id),
            [art, side](eng::SceneObject& root) { BuildCharacter(root, art, side); }));
    }
}

}  // namespace br::content
