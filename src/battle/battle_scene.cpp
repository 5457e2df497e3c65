/*
 * Assembles the battle world object by object and then wires the pieces together through the
 * fields of the game controller. Notes, hit effects and the tap area are registered as named
 * templates and handed to that controller, while the camera, lines, lanes, music and HUD are
 * created at once. The HUD has to exist before the controller's fields are filled, because three
 * of them come from it. The progress store and then the extras follow last, so extras find the
 * finished scene. Extras sit in a function-local static, so one setting serves every later build.
 */
#include "battle/battle_scene.hpp"

#include <string>

#include "battle/box_base.hpp"
#include "battle/character.hpp"
#include "battle/content/hud.hpp"
#include "battle/game_controller.hpp"
#include "battle/game_ui.hpp"
#include "battle/health_bar.hpp"
#include "battle/map_data.hpp"
#include "battle/music_controller.hpp"
#include "battle/music_player.hpp"
#include "battle/text_score_bonus_effect.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_burst.hpp"
#include "engine/render/sprite_atlas.hpp"
#include "foundation/game_static.hpp"
#include "foundation/level_controller.hpp"
#include "screens/image_animate.hpp"

namespace br {
namespace {

// The lanes' colours of the note art (left, down, up, right), for the hit sparks.
constexpr eng::Color kLaneColours[4] = {{1.0f, 0.71f, 0.19f, 1.0f},
                                        {0.25f, 0.75f, 1.0f, 1.0f},
                                        {1.0f, 0.37f, 0.62f, 1.0f},
                                        {0.62f, 0.48f, 1.0f, 1.0f}};
// Over the notes and receptors.
constexpr int kHitEffectSortingOrder = 50;

// The object is created under its parent first, so the position is an offset from the parent;
// without one it sits at the parent's origin.
eng::SceneObject* Child(eng::SceneObject& parent, std::string name, eng::Vec3 position = {}) {
    eng::SceneObject* o = parent.GetWorld().CreateObject(std::move(name), &parent);
    o->GetTransform().SetLocalPosition(position);
    return o;
}

// A short note gets an icon alone. Its line references stay null, which BoxBase accepts: its show,
// scale and sprite helpers skip a null object.
void BuildShortNote(eng::SceneObject& root) {
    BoxBase* box = root.AddComponent<BoxBase>();
    box->icon = Child(root, "icon");
}

void BuildLongNote(eng::SceneObject& root) {
    BoxBase* box = root.AddComponent<BoxBase>();
    box->icon = Child(root, "icon");
    eng::SceneObject* line = Child(root, "line");
    // Both fields name the same object, as the two clone fields below do: one is used to set the
    // sprite, the other to scale and place it.
    box->lineObj = line;
    box->line = line;
    // The cap sits at local height 1, so stretching the line carries it along: a line scaled to 4
    // puts the cap 4 units above the line's origin.
    box->lineEnd = Child(*line, "lineEnd", {0.0f, 1.0f, 0.0f});
    eng::SceneObject* clone = Child(root, "lineClone");
    // The held part starts hidden; BoxBase::touchedBox shows it in place of the line.
    clone->SetActive(false);
    box->cloneLineObj = clone;
    box->lineClone = clone;
    box->lineCloneEnd = Child(*clone, "lineCloneEnd", {0.0f, 1.0f, 0.0f});
}

// The burst of a PERFECT hit: sparks in the lane's colour, thrown out over the receptor.
void BuildTouchEffect(eng::SceneObject& root) {
    auto* burst = root.AddComponent<eng::ParticleBurst>();
    burst->count = 14;
    burst->minSpeed = 2.0f;
    burst->maxSpeed = 5.0f;
    burst->minLifetime = 0.25f;
    burst->maxLifetime = 0.5f;
    burst->size = 0.45f;
    burst->SetSortingOrder(kHitEffectSortingOrder);
    // If the sheet cannot be loaded the effect is still built, with the burst's sprite left as it
    // was.
    if (auto sheet = eng::Resources::Load<eng::SpriteAtlas>(kBattleSheet))
        burst->sprite = sheet->Find("hit spark0000");
    auto* effect = root.AddComponent<TouchEffect>();
    effect->particle = burst;
    // Indexed by the number given to TouchEffect::Play, so these four entries cover indices 0 to
    // 3.
    effect->colorLane = {kLaneColours[0], kLaneColours[1], kLaneColours[2], kLaneColours[3]};
}

void BuildTapArea(eng::SceneObject& root) {
    for (int lane = 0; lane < 4; ++lane) {
        eng::SceneObject* receptor = Child(root, "receptor" + std::to_string(lane));
        receptor->AddComponent<ImageAnimate>()->isLoop = false;
        // Receptors are placed by their lane's x; the tap area itself stands on the tap line.
        receptor->GetTransform().SetLocalPosition({kLaneX[lane], 0.0f, 0.0f});
    }
}

// The function is constructed on the first call, so a setter that runs during static
// initialisation still finds it ready.
std::function<void(eng::World&)>& Extras() {
    static std::function<void(eng::World&)> extras;
    return extras;
}

// The lookup comes first, so a template already registered under the name wins and the new recipe
// is dropped. A second build of the scene therefore gets the templates of the first one.
const eng::Template& Registered(std::string name, eng::Template::Recipe recipe) {
    if (const eng::Template* t = eng::TemplateLibrary::Find(name)) return *t;
    // The name is copied, not moved, because the lookup below still needs it.
    eng::TemplateLibrary::Register(eng::Template(name, std::move(recipe)));
    return *eng::TemplateLibrary::Find(name);
}

}  // namespace

void BuildPlainStage(eng::SceneObject& root) {
    MapData* stage = root.AddComponent<MapData>();
    eng::SceneObject* op = Child(root, "opponent", {-1.6f, 0.5f, 0.0f});
    eng::SceneObject* bf = Child(root, "player", {1.6f, 0.5f, 0.0f});
    stage->opPlayer = op->AddComponent<Character>();
    Character* player = bf->AddComponent<Character>();
    // The player alone carries this mark; the opponent keeps the default.
    player->isBoyfriendPrefab = true;
    stage->myPlayer = player;
}

void RegisterPlainStage(std::string_view songId) {
    Registered("maps/" + std::string(songId), BuildPlainStage);
}

// Replaces whatever was set before; passing an empty function switches the extras off.
void SetBattleSceneExtras(std::function<void(eng::World&)> extras) {
    Extras() = std::move(extras);
}

std::vector<eng::AssetRef> BattleSceneAssets() {
    return {eng::AssetRef::Of<eng::SpriteAtlas>(kBattleSheet)};
}

void BuildBattleScene(eng::World& world) {
    eng::SceneObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    cameraObject->SetTag(eng::Camera::kMainCameraTag);
    eng::Camera* camera = cameraObject->AddComponent<eng::Camera>();

    eng::SceneObject* background = world.CreateObject("Background");
    eng::SceneObject* container = world.CreateObject("BoxsContainer");
    eng::SceneObject* top = world.CreateObject("Top");
    top->GetTransform().SetLocalPosition({0.0f, kTopLineY, 0.0f});
    eng::SceneObject* bottom = world.CreateObject("Bottom1");
    bottom->GetTransform().SetLocalPosition({0.0f, kMissLineY, 0.0f});
    // The lanes' children stand at height 6, one unit above the Top object at 5, so a note that
    // starts there has to fall before it reaches the top line.
    eng::SceneObject* lanes = world.CreateObject("Lanes");

    eng::SceneObject* musicObject = world.CreateObject("MusicController");
    MusicController* music = musicObject->AddComponent<MusicController>();
    music->musicPlayer = Child(*musicObject, "MusicPlayer")->AddComponent<MusicPlayer>();

    const BattleHud hud = BuildBattleHud(world);

    eng::SceneObject* controllerObject = world.CreateObject("GameController");
    GameController* controller = controllerObject->AddComponent<GameController>();
    controller->isRevival = true;
    controller->boxsContainer = container;
    controller->boxSquarePrefab = Registered("battle/shortNote", BuildShortNote);
    controller->boxSquareLongPrefab = Registered("battle/longNote", BuildLongNote);
    controller->touchEffectPrefab = Registered("battle/touchEffect", BuildTouchEffect);
    controller->gDefaultTapArea = Registered("battle/tapArea", BuildTapArea);
    // Filled in lane order, so the index into defaulBoxPos is the lane number: entry 0 stands at x
    // -2.1 and entry 3 at 2.1.
    for (int lane = 0; lane < 4; ++lane)
        controller->defaulBoxPos.emplace_back(
            Child(*lanes, "lane" + std::to_string(lane), {kLaneX[lane], kSpawnLineY, 0.0f}));
    controller->mainCamera = camera;
    controller->bottom1Transform = bottom;
    controller->topTransform = top;
    controller->background = background;
    controller->healthBar = hud.healthBar;
    controller->gameUI = hud.ui;
    controller->textScoreBonusEffectDefault = hud.judgement;
    controller->musicController = music;

    // The battle's progress store, with the level controller's song list.
    GameStatic* store = world.CreateObject("GameStatic")->AddComponent<GameStatic>();
    store->currentScreen = GameScreen::GAME_SCREEN;
    store->gameController = controller;
    // Without a level controller the store keeps its own song list and the build goes on.
    if (const LevelController* levels = LevelController::ins.Get())
        store->songData = levels->songData;
    // Calling an empty std::function throws, hence the test.
    if (Extras()) Extras()(world);
}

}  // namespace br
