#include "battle/content/stage_templates.hpp"

#include <string>

#include "battle/animation_tool.hpp"
#include "battle/character.hpp"
#include "battle/content/character_templates.hpp"
#include "battle/content/content_art.hpp"
#include "battle/content/note_skin_templates.hpp"
#include "battle/map_data.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "screens/parallax_background.hpp"

namespace br::content {
namespace {

// Heights in world units before the battle fits the camera (the view is 10 units tall then).
constexpr float kFloorTop = -1.0f;
// The sky and the floor stay in view while the battle slides the backdrop towards the singer:
// they are tiled rather than blown up, since the software renderer draws very large quads badly.
constexpr float kSkyScale = 1.2f;
constexpr float kCharacterScale = 0.85f;
constexpr float kGirlfriendScale = 0.7f;
constexpr float kSpeakerScale = 0.6f;
constexpr float kSideX = 1.3f;

// Drawing order, back to front; notes and receptors draw above all of it.
enum Order : int {
    kSky = -100,
    kSkylineFar = -90,
    kSkylineNear = -80,
    kFloor = -70,
    kSpeaker = -60,
    kGirlfriend = -50,
    kOpponent = -40,
    kPlayer = -30,
};

enum class Mirror { None, X, Y };

eng::SceneObject* Layer(eng::SceneObject& root, const std::string& sheet, const char* name,
                        const char* frame, eng::Vec3 position, eng::Vec3 scale, int order,
                        Mirror mirror = Mirror::None) {
    eng::SceneObject* layer = Child(root, name, position, scale);
    eng::SpriteRenderer* renderer = Draw(*layer, Frame(sheet, frame), order);
    renderer->SetFlipX(mirror == Mirror::X);
    renderer->SetFlipY(mirror == Mirror::Y);
    return layer;
}

void Parallax(eng::SceneObject& layer, float factor) {
    layer.AddComponent<ParallaxBackground>()->parallaxEffectMultiplier = factor;
}

Character* PlaceCharacter(eng::SceneObject& root, const char* name, const char* art,
                          CharacterSide side, eng::Vec3 foot, eng::Vec3 scale, int order) {
    eng::SceneObject* object = Child(root, name, foot, scale);
    BuildCharacter(*object, art, side);
    if (auto* renderer = object->GetComponent<eng::SpriteRenderer>())
        renderer->SetSortingOrder(order);
    return object->GetComponent<Character>();
}

std::string ChartText(const std::string& name) {
    auto text = eng::Resources::Load<eng::TextAsset>("Level/" + name);
    return text ? text->text : std::string();
}

void BuildRooftop(eng::SceneObject& root, const std::string& songFileId) {
    const std::string sheet = "maps/rooftop/sheet";
    auto* stage = root.AddComponent<MapData>();
    root.AddComponent<AnimationTool>();

    // Sprites are pivoted at their bottom centre. The sky is a vertical gradient, so tiles side by
    // side join cleanly; the left one is mirrored to keep its moon out of view.
    const auto sky = Frame(sheet, "sky0000");
    const eng::Vec2 skySize = sky ? sky->WorldSize() * kSkyScale : eng::Vec2{};
    const eng::Vec3 skyScale{kSkyScale, kSkyScale, 1.0f};
    const float skyBottom = -skySize.y * 0.5f;
    Layer(root, sheet, "sky", "sky0000", {0.0f, skyBottom, 0.0f}, skyScale, kSky);
    Layer(root, sheet, "skyLeft", "sky0000", {-skySize.x, skyBottom, 0.0f}, skyScale, kSky,
          Mirror::X);
    Layer(root, sheet, "skyRight", "sky0000", {skySize.x, skyBottom, 0.0f}, skyScale, kSky);
    Parallax(*Layer(root, sheet, "skylineFar", "skyline far0000", {0.0f, kFloorTop, 0.0f},
                    eng::Vec3::One(), kSkylineFar),
             -0.5f);
    Parallax(*Layer(root, sheet, "skylineNear", "skyline near0000", {0.0f, kFloorTop, 0.0f},
                    eng::Vec3::One(), kSkylineNear),
             -0.25f);
    // The floor reaches below the view's bottom from the line the characters stand on: a second
    // tile, mirrored, continues it seamlessly.
    const auto floor = Frame(sheet, "floor0000");
    const float floorHeight = floor ? floor->WorldSize().y : 0.0f;
    Layer(root, sheet, "floor", "floor0000", {0.0f, kFloorTop - floorHeight, 0.0f},
          eng::Vec3::One(), kFloor);
    Layer(root, sheet, "floorBelow", "floor0000", {0.0f, kFloorTop - floorHeight, 0.0f},
          eng::Vec3::One(), kFloor, Mirror::Y);
    const auto speaker = Frame(sheet, "speaker0000");
    const float speakerTop = kFloorTop + (speaker ? speaker->WorldSize().y * kSpeakerScale : 0.0f);
    Layer(root, sheet, "speaker", "speaker0000", {0.0f, kFloorTop, 0.0f},
          {kSpeakerScale, kSpeakerScale, 1.0f}, kSpeaker);

    const eng::Vec3 body{kCharacterScale, kCharacterScale, 1.0f};
    stage->girlFriendPlayer =
        PlaceCharacter(root, "girlfriend", "lumi", CharacterSide::Other, {0.0f, speakerTop, 0.0f},
                       {kGirlfriendScale, kGirlfriendScale, 1.0f}, kGirlfriend);
    stage->opPlayer = PlaceCharacter(root, "opponent", "kestrel", CharacterSide::Other,
                                     {-kSideX, kFloorTop, 0.0f}, body, kOpponent);
    stage->myPlayer = PlaceCharacter(root, "player", "rico", CharacterSide::Player,
                                     {kSideX, kFloorTop, 0.0f}, body, kPlayer);

    stage->tapArea = *SkinPart(kDefaultNoteSkin, "tapArea");
    stage->shortNote = *SkinPart(kDefaultNoteSkin, "shortNote");
    stage->longNote = *SkinPart(kDefaultNoteSkin, "longNote");
    for (const char* suffix : {"-easy", "", "-hard"})
        stage->noteDatas.push_back(ChartText(songFileId + suffix));
}

}  // namespace

void RegisterStages() {
    eng::TemplateLibrary::Register(eng::Template("maps/rooftop_static", [](eng::SceneObject& root) {
        BuildRooftop(root, "rooftop_static");
    }));
}

}  // namespace br::content
