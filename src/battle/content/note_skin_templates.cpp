/*
 * Turns note-skin descriptions into object templates: a short note, a long note and a tap area for
 * each skin, and a theme that ties them together. The three parts are registered first; the
 * theme's builder then finds the two notes by name when it runs, but builds a tap area of its own.
 * Each builder holds its own copy of the description, so the map passed in need not outlive
 * registration. Frames are measured and scaled to fixed world sizes, so sheets of different
 * resolution draw equally large.
 */
#include "battle/content/note_skin_templates.hpp"

#include <string>

#include <fmt/format.h>

#include "battle/battle_scene.hpp"
#include "battle/box_base.hpp"
#include "battle/content/content_art.hpp"
#include "battle/note_theme_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_atlas.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "foundation/game_config.hpp"
#include "screens/image_animate.hpp"

namespace br::content {
namespace {

// Heads and receptors are drawn this many world units wide; lanes stand 1.4 apart.
constexpr float kHeadSize = 1.275f;
constexpr float kHoldWidth = 0.55f;
constexpr float kReceptorFrameTime = 1.0f / 24.0f;
constexpr int kConfirmFrames = 4;
// Receptors lie lowest, hold lines above them and note heads on top of both.
constexpr int kReceptorOrder = 10;
constexpr int kHoldOrder = 19;
constexpr int kHeadOrder = 20;

using LaneFrameName = std::string SkinLane::*;

// The member pointer chooses which of the lane's frame names to look up, so one helper serves
// heads, holds, ends and receptors. `lane` must be 0 to 3, as the array access is unchecked.
std::shared_ptr<eng::Sprite> LaneFrame(const SkinDescription& art, int lane, LaneFrameName what) {
    return Frame(art.sheet, art.lanes[static_cast<std::size_t>(lane)].*what);
}

// The scale that draws a square frame of the art kHeadSize wide.
float HeadScale(const std::shared_ptr<eng::Sprite>& head) {
    // A missing or zero-width frame gives scale 1 instead of a division by zero. A frame 2.55
    // units wide gives 1.275 / 2.55 = 0.5.
    const float width = head ? head->WorldSize().x : 0.0f;
    return width > 0.0f ? kHeadSize / width : 1.0f;
}

void BuildTapArea(const SkinDescription& art, eng::SceneObject& area) {
    for (int lane = 0; lane < 4; ++lane) {
        const std::string& laneName = art.lanes[static_cast<std::size_t>(lane)].lane;
        auto rest = Centred(LaneFrame(art, lane, &SkinLane::receptor));
        // The scale is taken from the grey frame alone and sits on the receptor object, so a
        // confirm frame wider than the grey one shows wider than kHeadSize.
        const float s = HeadScale(rest);
        eng::SceneObject* receptor =
            Child(area, "receptor" + std::to_string(lane), {kLaneX[lane], 0.0f, 0.0f}, {s, s, 1});
        Draw(*receptor, rest, kReceptorOrder);
        // The confirm flash, ending on the grey frame: a stop or the last frame rests there.
        auto* flash = receptor->AddComponent<ImageAnimate>();
        // The frame names are built from the lane's name: "left confirm0000" to "left confirm0003"
        // for lane 0. With the grey frame added the list holds five sprites.
        for (int i = 0; i < kConfirmFrames; ++i)
            flash->spriteList.push_back(
                Centred(Frame(art.sheet, fmt::format("{} confirm{:04}", laneName, i))));
        flash->spriteList.push_back(rest);
        flash->timeChange = kReceptorFrameTime;
        flash->isLoop = false;
        flash->autoPlay = false;
    }
}

// One entry for each lane, in lane order, so the index in the list is the lane number.
BoxBase::SpriteList Heads(const SkinDescription& art) {
    BoxBase::SpriteList heads;
    for (int lane = 0; lane < 4; ++lane)
        heads.push_back(Centred(LaneFrame(art, lane, &SkinLane::note)));
    return heads;
}

// Fills the box's head lists and hangs the icon under `root`. Dividing by `rootScale` cancels the
// scale the root will carry: at a root scale of 0.5 the icon's own scale is doubled, and the head
// still comes out kHeadSize wide. Lane 0's head sets the scale for all four lanes.
eng::SceneObject* BuildHead(const SkinDescription& art, eng::SceneObject& root, BoxBase& box,
                            float rootScale) {
    box.iconSpriteList = Heads(art);
    box.iconSpriteListOpponent = box.iconSpriteList;
    const float s = HeadScale(box.iconSpriteList.front()) / rootScale;
    eng::SceneObject* icon = Child(root, "icon", {}, {s, s, 1});
    Draw(*icon, box.iconSpriteList.front(), kHeadOrder);
    return icon;
}

void BuildShortNote(const SkinDescription& art, eng::SceneObject& root) {
    auto* box = root.AddComponent<BoxBase>();
    // The battle scales a short note's root to the note size.
    box->icon = BuildHead(art, root, *box, GameConfig::defaultBoxSize);
}

// One hold line: an object the battle stretches to the hold's length (one world unit at scale
// 1), a body drawn inside it and the end on top.
struct HoldLine {
    eng::SceneObject* stretch;
    eng::SceneObject* body;
    eng::SceneObject* end;
};

// The width correction sits on the body and not on `stretch`, so the end, its sibling, is not
// narrowed by it. The body sprite is made one unit tall beforehand, so a vertical scale of 3 on
// `stretch` draws a hold of 3 units. Both lists must hold at least one sprite, as lane 0's is
// taken with front().
HoldLine BuildHoldLine(eng::SceneObject& root, std::string name, const BoxBase::SpriteList& bodies,
                       const BoxBase::SpriteList& ends) {
    eng::SceneObject* stretch = Child(root, name);
    const auto& body = bodies.front();
    const float bodyWidth = body ? body->WorldSize().x : 0.0f;
    const float widthScale = bodyWidth > 0.0f ? kHoldWidth / bodyWidth : 1.0f;
    eng::SceneObject* bodyObject = Child(*stretch, name + "Body", {}, {widthScale, 1.0f, 1.0f});
    Draw(*bodyObject, body, kHoldOrder);
    // The battle scales the end by (1, -1 / length) against the stretch: drawn flipped, it stands
    // upright on the line's top.
    eng::SceneObject* end = Child(*stretch, name + "End", {0.0f, 1.0f, 0.0f});
    Draw(*end, ends.front(), kHoldOrder)->SetFlipY(true);
    return {stretch, bodyObject, end};
}

// The sprite lists have to be complete before the lines are built, since BuildHoldLine measures
// and draws their first entries.
void BuildLongNote(const SkinDescription& art, eng::SceneObject& root) {
    auto* box = root.AddComponent<BoxBase>();
    for (int lane = 0; lane < 4; ++lane) {
        auto body = LaneFrame(art, lane, &SkinLane::hold);
        box->lineSpriteList.push_back(WithHeight(body, 1.0f));
        // The end is as wide as the body is drawn.
        auto end = LaneFrame(art, lane, &SkinLane::holdEnd);
        const float bodyWidth = body ? body->WorldSize().x : 0.0f;
        // Shrinks the end's height in step with its width: an end 1.1 wide and 0.8 tall gets 0.8 *
        // 0.55 / 1.1 = 0.4. The height is 0 when the end is missing or the body has no width.
        const float endHeight =
            end && bodyWidth > 0.0f ? end->WorldSize().y * kHoldWidth / end->WorldSize().x : 0.0f;
        box->lineEndSpriteList.push_back(WithHeight(end, endHeight));
    }
    // A skin describes one set of frames, so the opponent's lists are copies, made once the loop
    // has filled the originals.
    box->lineSpriteListOpponent = box->lineSpriteList;
    box->lineEndSpriteListOpponent = box->lineEndSpriteList;

    HoldLine line = BuildHoldLine(root, "line", box->lineSpriteList, box->lineEndSpriteList);
    box->lineObj = line.stretch;
    box->line = line.body;
    box->lineEnd = line.end;
    // A second full line with objects of its own, sharing the sprites. Switching off its stretch
    // object hides its body and end as well.
    HoldLine clone = BuildHoldLine(root, "lineClone", box->lineSpriteList, box->lineEndSpriteList);
    clone.stretch->SetActive(false);
    box->cloneLineObj = clone.stretch;
    box->lineClone = clone.body;
    box->lineCloneEnd = clone.end;
    // Drawn last so that the head covers the line's start.
    box->icon = BuildHead(art, root, *box, 1.0f);
}

// Registration and SkinPart both build names here, which keeps them in step: "notes/bright" and
// "longNote" give "notes/bright/longNote".
std::string PartName(std::string_view skin, std::string_view part) {
    return fmt::format("{}/{}", skin, part);
}

void RegisterSkin(std::string_view skin, const SkinDescription& art) {
    using eng::Template;
    using eng::TemplateLibrary;
    TemplateLibrary::Register(Template(PartName(skin, "shortNote"),
                                       [art](eng::SceneObject& r) { BuildShortNote(art, r); }));
    TemplateLibrary::Register(Template(PartName(skin, "longNote"),
                                       [art](eng::SceneObject& r) { BuildLongNote(art, r); }));
    TemplateLibrary::Register(
        Template(PartName(skin, "tapArea"), [art](eng::SceneObject& r) { BuildTapArea(art, r); }));
    // The builder outlives this call, so it needs an owned string: `skin` may view the temporary
    // "notes/" + id made in RegisterNoteSkins.
    const std::string name(skin);
    TemplateLibrary::Register(Template(name,
                                       [art, name](eng::SceneObject& root) {
                                           auto* theme = root.AddComponent<NoteThemeData>();
                                           // Both lookups are dereferenced directly, so the two
                                           // note templates must already be registered under this
                                           // skin's name when the builder runs.
                                           theme->shortNote = *SkinPart(name, "shortNote");
                                           theme->longNote = *SkinPart(name, "longNote");
                                           // A child of the root, on the tap line: the stage loader
                                           // moves it out of the instance.
                                           eng::SceneObject* area =
                                               Child(root, "TapArea",
                                                     {0.0f, GameConfig::linePositionY, 0.0f});
                                           BuildTapArea(art, *area);
                                           theme->tapArea = area;
                                       },
                                       {eng::AssetRef::Of<eng::SpriteAtlas>(art.sheet)}));
}

}  // namespace

const eng::Template* SkinPart(std::string_view skin, std::string_view part) {
    return eng::TemplateLibrary::Find(PartName(skin, part));
}

void RegisterNoteSkins(const SkinDescriptions& descriptions) {
    for (const auto& [id, description] : descriptions)
        RegisterSkin("notes/" + id, description);
    // The default skin is a second registration of the "bright" description, which the loop has
    // also registered as "notes/bright". Without that description the other skins stay registered,
    // an error is logged and no default exists.
    const auto it = descriptions.find(kDefaultSkinId);
    if (it == descriptions.end()) {
        eng::Log::Error("{} :: no note-skin description notes/{}", kDefaultNoteSkin,
                        kDefaultSkinId);
        return;
    }
    RegisterSkin(kDefaultNoteSkin, it->second);
}

}  // namespace br::content
