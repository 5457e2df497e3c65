/*
 * Turns stage descriptions into templates that can build the stage later, each with the list of
 * assets to load first. RegisterStages looks up the three characters and the note skin at once and
 * leaves out a stage that lacks any, so the skins have to be registered before the stages. What it
 * found is copied into a Stage, which the template's build function keeps. BuildStage then places
 * sprites, characters, notes and songs, and adds the effects last, since they look for the other
 * objects by name.
 */
#include "battle/content/stage_templates.hpp"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "battle/animation_tool.hpp"
#include "battle/character.hpp"
#include "battle/content/character_templates.hpp"
#include "battle/content/content_art.hpp"
#include "battle/content/note_skin_templates.hpp"
#include "battle/content/stage_backdrop.hpp"
#include "battle/content/stage_effects_templates.hpp"
#include "battle/map_data.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/render/sprite_atlas.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "screens/parallax_background.hpp"

namespace br::content {
namespace {

// A stage character with the description it is drawn from.
struct CastMember {
    StageCharacter place;
    CharacterDescription character;
};

// Holds copies, not references: the template keeps it for as long as it is registered, which can
// be longer than the maps it was read from exist.
struct Stage {
    StageDescription description;
    std::string skin;  // "notes/<id>"
    CastMember player;
    CastMember girlfriend;
    CastMember opponent;
};

// Serves layers and objects alike; only the layers' results are used, for the backdrop. An x scale
// of -2 gives a child scaled by 2 with its tiles flipped, and a parallax of 0.05 gives a
// multiplier of -0.95. At a parallax of 1 the multiplier would be 0, so no component is added.
PlacedLayer PlaceSprite(eng::SceneObject& root, const StageDescription& d, const StageSprite& s) {
    // A negative x scale mirrors the frame.
    eng::SceneObject* object = Child(root, s.name, {s.position.x, s.position.y, 0.0f},
                                     {std::fabs(s.scale.x), s.scale.y, 1.0f});
    std::shared_ptr<eng::Sprite> sprite = AtDensity(Frame(d.art, s.frame), d.pixelsPerUnit);
    // One sprite may be drawn by several renderers, and each of them has to be flipped for the
    // whole to be mirrored.
    for (eng::SpriteRenderer* tile : DrawTiled(*object, sprite, s.sortingOrder))
        tile->SetFlipX(s.scale.x < 0.0f);
    // The battle moves the backdrop rather than the camera: a sprite keeping `parallax` of the
    // camera's movement moves by (parallax - 1) of the backdrop's step on top of it.
    if (s.parallax != 1.0f)
        object->AddComponent<ParallaxBackground>()->parallaxEffectMultiplier = s.parallax - 1.0f;
    return {object, s.frame, std::move(sprite), s.sortingOrder};
}

// Places the character so that its foot, not its origin, stands on the described point. The foot
// offset is scaled along with the character: a foot at (3, -2), an offset of (0.5, -1) and a scale
// of 2 put the object at (2, 0).
Character* PlaceCharacter(eng::SceneObject& root, const char* name, const CastMember& member) {
    const StageCharacter& p = member.place;
    const eng::Vec2 offset = member.character.footOffset;
    eng::SceneObject* object =
        Child(root, name, {p.foot.x - offset.x * p.scale.x, p.foot.y - offset.y * p.scale.y, 0.0f},
              {p.scale.x, p.scale.y, 1.0f});
    BuildCharacter(*object, member.character);
    // Has to follow BuildCharacter, which sets the object up, so that the stage's sorting order is
    // the one that stays. A character without a renderer on this object is left as it is.
    if (auto* renderer = object->GetComponent<eng::SpriteRenderer>())
        renderer->SetSortingOrder(p.sortingOrder);
    return object->GetComponent<Character>();
}

// A chart that does not load gives an empty text instead of being skipped, so the charts after it
// keep their places as easy, normal and hard.
std::string ChartText(const std::string& path) {
    auto text = eng::Resources::Load<eng::TextAsset>(path);
    return text ? text->text : std::string();
}

// An empty path gives null without asking for a load; the stage then has no track of its own.
MapData::Clip Track(const std::string& path) {
    return path.empty() ? nullptr : eng::Resources::Load<eng::AudioClip>(path);
}

// Runs each time the template is built, on a new root. MapData is added first because all the
// later steps fill it in.
void BuildStage(eng::SceneObject& root, const Stage& stage) {
    const StageDescription& d = stage.description;
    auto* data = root.AddComponent<MapData>();
    root.AddComponent<AnimationTool>();
    std::vector<PlacedLayer> layers;
    for (const StageSprite& layer : d.layers)
        layers.push_back(PlaceSprite(root, d, layer));
    // Called before the objects are placed and given the layers alone, so the stage's objects have
    // no part in the backdrop.
    AddStageBackdrop(d.art, d.pixelsPerUnit, layers);
    for (const StageSprite& object : d.objects)
        PlaceSprite(root, d, object);

    // The names given here are also the paths by which effects and calls reach the characters, as
    // in "opponent"; renaming one breaks the descriptions that use it.
    data->girlFriendPlayer = PlaceCharacter(root, "girlfriend", stage.girlfriend);
    data->opPlayer = PlaceCharacter(root, "opponent", stage.opponent);
    data->myPlayer = PlaceCharacter(root, "player", stage.player);

    // Each part is dereferenced at once, so a skin has to supply all three. RegisterStages has
    // already left out stages whose skin is not registered.
    data->tapArea = *SkinPart(stage.skin, "tapArea");
    data->shortNote = *SkinPart(stage.skin, "shortNote");
    data->longNote = *SkinPart(stage.skin, "longNote");
    // A stage that names no charts has none of its own: the song's chart is then found as any
    // chart is, a downloaded one first.
    for (const std::string& chart : d.charts)
        data->noteDatas.push_back(ChartText(chart));
    data->musicInst = Track(d.musicInst);
    data->musicVoice = Track(d.musicVoices);
    data->maxHealth = d.maxHealth;
    data->enemyDamage = d.enemyDamage;
    data->isAllowChangeCharacter = d.isAllowChangeCharacter;
    data->isAllowSwapPosition = d.isAllowSwapPosition;
    BuildStageEffects(root, *data, d);
}

// Everything BuildStage loads, for loading it in the background first.
std::vector<eng::AssetRef> StageAssets(const Stage& stage) {
    const StageDescription& d = stage.description;
    std::vector<eng::AssetRef> assets{eng::AssetRef::Of<eng::SpriteAtlas>(d.art)};
    for (const CastMember* member : {&stage.girlfriend, &stage.opponent, &stage.player})
        for (eng::AssetRef& asset : CharacterAssets(member->character))
            assets.push_back(std::move(asset));
    // Takes the skin's own list as it stands when the stage is registered, which is another reason
    // for skins to come first.
    if (const eng::Template* skin = eng::TemplateLibrary::Find(stage.skin))
        assets.insert(assets.end(), skin->Assets().begin(), skin->Assets().end());
    for (const std::string& chart : d.charts)
        assets.push_back(eng::AssetRef::Of<eng::TextAsset>(chart));
    for (const std::string& track : {d.musicInst, d.musicVoices})
        if (!track.empty()) assets.push_back(eng::AssetRef::Of<eng::AudioClip>(track));
    for (eng::AssetRef& asset : StageEffectsAssets(d))
        assets.push_back(std::move(asset));
    // One filter at the end covers all the sources above, so none of them has to test for an empty
    // path, such as a chart left blank.
    std::erase_if(assets, [](const eng::AssetRef& a) { return a.path.empty(); });
    return assets;
}

// The stage character with its description, or none with an error line.
std::optional<CastMember> Cast(std::string_view source, const StageCharacter& place,
                               std::string_view role, const CharacterDescriptions& characters) {
    const auto it = characters.find(place.id);
    if (it == characters.end()) {
        eng::Log::Error("{} :: left out, no character description chars/{}", source, place.id);
        return std::nullopt;
    }
    // The role has to match exactly: a character described as an opponent cannot stand in as the
    // player, even though its id is known.
    if (it->second.role != role) {
        eng::Log::Error("{} :: left out, chars/{} is a {}, not a {}", source, place.id,
                        it->second.role, role);
        return std::nullopt;
    }
    return CastMember{place, it->second};
}

}  // namespace

// The template's name is the prefix followed by the song id: "test/" and "demo" give "test/demo".
// A stage that is left out does not keep the others from being registered.
void RegisterStages(const StageDescriptions& stages, const CharacterDescriptions& characters,
                    std::string_view namePrefix) {
    for (const auto& [songId, d] : stages) {
        const std::string source = fmt::format("maps/{}.stage", songId);
        auto player = Cast(source, d.player, "player", characters);
        auto girlfriend = Cast(source, d.girlfriend, "girlfriend", characters);
        auto opponent = Cast(source, d.opponent, "opponent", characters);
        const std::string skin = "notes/" + d.noteSkin;
        const bool skinKnown = eng::TemplateLibrary::Find(skin) != nullptr;
        if (!skinKnown) eng::Log::Error("{} :: left out, no note skin {}", source, skin);
        // Tested only after all four lookups, so that a stage with several things missing logs
        // every one of them in a single run.
        if (!player || !girlfriend || !opponent || !skinKnown) continue;
        const Stage stage{d, skin, *player, *girlfriend, *opponent};
        // The lambda owns its copy of the stage, while the asset list is worked out now and not
        // when the stage is built.
        eng::TemplateLibrary::Register(eng::Template(
            std::string(namePrefix) + songId,
            [stage](eng::SceneObject& root) { BuildStage(root, stage); }, StageAssets(stage)));
    }
}

// Only the stages are limited to the pack's folder. The characters are loaded without naming a
// root, so a pack's stage is not confined to characters of its own, and the empty prefix registers
// it under the bare song id.
void RegisterPackStages(const std::filesystem::path& packRoot) {
    RegisterStages(LoadStageDescriptions({packRoot}), LoadCharacterDescriptions(), "");
}

}  // namespace br::content
