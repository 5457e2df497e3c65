// Sizing the note and hit effect pools before a song starts: every object the chart has alive at
// once is made then, so that spawning notes and showing hits in play instantiate nothing.
#include <algorithm>
#include <map>
#include <string>

#include "battle/box_base.hpp"
#include "battle/game_controller.hpp"
#include "battle/level_choices.hpp"
#include "battle/map_data.hpp"
#include "battle/music_controller.hpp"
#include "battle/note_mapping_data.hpp"
#include "battle/note_pool_size.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween_manager.hpp"

namespace br {
namespace {

// Frames round a note's life up: a spare or two covers a note made or left a frame early.
constexpr int kSpare = 2;
// A hit starts a few tweens (the judgement popup's grow and fade, the receptor's dip and return)
// and a note a routine; other play (the health bar, the camera, the stage) shares the headroom.
constexpr std::size_t kTweensPerHit = 4;
constexpr std::size_t kHeadroom = 32;

// Each maker puts its object in use in the pool; it is handed back free and inactive.
template <class Make>
void Fill(ObjectPool& pool, int count, Make make) {
    const auto wanted = static_cast<std::size_t>(count + kSpare);
    pool.Reserve(wanted);
    while (pool.Size() < wanted)
        pool.Release(make(), false);
}

}  // namespace

void GameController::PrepareNotePools() {
    MusicController* music = musicController.Get();
    const eng::SceneObject* bottom = bottom1Transform.Get();
    if (!music || !bottom) return;
    // The effect's life comes from its template: one is made to read it.
    if (touchEffectPool.Size() == 0) touchEffectPool.Release(MakeTouchEffect(), false);
    float effectSeconds = 0.0f;
    for (const auto& ref : touchEffectPool.FreeObjects())
        if (const eng::SceneObject* effect = ref.Get())
            if (const TouchEffect* touch = effect->GetComponent<TouchEffect>())
                effectSeconds = touch->time;
    NoteTravel travel;
    travel.speed = boxSpeed;
    travel.leadSeconds = timeMoving;
    travel.pastDistance = TapLineY() - bottom->GetTransform().LocalPosition().y;
    travel.effectSeconds = effectSeconds;
    travel.flipSides = IsSwapCharacter() != isDataSwap;
    const NotePoolSizes need = SizeNotePools(music->levelData(), travel);

    Fill(boxSquarePool, need.shortNotes, [&] { return MakeNote(boxSquarePrefab, boxSquarePool); });
    Fill(boxSquareLongPool, need.longNotes,
         [&] { return MakeNote(boxSquareLongPrefab, boxSquareLongPool); });
    Fill(touchEffectPool, need.hitEffects, [&] { return MakeTouchEffect(); });
    PrepareTaggedNotePools(travel);
    const auto notes = static_cast<std::size_t>(need.shortNotes + need.longNotes);
    const auto hits = static_cast<std::size_t>(need.hitEffects);
    eng::Tweens().Reserve(hits * kTweensPerHit + kHeadroom);
    GetWorld().Routines().Reserve(notes + kHeadroom);
    eng::Log::Info("Game :: pools of {} short notes, {} long notes and {} hit effects",
                   boxSquarePool.Size(), boxSquareLongPool.Size(), touchEffectPool.Size());
}

void GameController::PrepareTaggedNotePools(const NoteTravel& travel) {
    const MusicController* music = musicController.Get();
    const MapData* stage = mapData.Get();
    if (!music || !stage || !stage->noteMappingData) return;
    // A tagged note is drawn from its tag's pool, made from the template of the first note that
    // needs it, or from the plain pools when its tag has no template.
    std::map<std::string, const eng::Template*, std::less<>> templates;
    std::size_t longestTag = 0;
    std::string& tag = tagBuffer_;
    const auto poolOf = [&](const GroupData& group) -> std::string_view {
        const int noteId = ReadNoteTag(group, tag);
        longestTag = std::max(longestTag, tag.size());
        if (tag.empty()) return {};
        const eng::Template* prefab = stage->noteMappingData->GetNoteTemplate(noteId, tag);
        if (!prefab || !*prefab) return {};
        templates.try_emplace(tag, prefab);
        return tag;
    };
    for (const auto& [poolTag, count] : SizeTaggedPools(music->levelData(), travel, poolOf)) {
        auto it = specialBoxPoolHash.find(poolTag);
        if (it == specialBoxPoolHash.end())
            it = specialBoxPoolHash.emplace(poolTag, ObjectPool{}).first;
        ObjectPool& pool = it->second;
        const eng::Template& prefab = *templates.at(poolTag);
        Fill(pool, count, [&] { return MakeNote(prefab, pool); });
    }
    // A pooled note takes the tag of each note it shows.
    auto reserveTags = [&](ObjectPool& pool) {
        for (const auto& ref : pool.FreeObjects())
            if (eng::SceneObject* object = ref.Get())
                if (BoxBase* box = object->GetComponent<BoxBase>())
                    box->noteTag.reserve(longestTag);
    };
    reserveTags(boxSquarePool);
    reserveTags(boxSquareLongPool);
    for (auto& [poolTag, pool] : specialBoxPoolHash)
        reserveTags(pool);
}

}  // namespace br
