/*
 * Adds the effects of a description to a stage that already has its sprites and characters, and
 * lists the assets those effects load. Descriptions name objects by path and the battle's
 * components hold references, so most helpers here turn the one into the other, starting from the
 * stage's root. BuildStageEffects therefore has to run after the named objects exist, and it
 * switches sprites off only at its end. StageEffectsAssets repeats the conditions of the build,
 * and an effect that loads something new has to be added to both.
 */
#include "battle/content/stage_effects_templates.hpp"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "battle/all_mod_loader.hpp"
#include "battle/animation_clip_trigger.hpp"
#include "battle/animation_trigger.hpp"
#include "battle/collider_detector.hpp"
#include "battle/content/content_art.hpp"
#include "battle/content/letter_game_template.hpp"
#include "battle/content/video_template.hpp"
#include "battle/event_handler.hpp"
#include "battle/image_scale_tick.hpp"
#include "battle/logic_trigger.hpp"
#include "battle/map_data.hpp"
#include "battle/play_sound_trigger.hpp"
#include "battle/time_music_trigger.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/frame_sequence.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/video/video_player.hpp"
#include "screens/dialog_templates.hpp"
#include "screens/moving_loop.hpp"

namespace br::content {
namespace {

// The speakers of a stage's dialogue: the player ("bf"), the girlfriend ("gf") and the opponent
// by its character id, each with its character's icon.
std::vector<DialogPortrait> DialogueCast(const StageDescription& d) {
    // An opponent with the id "rival" speaks as "rival" with the icon "chars/icons/rival", while
    // the player and the girlfriend keep their fixed speaker names whatever their ids are.
    auto icon = [](const StageCharacter& c) { return "chars/icons/" + c.id; };
    return {{"bf", icon(d.player), true},
            {"gf", icon(d.girlfriend), false},
            {d.opponent.id, icon(d.opponent), false}};
}

// The object of the stage at the path below its root; the root for an empty path.
eng::SceneObject* StageObject(eng::SceneObject& root, const std::string& path) {
    if (path.empty()) return &root;
    // An unknown path gives null and a warning, and the stage is still built. ComponentsOf leaves
    // such an object out, while BindCalls keeps the call with a null target.
    eng::SceneObject* found = root.FindChild(path);
    if (!found) eng::Log::Warning("Stage effects :: {} has no object {}", root.Name(), path);
    return found;
}

// Keeps one entry for each call, in the order of the description, whether or not its object was
// found.
SceneEvent BindCalls(eng::SceneObject& root, const std::vector<StageCall>& calls) {
    SceneEvent event;
    for (const StageCall& call : calls)
        event.calls.push_back({StageObject(root, call.object), call.call, call.argument});
    return event;
}

// The result can be shorter than `paths`: three paths of which one is unknown give two references.
// An object that is found but has no T still takes an entry, with the null that GetComponent gave.
template <class T>
std::vector<eng::Ref<T>> ComponentsOf(eng::SceneObject& root,
                                      const std::vector<std::string>& paths) {
    std::vector<eng::Ref<T>> found;
    for (const std::string& path : paths)
        if (eng::SceneObject* object = StageObject(root, path))
            found.emplace_back(object->GetComponent<T>());
    return found;
}

// `holder` receives the new component, while the paths in the effect are looked up from `root`;
// the two differ for everything but an effect held by the root itself.
DoTrigger* AddEffect(eng::SceneObject& holder, eng::SceneObject& root, const StageEffect& e) {
    if (e.kind == "animator") {
        auto* t = holder.AddComponent<AnimationTrigger>();
        t->animators = ComponentsOf<eng::Animator>(root, e.objects);
        t->triggerName = e.trigger;
        return t;
    }
    if (e.kind == "clip") {
        auto* t = holder.AddComponent<AnimationClipTrigger>();
        t->animations = ComponentsOf<eng::FrameSequence>(root, e.objects);
        t->numAnimationRandom = e.random;
        return t;
    }
    if (e.kind == "sound") {
        auto* t = holder.AddComponent<PlaySoundTrigger>();
        // A clip that does not load is passed over, so the list has only loaded clips: three paths
        // with one missing give two.
        for (const std::string& clip : e.clips)
            if (auto loaded = eng::Resources::Load<eng::AudioClip>(clip))
                t->listAudioClip.push_back(std::move(loaded));
        return t;
    }
    // Reached for "calls", the one kind left, since ReadEffects reports any other as a problem.
    auto* t = holder.AddComponent<LogicTrigger>();
    t->OnTrigger = BindCalls(root, e.calls);
    return t;
}

// Puts every effect on the same holder as a component of its own, so two sounds give two
// PlaySoundTrigger components. The references keep the order of the description.
std::vector<eng::Ref<DoTrigger>> AddEffects(eng::SceneObject& holder, eng::SceneObject& root,
                                            const std::vector<StageEffect>& effects) {
    std::vector<eng::Ref<DoTrigger>> added;
    for (const StageEffect& e : effects)
        added.emplace_back(AddEffect(holder, root, e));
    return added;
}

// Shared by the stage's note events and those of the trigger chart; the default type was already
// settled when they were read, so nothing here tells the two apart.
std::vector<NoteEventItem> BindNoteEvents(eng::SceneObject& root,
                                          const std::vector<StageNoteEvent>& events) {
    std::vector<NoteEventItem> items;
    for (const StageNoteEvent& e : events) {
        NoteEventItem& item = items.emplace_back();
        item.eventType = e.type;
        item.onTrigger = BindCalls(root, e.calls);
        item.delayTime = e.delay;
        item.noteID = e.noteId;
        item.noteTag = e.noteTag;
        item.mustHitSection = e.mustHitSection;
        item.ignoreGenerateNote = e.ignoreGenerateNote;
    }
    return items;
}

// The sprite is found again by its name, so names have to be unique among the root's children for
// the effects to land on the right one. A name that is not found is skipped.
void BuildSpriteEffects(eng::SceneObject& root, MapData& data, const StageSprite& s) {
    const StageSpriteEffects& e = s.effects;
    eng::SceneObject* object = root.FindChild(s.name);
    if (!object) return;
    if (e.beat) {
        auto* pulse = object->AddComponent<ImageScaleTick>();
        // `beatScale` is a factor, but the pulse takes a final scale: a sprite at 2 with a factor
        // of 1.5 pulses to 3. The base is never negative in x, as PlaceSprite mirrors by flipping
        // the frame.
        const eng::Vec3 base = object->GetTransform().LocalScale();
        pulse->scale = {base.x * e.beatScale.x, base.y * e.beatScale.y};
        pulse->time = e.beatTime;
        data.listTick.emplace_back(object);
    }
    if (e.swing) {
        auto* swing = object->AddComponent<MovingLoop>();
        swing->range = e.swingRange;
        swing->speed = e.swingSpeed;
    }
    if (e.collider) {
        auto* box = object->AddComponent<eng::BoxCollider2D>();
        box->size = e.colliderSize;
        // A box 3 high gets an offset of 1.5 and so reaches from the sprite's foot up to 3, not
        // from -1.5 to 1.5.
        box->offset = {0.0f, e.colliderSize.y * 0.5f};  // sprites stand on their bottom centre
        box->isTrigger = true;
        auto* detector = object->AddComponent<ColliderDetector>();
        detector->myID = e.colliderId;
        detector->otherIDs = e.reactsTo;
        // The sprite holds its own contact effects, but their paths still start at the root, so a
        // contact can act on any other object of the stage.
        detector->triggers = AddEffects(*object, root, e.onContact);
    }
}

// The objects of a list of stage animations, hidden until the battle plays them.
void BuildAnimations(eng::SceneObject& root, const StageDescription& d,
                     const std::vector<StageStartAnimation>& animations, std::string_view prefix,
                     std::vector<eng::Ref<eng::SceneObject>>& out) {
    // The index is the place in the whole list, not among its kind: a dialogue followed by a video
    // gives "intro dialogue 0" and "intro video 1". `out` keeps the same order.
    for (std::size_t i = 0; i < animations.size(); ++i) {
        const StageStartAnimation& a = animations[i];
        eng::SceneObject* object = nullptr;
        if (a.kind == "video") {
            // The last argument is false whatever the description's `loop` says, as a video that
            // starts again at its end would never be over.
            object = BuildVideoObject(root, fmt::format("{} video {}", prefix, i), a.video, false);
        } else {
            object = root.GetWorld().CreateObject(fmt::format("{} dialogue {}", prefix, i), &root);
            BuildDialogBox(*object, DialogueCast(d), PortraitMatch::BySpeaker);
        }
        object->SetActive(false);
        out.emplace_back(object);
    }
}

void AddSounds(const std::vector<StageEffect>& effects, std::vector<eng::AssetRef>& assets) {
    for (const StageEffect& e : effects)
        if (e.kind == "sound")
            for (const std::string& clip : e.clips)
                assets.push_back(eng::AssetRef::Of<eng::AudioClip>(clip));
}

// Takes everything that is not a video for dialogue, the same split as in BuildAnimations; the two
// have to stay alike.
bool HasDialogue(const std::vector<StageStartAnimation>& animations) {
    return std::any_of(animations.begin(), animations.end(),
                       [](const StageStartAnimation& a) { return a.kind != "video"; });
}

}  // namespace

std::vector<eng::AssetRef> StageEffectsAssets(const StageDescription& d) {
    std::vector<eng::AssetRef> assets;
    // Comes first because it assigns the whole vector and would wipe out anything added before.
    // Both lists share one cast, so its art is listed once.
    if (HasDialogue(d.startAnimations) || HasDialogue(d.endAnimations))
        assets = DialogBoxAssets(DialogueCast(d));
    // Contact effects are built only together with a collider, so without one their sounds are not
    // needed.
    for (const auto* sprites : {&d.layers, &d.objects})
        for (const StageSprite& s : *sprites)
            if (s.effects.collider) AddSounds(s.effects.onContact, assets);
    for (const StageTimedTrigger& t : d.effects.triggers)
        AddSounds(t.effects, assets);
    if (!d.effects.triggerChart.empty())
        assets.push_back(eng::AssetRef::Of<eng::TextAsset>(d.effects.triggerChart));
    if (d.effects.hasVideo)
        assets.push_back(eng::AssetRef::Of<eng::VideoFile>(d.effects.video.file));
    for (const auto* animations : {&d.startAnimations, &d.endAnimations})
        for (const StageStartAnimation& a : *animations)
            if (a.kind == "video")
                assets.push_back(eng::AssetRef::Of<eng::VideoFile>(a.video.file));
    return assets;
}

// Expects the layers, objects and characters to be children of `root` already. `data` receives the
// parts the battle reaches directly: the pulsing sprites, the medley loader, the backdrop video
// and the start and end animations.
void BuildStageEffects(eng::SceneObject& root, MapData& data, const StageDescription& d) {
    const StageEffects& e = d.effects;
    for (const auto* sprites : {&d.layers, &d.objects})
        for (const StageSprite& s : *sprites)
            BuildSpriteEffects(root, data, s);

    // Each trigger gets a child of its own, "trigger 0", "trigger 1" and so on, which holds both
    // the moment and the effects it sets off.
    for (std::size_t i = 0; i < e.triggers.size(); ++i) {
        const StageTimedTrigger& t = e.triggers[i];
        eng::SceneObject* holder = Child(root, fmt::format("trigger {}", i));
        auto* moment = holder->AddComponent<TimeMusicTrigger>();
        moment->timeTrigger = t.time;
        moment->numTriggerRandom = t.random;
        moment->listTrigger = AddEffects(*holder, root, t.effects);
    }
    if (!e.noteEvents.empty()) {
        auto* events = Child(root, "note events")->AddComponent<EventHandler>();
        events->noteEvents = BindNoteEvents(root, e.noteEvents);
    }
    if (!e.triggerChart.empty()) {
        auto* chart = Child(root, "trigger chart")->AddComponent<DataEventHandler>();
        // The text is copied into a string that the handler shares in owning, so it does not
        // depend on the loaded asset. If the load fails, the events below are still bound.
        if (auto text = eng::Resources::Load<eng::TextAsset>(e.triggerChart))
            chart->asset = std::make_shared<const std::string>(text->text);
        chart->listNoteEvents = BindNoteEvents(root, e.chartEvents);
        // The chart's events join the note events at stage load; they need a handler to join.
        if (e.noteEvents.empty()) Child(root, "note events")->AddComponent<EventHandler>();
    }
    if (!e.medley.empty()) {
        // The loader sits on the root itself, not on a child as the triggers and handlers do.
        auto* medley = root.AddComponent<AllModLoader>();
        medley->mapPoolSize = e.medleyPoolSize;
        for (const StageMedleyRow& row : e.medley)
            medley->listMapId.push_back({row.time, row.map, {}});
        data.allModLoader = medley;
    }
    if (e.letterGame.present) {
        const StageLetterGame& g = e.letterGame;
        // The five events have the same type and are matched by position alone: complete, out of
        // time, wrong, true, close. Swapping two would still compile.
        BuildLetterGame(
            root, g,
            {BindCalls(root, g.onComplete), BindCalls(root, g.onOutOfTime),
             BindCalls(root, g.onWrong), BindCalls(root, g.onTrue), BindCalls(root, g.onClose)});
    }
    if (e.hasVideo) data.videoPlayer = BuildVideoObject(root, "video", e.video, e.video.loop);
    BuildAnimations(root, d, d.startAnimations, "intro", data.listStartAnimation);
    BuildAnimations(root, d, d.endAnimations, "outro", data.listEndAnimation);
    // A pass of its own after everything is bound, so that the steps above meet every sprite
    // before any is switched off.
    for (const auto* sprites : {&d.layers, &d.objects})
        for (const StageSprite& s : *sprites)
            if (!s.effects.active)
                if (eng::SceneObject* object = root.FindChild(s.name)) object->SetActive(false);
}

}  // namespace br::content
