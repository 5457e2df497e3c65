// Note spawning and movement. Hot path: GenerateNotes runs every frame while playing and
// allocates nothing once the pools hold enough notes (objects are reused through them; the tag
// text of a row is copied into a buffer the controller keeps).
#include <algorithm>
#include <cmath>

#include "battle/box_base.hpp"
#include "battle/event_handler.hpp"
#include "battle/game_controller.hpp"
#include "battle/level_choices.hpp"
#include "battle/map_data.hpp"
#include "battle/music_controller.hpp"
#include "battle/note_mapping_data.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "foundation/game_config.hpp"
#include "screens/setting_controller.hpp"

namespace br {
namespace {

// The "note_tag" text with its double quotes removed, into a reused buffer.
void StripQuotes(std::string_view text, std::string& out) {
    // Emptied before text is read, so text must not be a view into out.
    out.clear();
    for (char c : text)
        if (c != '"') out.push_back(c);
}

}  // namespace

// Spawns at most one row per call and stops once boxCount reaches the chart's note count. Each
// group of the row becomes one note.
void GameController::GenerateNotes() {
    MusicController* music = musicController.Get();
    if (!music) return;
    if (boxCount >= music->levelData().numNote || !music->CanGenerateNextNote()) return;
    RowData* row = music->getNextNotes(false, generateTime);
    if (!row) return;
    const bool isSwap = IsSwapCharacter();
    const bool displayOpNote = SettingController::isDisplayOpNote();
    std::string& tag = tagBuffer_;
    int indexInRow = 0;
    for (GroupData& group : *row) {
        const float startTime = group.startTime;
        const float length = group.length;
        const bool mustHit = group.mustHitSection;
        StripQuotes(group.noteTag, tag);
        // A tap has no length and gets the default size; a held note is as tall as the distance
        // scrolled during it, so 0.5 at speed 10 gives 5.
        const float size = std::max(length * boxSpeed, GameConfig::defaultBoxSize);
        eng::Log::Info(">>>> gen note with tag :: {}", tag);
        // Rewrites tag in place too, so the event and the spawn below both use the mapped tag.
        int noteId = MapNoteTag(group.noteId, tag);
        if (EventHandler* events = EventHandler::ins.Get()) {
            // Sent before the id is corrected below, so handlers can receive a negative one.
            events->HandleEvent(NoteEventType::GENERATE_NOTE, {noteId, tag, mustHit});
        }
        if (noteId > 3 && mustHit) eng::Log::Error("Anim index error {}", noteId);
        if (noteId < 0) {
            eng::Log::Warning("Anim index error {}", noteId);
            noteId = 0;
        }
        // group refers to the row itself, so this changes the chart's data and not a copy.
        if (!group.notes.empty()) group.notes.front().startTime = startTime;
        // Each swap flips the side and two cancel out: a mustHit note with only isSwap set goes to
        // the opponent, with both set back to the player. PrepareNotePools sizes the pools by the
        // same rule, so change them together.
        const bool isPlayer = (mustHit != isSwap) != isDataSwap;
        bool show = true;
        if (isPlayer) {
            lastPlayerNoteEndTime = startTime + length;
        } else {
            // Opponent notes stay hidden too soon after the player's last note: with a minimum of
            // 1 and a player note ending at 10, one starting at 10.5 isn't shown. It is spawned
            // all the same and counts towards the total.
            show = startTime - lastPlayerNoteEndTime > GameConfig::minTimeShowOpponentNote &&
                   displayOpNote &&
                   (songID != "tutorial" || GameConfig::isOpponentNoteInTutorial == 1);
        }
        SpawnNote(startTime, group.num, length, group.speed, size, isPlayer, noteId, indexInRow,
                  show, tag);
        ++indexInRow;
    }
}

void GameController::SpawnNote(float startTime, int num, float length, float speed, float size,
                               bool isPlayer, int noteId, int indexInRow, bool show,
                               std::string_view tag) {
    eng::SceneObject* object = GetNoteObject(num, size, noteId, tag);
    BoxBase* box = object ? object->GetComponent<BoxBase>() : nullptr;
    if (!box) {
        eng::Log::Error("Game :: a note template has no note");
        return;
    }
    MusicController* music = musicController.Get();
    // Only the length given to the note is replaced for taps; size was worked out from the real
    // one.
    const float noteLength =
        length == 0.0f && music ? static_cast<float>(music->levelData().minLength) : length;
    const float noteDelay = SettingController::timeNoteDelay();
    eng::SceneObject* lane0 = defaulBoxPos.empty() ? nullptr : defaulBoxPos.front().Get();
    // Height is speed times the time left, measured from the first lane so that all lanes line up.
    // The delay setting is in milliseconds: 200 at boxSpeed 10 raises the note by 2.
    float y = boxSpeed * (playTime - generateTime + GameConfig::delayTimePlayMusic +
                          GameConfig::delayTimeDefault + noteDelay / 1000.0f + startTime) +
              (lane0 ? lane0->GetTransform().LocalPosition().y : 0.0f);
    eng::Vec3 lanePosition;
    const int lane = GetLanePosition(noteId, lanePosition);
    float x = lanePosition.x;
    float z = lanePosition.z;
    if (boxCount != 0) {
        z = mapData && mapData->videoPlayer ? -2.0f : 0.0f;
        // The rest of a row copies the height of its first note, so the row stays level even if
        // start times differ.
        if (indexInRow > 0 && lastRowBoxTransform)
            y = lastRowBoxTransform->GetTransform().LocalPosition().y;
    }
    // Counted before use, so notes are numbered from 1 and the last one's number equals numNote.
    ++boxCount;
    box->initBox(boxCount, num, speed, noteLength, {x, y, z}, lane, noteId, !isPlayer, show, tag);
    box->setScaleBox(size, num);
    box->isLastBox = music && boxCount == music->levelData().numNote;
    if (indexInRow == 0) lastRowBoxTransform = object;
    // A note taken from the pool starts with no neighbours of its own.
    box->previousBox = nullptr;
    box->nextBox = nullptr;
    // The pool may hand back the very object that was spawned last; linking it would make the note
    // its own neighbour.
    if (BoxBase* last = lastBox.Get(); last && last != box) {
        box->previousBox = last;
        last->nextBox = box;
    }
    lastBox = box;
}

// tag is both input and output: a mapping replaces it and supplies the id returned, and with no
// mapping both stay as they were. Quotes must already be stripped for the lookup.
int GameController::MapNoteTag(int noteId, std::string& tag) const {
    const MapData* stage = mapData.Get();
    if (stage && stage->noteMappingData)
        if (const NoteMappingItem* item = stage->noteMappingData->GetMappingItem(noteId, tag)) {
            tag = item->mappingTag;
            return item->mappingId;
        }
    return noteId;
}

// Does the same two steps as GenerateNotes, so that the tagged pools are filled under the names
// that spawning later looks up.
int GameController::ReadNoteTag(const GroupData& group, std::string& tag) const {
    StripQuotes(group.noteTag, tag);
    return MapNoteTag(group.noteId, tag);
}

eng::SceneObject* GameController::GetNoteObject(int num, float size, int noteId,
                                                std::string_view tag) {
    // The tagged path may call back here with an empty tag, which can't take this branch again, so
    // the recursion ends after one step.
    if (!tag.empty()) return GetTaggedNoteObject(num, size, noteId, tag);
    const bool isLong = BoxBase::IsLongNote(num, size);
    ObjectPool& pool = isLong ? boxSquareLongPool : boxSquarePool;
    if (eng::SceneObject* free = pool.Get()) return free;
    eng::Log::Info("Game :: the {} note pool grows in play", isLong ? "long" : "short");
    return MakeNote(isLong ? boxSquareLongPrefab : boxSquarePrefab, pool);
}

eng::SceneObject* GameController::GetTaggedNoteObject(int num, float size, int noteId,
                                                      std::string_view tag) {
    auto it = specialBoxPoolHash.find(tag);
    // A tag seen for the first time gets an empty pool, even if it turns out to have no template.
    if (it == specialBoxPoolHash.end()) it = specialBoxPoolHash.emplace(tag, ObjectPool{}).first;
    ObjectPool& pool = it->second;
    // Pools are keyed by tag alone, so a free note is reused whatever its noteId; the id only
    // matters when a new one is made.
    if (eng::SceneObject* free = pool.Get()) return free;
    const MapData* stage = mapData.Get();
    const eng::Template* prefab = stage && stage->noteMappingData
                                      ? stage->noteMappingData->GetNoteTemplate(noteId, tag)
                                      : nullptr;
    // A tag without a template falls back to the plain short or long pool.
    if (!prefab || !*prefab) return GetNoteObject(num, size, noteId, {});
    return MakeNote(*prefab, pool);
}

// The new note is already marked as used. Spawning wants that, while code that stocks a pool has
// to release it afterwards. setInfo runs here only, not on each reuse.
eng::SceneObject* GameController::MakeNote(const eng::Template& prefab, ObjectPool& pool) {
    eng::SceneObject* object = GetWorld().Instantiate(prefab, boxsContainer.Get());
    pool.AddUsed(object);
    if (BoxBase* box = object->GetComponent<BoxBase>()) box->setInfo(*this, pool);
    return object;
}

int GameController::GetLanePosition(int noteId, eng::Vec3& position) const {
    // Ids beyond the lanes wrap round, and the clamp catches the negative remainders: with four
    // lanes 6 gives lane 2 and -1 gives lane 0. A lane with no object still returns its number,
    // with a zero position.
    const int lane = std::clamp(noteId % kLaneCount, 0, kLaneCount - 1);
    const auto index = static_cast<std::size_t>(lane);
    const eng::SceneObject* t = index < defaulBoxPos.size() ? defaulBoxPos[index].Get() : nullptr;
    position = t ? t->GetTransform().LocalPosition() : eng::Vec3{};
    return lane;
}

// Releasing keeps the objects for another run of the song; destroying empties the pools, which
// then have to be filled again.
void GameController::ResetBoxes(bool destroy) {
    auto each = [&](ObjectPool& pool) {
        if (destroy)
            pool.DestroyAll();
        else
            pool.ReleaseAll();
    };
    each(boxSquarePool);
    each(boxSquareLongPool);
    each(boxNumPool);
    for (auto& [tag, pool] : specialBoxPoolHash)
        each(pool);
    currentTimeMusic = 0.0f;
    playTime = 0.0f;
    boxInScreenCount = 0;
    boxPassCount = 0;
    boxCount = 0;
    // Spawn heights are local to the container and assume a playTime that has just gone back to 0,
    // so the container returns to its origin with it.
    if (eng::SceneObject* container = boxsContainer.Get())
        container->GetTransform().SetLocalPosition({0, 0, 0});
    // Otherwise the next HandleTouch could call touchEnd on notes already back in their pools.
    touchingBoxes.clear();
}

void GameController::countBoxPass(bool isPlayer) {
    ++boxPassCount;
    // This count is the divisor for GetAccuracy and GetPerfectPercent, so opponent notes must stay
    // out of it.
    if (isPlayer) ++playerBoxPassCount;
}

// The one height that hits, judgement and wrong taps are measured from, in world space, with a
// configured value when there is no tap area.
float GameController::TapLineY() const {
    const eng::SceneObject* area = tTapArea.Get();
    return area ? area->GetTransform().Position().y : GameConfig::linePositionY;
}

bool GameController::isTriggerEnterTop(const BoxBase& box) const {
    const eng::SceneObject* top = topTransform.Get();
    // Compares the marker's local y with the note's world y, so the marker's parent must add no
    // vertical offset. The bottom checks below depend on the same thing.
    return top && top->GetTransform().LocalPosition().y >= box.GetTransform().Position().y;
}

bool GameController::isTriggerEnterBottom1(const BoxBase& box) const {
    const eng::SceneObject* bottom = bottom1Transform.Get();
    return bottom && bottom->GetTransform().LocalPosition().y >= box.GetTransform().Position().y;
}

// True once the whole length is below the marker: with the marker at -6 and sizeY 3, the note
// enters at -6 and has left at -9.
bool GameController::isTriggerExitBottom1(const BoxBase& box) const {
    const eng::SceneObject* bottom = bottom1Transform.Get();
    return bottom &&
           box.sizeY <= bottom->GetTransform().LocalPosition().y - box.GetTransform().Position().y;
}

// Not a plain test: it runs OnBoxReachLine on every call that succeeds and remembers nothing, so
// the caller has to stop asking after the first true.
bool GameController::isTriggerPerfect(BoxBase& box) {
    if (!tTapArea || TapLineY() < box.GetTransform().Position().y) return false;
    OnBoxReachLine(box);
    return true;
}

bool GameController::IsBoxTouchLine(const BoxBase& box) const {
    // This window is a fixed distance, unlike the wide touch area, which grows with boxSpeed.
    return std::fabs(box.GetTransform().Position().y - TapLineY()) <= GameConfig::offsetBoxTouch;
}

bool GameController::IsBoxOverLine(const BoxBase& box, float distance) const {
    return box.GetTransform().Position().y <= TapLineY() - distance;
}

bool GameController::IsPressLine(float height) const {
    return std::fabs(height - TapLineY()) <= GameConfig::offsetBoxTouch;
}

// The position is local to the controller's own object, the parent that MakeTouchEffect gives each
// effect.
void GameController::addTouchEffect(eng::Vec3 position, int lane) {
    eng::SceneObject* effect = touchEffectPool.Get();
    if (!effect) {
        eng::Log::Info("Game :: the hit effect pool grows in play");
        effect = MakeTouchEffect();
    }
    effect->GetTransform().SetLocalPosition(position);
    if (TouchEffect* touch = effect->GetComponent<TouchEffect>()) {
        touch->Play(lane);
        // Hands the effect back to the pool later, which lets the next hit reuse it instead of
        // making another.
        touch->ReleaseLater(touchEffectPool);
    }
}

eng::SceneObject* GameController::MakeTouchEffect() {
    const MapData* stage = mapData.Get();
    // The stage's own effect takes precedence over the controller's default.
    const eng::Template& prefab = stage && stage->tapEffect ? stage->tapEffect : touchEffectPrefab;
    eng::SceneObject* effect = GetWorld().Instantiate(prefab, &Owner());
    touchEffectPool.AddUsed(effect);
    return effect;
}

}  // namespace br
