/*
 * Follows the singing side by sliding the background, and the stage with it, rather than moving a
 * camera, and ties the stage to the music's beat. OnBoxReachLine picks a side as a note reaches
 * the line and calls FocusCharacter, which works out a target and hands it to SlideBackground. The
 * focus lock replaces that choice with a centred view. AddTick and RemoveTick form a pair that
 * reads the same stage fields.
 */
#include <cmath>

#include "battle/box_base.hpp"
#include "battle/character.hpp"
#include "battle/game_controller.hpp"
#include "battle/map_data.hpp"
#include "battle/music_controller.hpp"
#include "battle/song_player.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "foundation/game_config.hpp"

namespace br {
namespace {

constexpr float kFocusSlideTime = 0.5f;

}  // namespace

void GameController::FocusCharacter(Character* character) {
    focusedCharacter = character;
    timeSinceFocus = 0.0f;
    // Two slides at once would both write the background's position, so the running one stops
    // first and the new one starts from wherever it left the background.
    if (focusRoutine_.IsRunning()) StopRoutine(focusRoutine_);
    eng::SceneObject* bg = background.Get();
    if (!bg) return;
    const eng::Vec3 current = bg->GetTransform().Position();
    if (!character || isFocusLocked) {
        focusRoutine_ = StartRoutine(SlideBackground({0.0f, current.y, current.z}));
        return;
    }
    const MapData* stage = mapData.Get();
    const Character* my = stage ? stage->myPlayer.Get() : nullptr;
    const Character* op = stage ? stage->opPlayer.Get() : nullptr;
    // The singer on the right is framed by the left edge and the one on the left by the right
    // edge, so the view leans towards the gap between them. With one side missing, or a character
    // that is neither main singer, the right edge is used.
    const bool standsRight =
        (character == my && op && my->GetCenterPosition().x > op->GetCenterPosition().x) ||
        (character == op && my && op->GetCenterPosition().x > my->GetCenterPosition().x);
    float focusX = standsRight ? character->GetLeftPosition().x : character->GetRightPosition().x;
    float focusY = 0.0f;
    if (const eng::Transform* focus = character->GetFocusTransform()) {
        focusX = focus->Position().x;
        focusY = focus->Position().y;
    }
    // Subtracting the focus point brings it to x 0: with the background at 1 and the focus at 3,
    // the target is -2 and the focus lands on 0. Without a focus transform the height goes to 0.
    focusRoutine_ = StartRoutine(
        SlideBackground({current.x - focusX, focusY == 0.0f ? 0.0f : current.y - focusY, 0.0f}));
}

eng::Routine GameController::SlideBackground(eng::Vec3 target) {
    focusTarget_ = target;
    eng::Ref<eng::SceneObject> bg = background;
    if (!bg) co_return;
    const eng::Vec3 from = bg->GetTransform().Position();
    float elapsed = 0.0f;
    while (elapsed < kFocusSlideTime) {
        co_await eng::NextFrame{};
        if (!bg) co_return;
        elapsed += static_cast<float>(GetWorld().GetTime().deltaTime);
        const float t = std::min(1.0f, elapsed / kFocusSlideTime);
        // Eases out: at half the time t is 0.5 and the slide has covered 0.5 * 1.5 = 0.75 of the
        // way. The clamp on t makes it end exactly on the target.
        bg->GetTransform().SetPosition(eng::Vec3::Lerp(from, target, t * (2.0f - t)));
    }
}

void GameController::LockFocusCharacter() {
    isFocusLocked = true;
    FocusCharacter(nullptr);
}

// Starts no slide, so the view stays centred until the next FocusCharacter call.
void GameController::UnlockFocusCharacter() {
    isFocusLocked = false;
}

void GameController::OnBoxReachLine(BoxBase& box) {
    if (box.isTriggerPerfect) return;
    BoxBase* previous = box.previousBox.Get();
    // The volume drops to 0 when this note and the one before it are both untouched; a single miss
    // does not mute.
    if (!box.isTouched && previous && !previous->isTouched)
        if (MusicController* music = musicController.Get())
            if (SongPlayer* player = music->musicPlayer.Get()) player->SetVolume(true, 0.0f);

    MapData* stage = mapData.Get();
    auto focusSide = [&](bool opponent) {
        if (stage) FocusCharacter(opponent ? stage->opPlayer.Get() : stage->myPlayer.Get());
    };
    const float now = static_cast<float>(GetWorld().GetTime().timeSinceLevelLoad);
    const bool sinceLastChange = now - lastFocusChangeTime > GameConfig::minTimeChangeFocus;
    BoxBase* next = box.nextBox.Get();
    // The first note sets the focus without waiting for the minimum time, and takes the side of
    // the second note if there is one.
    if (!previous) {
        const BoxBase& target = next ? *next : box;
        isFocusOpponent = target.isOpponent;
        focusSide(isFocusOpponent);
        lastFocusChangeTime = now;
    } else if (next && next->isOpponent != box.isOpponent && sinceLastChange &&
               next->GetTransform().LocalPosition().y - box.GetTransform().LocalPosition().y >
                   GameConfig::minDistanceChangeFocus) {
        // Turns to the next singer early, since the gap between the two notes is large enough to
        // slide in.
        isFocusOpponent = next->isOpponent;
        focusSide(isFocusOpponent);
        lastFocusChangeTime = now;
    } else if (isFocusOpponent != box.isOpponent && sinceLastChange) {
        focusSide(box.isOpponent);
        lastFocusChangeTime = now;
        isFocusOpponent = box.isOpponent;
    }
    box.isTriggerPerfect = true;
}

void GameController::AddTick(MapData& stage) {
    MusicController* music = musicController.Get();
    if (!music) return;
    auto addIdle = [&](const eng::Ref<Character>& ref) {
        if (Character* c = ref.Get())
            music->onBPMTick.Add(c, [r = eng::Ref<Character>(c)](int bpm) {
                if (Character* live = r.Get()) live->Idle(bpm);
            });
    };
    addIdle(stage.myPlayer);
    addIdle(stage.opPlayer);
    for (const auto& c : stage.myPlayers)
        if (c != stage.myPlayer) addIdle(c);
    for (const auto& c : stage.opPlayers)
        if (c != stage.opPlayer) addIdle(c);
    music->AddTickObject(&stage.Owner());
    for (const auto& o : stage.listTick)
        if (o) music->AddTickObject(o.Get());
    if (stage.girlFriendPlayer && stage.girlFriendPlayer != stage.opPlayer)
        addIdle(stage.girlFriendPlayer);
}

// Listeners are found again through the stage's current characters, so this has to run before
// those fields are changed.
void GameController::RemoveTick(MapData& stage) {
    MusicController* music = musicController.Get();
    if (!music) return;
    auto removeIdle = [&](const eng::Ref<Character>& ref) {
        if (Character* c = ref.Get()) music->onBPMTick.Remove(c);
    };
    removeIdle(stage.myPlayer);
    removeIdle(stage.opPlayer);
    for (const auto& c : stage.myPlayers)
        removeIdle(c);
    for (const auto& c : stage.opPlayers)
        removeIdle(c);
    removeIdle(stage.girlFriendPlayer);
    music->RemoveTickObject(&stage.Owner());
    for (const auto& o : stage.listTick)
        if (o) music->RemoveTickObject(o.Get());
}

}  // namespace br
