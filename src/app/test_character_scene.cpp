/*
 * Builds a scene with a camera, a key legend and one character under the keyboard controller.
 * RegisterTestCharacterScene only stores the builder and sets BootLoader::start; the objects are
 * made when that hook loads the scene.
 */
#include "app/test_character_scene.hpp"

#include "app/boot_loader.hpp"
#include "battle/character.hpp"
#include "battle/test_character_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "screens/ui_build.hpp"
#include "screens/widget_templates.hpp"

namespace br {
namespace {

void BuildTestCharacterScene(eng::World& world, const std::string& characterId) {
    eng::SceneObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    cameraObject->SetTag(eng::Camera::kMainCameraTag);
    cameraObject->AddComponent<eng::Camera>();

    eng::SceneObject* canvas = world.CreateObject("TestCharacterCanvas");
    ui_build::MakeCanvas(*canvas, widget_look::kScreenOrder);
    ui_build::LabelStyle help;
    help.fontSize = 26;
    ui_build::AddLabel(*canvas, "Keys", ui_build::Place::Centered({600, 120}, {0, -480}),
                       "0 hold   1 sing   2 miss   arrows: lanes\n" + characterId, help);

    // The camera and legend already stand, so an unknown id leaves a scene that shows the id under
    // the keys but has no character and no controller.
    const eng::Template* recipe = eng::TemplateLibrary::Find("chars/" + characterId);
    if (!recipe) {
        eng::Log::Error("Character test :: no character chars/{}", characterId);
        return;
    }
    eng::SceneObject* actor = world.Instantiate(*recipe);
    actor->GetTransform().SetLocalPosition({0.0f, -3.0f, 0.0f});
    world.CreateObject("TestCharacterController")->AddComponent<TestCharacterController>();
}

}  // namespace

void RegisterTestCharacterScene(eng::World& world, std::string characterId) {
    // The id is captured by value because the builder runs after this call has returned.
    world.RegisterScene(
        kTestCharacterScene,
        {[characterId](eng::World& w) { BuildTestCharacterScene(w, characterId); }, {}});
    // Finds the scene by name, so it needs the world registered above.
    BootLoader::start = [](eng::World& w) { w.LoadScene(kTestCharacterScene); };
}

}  // namespace br
