// Sizing the note and hit effect pools before a song starts: every object the chart has alive at
// once is made then, so that spawning notes and showing hits in play instantiate nothing.
#include "battle/box_base.hpp"
#include "battle/game_controller.hpp"
#include "battle/level_choices.hpp"
#include "battle/music_controller.hpp"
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

    // Each maker puts its object in use in the pool; it is handed back free and inactive.
    auto fill = [](ObjectPool& pool, int count, auto make) {
        const auto wanted = static_cast<std::size_t>(count + kSpare);
        pool.Reserve(wanted);
        while (pool.Size() < wanted)
            pool.Release(make(), false);
    };
    fill(boxSquarePool, need.shortNotes, [&] { return MakeNote(boxSquarePrefab, boxSquarePool); });
    fill(boxSquareLongPool, need.longNotes,
         [&] { return MakeNote(boxSquareLongPrefab, boxSquareLongPool); });
    fill(touchEffectPool, need.hitEffects, [&] { return MakeTouchEffect(); });
    const auto notes = static_cast<std::size_t>(need.shortNotes + need.longNotes);
    const auto hits = static_cast<std::size_t>(need.hitEffects);
    eng::Tweens().Reserve(hits * kTweensPerHit + kHeadroom);
    GetWorld().Routines().Reserve(notes + kHeadroom);
    eng::Log::Info("Game :: pools of {} short notes, {} long notes and {} hit effects",
                   boxSquarePool.Size(), boxSquareLongPool.Size(), touchEffectPool.Size());
}

}  // namespace br
