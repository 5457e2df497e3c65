// Touches and judgement. Hot path: HandleTouch runs every frame while playing; it reuses the
// controller's candidate and collected lists, so it allocates nothing.
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "battle/box_base.hpp"
#include "battle/character.hpp"
#include "battle/game_controller.hpp"
#include "battle/game_ui.hpp"
#include "battle/health_bar.hpp"
#include "battle/map_data.hpp"
#include "battle/music_controller.hpp"
#include "battle/music_player.hpp"
#include "battle/text_score_bonus_effect.hpp"
#include "battle/touch_input.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween_manager.hpp"
#include "foundation/audio_manager2.hpp"
#include "foundation/game_config.hpp"
#include "foundation/random_util.hpp"
#include "platform/haptics/haptics_service.hpp"
#include "screens/image_animate.hpp"

namespace br {
namespace {

// Turns finger touches into note hits, holds, releases and wrong taps, and keeps the combo, miss,
// score and health results of them. Each frame HandleTouch asks getBoxTouched for the notes under
// each finger, passes them to the OnBox methods, and then compares the notes collected this frame
// with touchingBoxes, the notes held since the last one, to end those a finger has left. Hits are
// judged by a note's distance from the tap line, which also decides the combo and the bonus. The
// receptor methods at the end animate a lane and all move it through SlideReceptor.
constexpr float kReceptorDip = -0.18f;
// Time of one slide, so a full tap takes it twice: once down, once back.
constexpr float kReceptorTime = 0.1f;

// Muted by a wrong press and restored by TruePressButton; does nothing when the controller or its
// player is gone.
void SetVoiceVolume(const eng::Ref<MusicController>& music, float volume) {
    if (MusicController* m = music.Get())
        if (MusicPlayer* player = m->musicPlayer.Get()) player->SetVolume(true, volume);
}

}  // namespace

// Projects each lane's x at tap line height to the screen, indexed by lane. The result is a
// snapshot, so it has to be taken again after the camera, the lanes or the tap line move.
void GameController::UpdateLaneTapPositions() {
    const eng::Camera* camera = mainCamera.Get();
    if (!camera) return;
    std::array<eng::Vec2, 4> positions{};
    const float y = TapLineY();
    for (std::size_t i = 0; i < positions.size() && i < defaulBoxPos.size(); ++i)
        if (const eng::SceneObject* lane = defaulBoxPos[i].Get()) {
            const eng::Vec3 p = camera->WorldToScreen({lane->GetTransform().Position().x, y, 0});
            positions[i] = {p.x, p.y};
        }
    Touches().SetLaneTapPositions(positions);
}

void GameController::HandleTouch() {
    const eng::Camera* camera = mainCamera.Get();
    std::span<const eng::Touch> touches = Touches().Touches();
    if (touches.empty()) {
        touchingBoxes.clear();
        return;
    }
    collected_.clear();
    // Without a camera the raw touch position is used as the world position.
    for (const eng::Touch& touch : touches) {
        const eng::Vec3 position =
            camera ? camera->ScreenToWorld({touch.position.x, touch.position.y, 0})
                   : eng::Vec3(touch.position);
        switch (touch.phase) {
            case eng::TouchPhase::Began:
                // A new press takes one note only. The candidates come sorted from the lowest up,
                // so with two notes in reach the front one is the note due first.
                getBoxTouched(position, false, false, candidates_);
                if (!candidates_.empty()) {
                    OnBoxTouchBegin(*candidates_.front());
                    collected_.push_back(candidates_.front());
                }
                // collected_ holds the notes of every finger handled so far this frame, so an
                // empty press counts as wrong only if none of them has found a note.
                CheckWrongTap(position.x, position.y, collected_);
                break;
            case eng::TouchPhase::Moved:
            case eng::TouchPhase::Stationary:
                // A resting or moving finger can only continue long notes, so sliding across a
                // lane never hits a short one.
                getBoxTouched(position, true, true, candidates_);
                for (BoxBase* box : candidates_) {
                    OnBoxHold(*box);
                    collected_.push_back(box);
                }
                break;
            case eng::TouchPhase::Ended:
            case eng::TouchPhase::Canceled:
                // Released notes are not collected, and OnBoxTouchEnd also takes them out of
                // touchingBoxes, so the loop below doesn't end them a second time.
                getBoxTouched(position, false, true, candidates_);
                for (BoxBase* box : candidates_)
                    OnBoxTouchEnd(box);
                break;
        }
    }
    // A finger that slid off a held note ends it.
    for (const auto& held : touchingBoxes) {
        eng::SceneObject* object = held.Get();
        BoxBase* box = object ? object->GetComponent<BoxBase>() : nullptr;
        if (!box) continue;
        const bool stillHeld =
            std::any_of(collected_.begin(), collected_.end(),
                        [&](const BoxBase* c) { return c->boxID == box->boxID; });
        // Calls touchEnd directly, because OnBoxTouchEnd erases from touchingBoxes, the list this
        // loop is walking.
        if (!stillHeld) box->touchEnd();
    }
    // This frame's notes become the held list for the next frame. A long note under two fingers is
    // entered twice.
    touchingBoxes.clear();
    for (BoxBase* box : collected_)
        touchingBoxes.emplace_back(&box->Owner());
}

// Fills out with the touchable notes in the finger's lane, lowest first. With continuing set, long
// notes that are already touched stay eligible and the wider second search is skipped.
void GameController::getBoxTouched(eng::Vec3 position, bool longNotesOnly, bool continuing,
                                   std::vector<BoxBase*>& out) const {
    out.clear();
    // Only the finger's x matters: its height is replaced by the tap line's, so a lane can be
    // pressed at any height on the screen.
    const eng::Vec3 test{position.x, TapLineY(), 0.0f};
    auto collect = [&](const ObjectPool& pool, bool isLongPool, bool wide, bool cont) {
        for (const auto& ref : pool.UsedObjects()) {
            eng::SceneObject* object = ref.Get();
            BoxBase* box =
                object && object->ActiveInHierarchy() ? object->GetComponent<BoxBase>() : nullptr;
            if (!box) continue;
            const bool in = wide ? IsBoxInWideTouchArea(test, *box, isLongPool, cont)
                                 : IsBoxInTouchArea(test, *box, isLongPool, cont);
            if (in) out.push_back(box);
        }
    };
    if (!longNotesOnly) collect(boxSquarePool, false, false, continuing);
    collect(boxSquareLongPool, true, false, continuing);
    // Only a fresh press that found nothing exact gets the wider areas, so a near note can't
    // compete with one that is squarely hit.
    if (!continuing && out.empty()) {
        if (!longNotesOnly) collect(boxSquarePool, false, true, false);
        collect(boxSquareLongPool, true, true, false);
    }
    // Later notes are spawned higher, so ascending y is the order in which they are due. Local y
    // is enough since the notes share one container.
    std::sort(out.begin(), out.end(), [](const BoxBase* a, const BoxBase* b) {
        return a->GetTransform().LocalPosition().y < b->GetTransform().LocalPosition().y;
    });
}

// Accepts a note while the line lies between half a default box below its position and its full
// length above. With a default size of 2 and sizeY 5, a note at y fits a line from y - 1 to y + 5.
// The x test uses local positions, so it relies on the container having no sideways offset.
bool GameController::IsBoxInTouchArea(eng::Vec3 position, const BoxBase& box, bool isLongPool,
                                      bool continuing) const {
    const eng::Vec3 local = box.GetTransform().LocalPosition();
    const float y = box.GetTransform().Position().y;
    const float half = 0.5f * GameConfig::defaultBoxSize;
    return position.x >= local.x - BoxBase::SIZE_X && position.x <= local.x + BoxBase::SIZE_X &&
           y - half <= position.y && position.y <= y + std::max(half, box.sizeY) &&
           !box.isOpponent && ((isLongPool && continuing) || !box.isTouched);
}

bool GameController::IsBoxInWideTouchArea(eng::Vec3 position, const BoxBase& box, bool isLongPool,
                                          bool continuing) const {
    const eng::Vec3 local = box.GetTransform().LocalPosition();
    const float y = box.GetTransform().Position().y;
    const float halfWidth = BoxBase::SIZE_X + BoxBase::EXTRA_X;
    // The reach grows with the scroll speed, which keeps the window equal in time: at twice the
    // default speed it is twice as far, and the note crosses it in the same time.
    const float d = GameConfig::offsetBoxTouch * boxSpeed / GameConfig::defaultBoxSpeed;
    return position.x >= local.x - halfWidth && position.x <= local.x + halfWidth &&
           y - d <= position.y && position.y <= y + std::max(d, box.sizeY) && !box.isOpponent &&
           ((isLongPool && continuing) || !box.isTouched);
}

// The offset given to the note is signed: positive once the note has sunk below the line, negative
// while it is still above. Opponent notes skip the hit but still reach the listeners.
void GameController::OnBoxTouchBegin(BoxBase& box) {
    const float container = boxsContainer ? boxsContainer->GetTransform().LocalPosition().y : 0.0f;
    if (!box.isOpponent) box.touchedBox(TapLineY() - box.GetTransform().Position().y, container);
    if (onTouchBox.HasListeners()) onTouchBox.Invoke(&box);
}

void GameController::OnBoxHold(BoxBase& box) {
    // For a long note under way this offset is the part that has already gone past the line.
    if (box.canTouchLong) box.longTouchedBox(TapLineY() - box.GetTransform().Position().y);
}

void GameController::OnBoxTouchEnd(BoxBase* box) {
    if (!box) return;
    box->touchEnd();
    // Removes every entry of the note, including the duplicate left by a second finger.
    std::erase_if(touchingBoxes,
                  [&](const eng::Ref<eng::SceneObject>& r) { return r == &box->Owner(); });
}

// Unlike the note search, this needs the finger itself to be near the tap line, so touches
// elsewhere on the screen cost nothing.
void GameController::CheckWrongTap(float x, float y, const std::vector<BoxBase*>& collected) {
    if (!IsPressLine(y) || !collected.empty()) return;
    const int lane = GetLanePress(x);
    if (lane < 0 || lane >= kLaneCount) return;
    ++wrongTapCount;
    MissPressButton(lane);
}

// Picks the closest lane however far away it is; on a tie the lower index wins. The result is -1
// only when no lane object exists, which CheckWrongTap rejects.
int GameController::GetLanePress(float x) const {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < defaulBoxPos.size(); ++i) {
        const eng::SceneObject* lane = defaulBoxPos[i].Get();
        if (!lane) continue;
        const float d = std::fabs(lane->GetTransform().Position().x - x);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// Opponent notes also bring the voice back and restart the focus timer, but give no haptic.
void GameController::TruePressButton(bool isOpponent) {
    SetVoiceVolume(musicController, 1.0f);
    if (!isOpponent) plat::Haptics().Impact(plat::HapticImpact::Light);
    timeSinceFocus = 0.0f;
}

// The penalty for a press with no note: one unit of health and the combo. It leaves missCount
// alone, so wrong taps don't lower GetAccuracy.
void GameController::MissPressButton(int lane) {
    PlayTouchAnim(lane);
    if (MapData* stage = mapData.Get())
        if (Character* player = stage->myPlayer.Get()) player->MissNote(lane);
    plat::Haptics().Impact(plat::HapticImpact::Medium);
    SetVoiceVolume(musicController, 0.0f);
    if (!notDie)
        if (HealthBar* bar = healthBar.Get()) bar->Decrease(1.0f);
    // Both ends are included, so the sound number is 1, 2 or 3.
    const int sound = std::uniform_int_distribution<int>(1, 3)(RandomUtil::SharedRandom());
    if (AudioManager2* sounds = AudioManager2::Instance()) missSounds_.Play(*sounds, sound, 0.1f);
    combo = 0;
    // No note belongs to a wrong tap, so listeners have to accept null.
    onMissOrWrongTapBox.Invoke(nullptr);
}

// healthUnits scales only the health lost; the miss counts once whatever its value.
void GameController::MissNote(int healthUnits) {
    if (!notDie)
        if (HealthBar* bar = healthBar.Get()) bar->Decrease(static_cast<float>(healthUnits));
    ++missCount;
    if (gameUI) gameUI->UpdateScoreInfo();
    combo = 0;
    onMissOrWrongTapBox.Invoke(nullptr);
}

TouchState GameController::GetTouchState(const BoxBase& box) const {
    // The distance is absolute, so early and late hits are judged alike. It uses the note's
    // position at the time of the call, so judge before the note moves on.
    const float d = std::fabs(box.GetTransform().Position().y - TapLineY());
    if (d <= DISTANCE_PERFECT) return PERFECT;
    if (d <= DISTANCE_GOOD) return GOOD;
    if (d <= DISTANCE_COOL) return COOL;
    return BAD;
}

// Changes the counters as well as showing the popup, so it must run once per hit. Anything but
// PERFECT, GOOD included, breaks the combo. The first PERFECT shows no multiplier, the second
// shows " x2".
TouchState GameController::PlayBoxTouchedEffectText(const BoxBase& box) {
    const TouchState state = GetTouchState(box);
    ++touchStateCounts[static_cast<std::size_t>(state)];
    if (state == PERFECT) {
        ++combo;
        ++perfectCount;
    } else {
        combo = 0;
    }
    if (MapData* stage = mapData.Get())
        if (TextScoreBonusEffect* effect = stage->textScoreBonusEffect.Get())
            effect->PlayEffectByState(state,
                                      combo < 2 ? std::string() : " x" + std::to_string(combo));
    return state;
}

int GameController::GetScoreTouchedBonus(TouchState state) const {
    switch (state) {
        case PERFECT:
            // Reads the combo as it stands: for a first PERFECT that is 3 after
            // PlayBoxTouchedEffectText has counted it, and 2 before.
            return combo + 2;
        case GOOD:
            return 2;
        case COOL:
            return 1;
        case BAD:
            return 0;
    }
    return 0;
}

// Takes the new total, not an amount to add.
void GameController::updateScore(int total) {
    score = total;
    if (gameUI) gameUI->UpdateScoreInfo();
}

float GameController::GetAccuracy() const {
    if (playerBoxPassCount == 0) return 100.0f;
    // Cut, not rounded, to two decimals: 3 notes passed with 2 missed give 0.3333..., then 3333,
    // then 33.33.
    const double ratio = static_cast<double>(playerBoxPassCount - missCount) /
                         static_cast<double>(playerBoxPassCount);
    // Never below 0: misses of notes that have not passed yet cannot outnumber those passed.
    return static_cast<float>(std::max(0.0, std::trunc(ratio * 10000.0) / 100.0));
}

// Starts at 0 before any player note has passed, where GetAccuracy starts at 100. Two perfects out
// of three give 66.66.
float GameController::GetPerfectPercent() const {
    if (playerBoxPassCount == 0) return 0.0f;
    const double ratio =
        static_cast<double>(perfectCount) / static_cast<double>(playerBoxPassCount);
    return static_cast<float>(std::trunc(ratio * 10000.0) / 100.0);
}

int GameController::GetScoreBonusByGameSpeed() const {
    // A speed of 1.5 gives 5. Below 1 the bonus is negative and cut towards zero, so 0.75 gives
    // -2.
    return static_cast<int>((gameSpeed - 1.0f) * 10.0f);
}

int GameController::GetScoreBonusBySpeed() const {
    // Whole units above the default speed: 2.7 above gives 2, and slower speeds give 0.
    return static_cast<int>(std::floor(std::max(0.0f, boxSpeed - GameConfig::defaultBoxSpeed)));
}

void GameController::PlayTouchAnim(int lane) {
    const auto index = static_cast<std::size_t>(lane);
    if (lane < 0 || index >= listTouchEffect.size()) return;
    ImageAnimate* receptor = listTouchEffect[index].Get();
    if (!receptor) return;
    // A hold on this lane leaves the flag set, so a tap has to clear it or the animation would
    // repeat.
    receptor->isLoop = false;
    receptor->Play();
    SlideReceptor(lane, kReceptorDip, [this, lane] { SlideReceptor(lane, 0.0f, nullptr); });
}

// The receptor stays down, with nothing to bring it back, until StopLoopTouchAnime is called for
// the lane.
void GameController::StartLoopTouchAnim(int lane) {
    const auto index = static_cast<std::size_t>(lane);
    if (lane < 0 || index >= listTouchEffect.size()) return;
    ImageAnimate* receptor = listTouchEffect[index].Get();
    if (!receptor) return;
    receptor->isLoop = true;
    receptor->Play();
    SlideReceptor(lane, kReceptorDip, nullptr);
    plat::Haptics().StartContinuous(0.05f, 0.1f, 5.0f);
}

void GameController::StopLoopTouchAnime(int lane) {
    const auto index = static_cast<std::size_t>(lane);
    if (lane < 0 || index >= listTouchEffect.size()) return;
    ImageAnimate* receptor = listTouchEffect[index].Get();
    if (!receptor) return;
    receptor->Stop();
    SlideReceptor(lane, 0.0f, nullptr);
    plat::Haptics().StopContinuous();
}

// Callers must have checked the lane, as the index isn't tested here. The height is an absolute
// local y, not a step, so receptors rest at 0.
void GameController::SlideReceptor(int lane, float height, std::function<void()> then) {
    ImageAnimate* receptor = listTouchEffect[static_cast<std::size_t>(lane)].Get();
    if (!receptor) return;
    // A new press takes over from the slide still running on the receptor.
    eng::Tweens().Kill(&receptor->Owner());
    eng::TweenHandle slide = eng::Tweens().MoveAxis(receptor->GetTransform(), eng::Axis::Y, height,
                                                    kReceptorTime, eng::Space::Local);
    slide.SetId(this);
    if (then) slide.OnComplete(std::move(then));
}

}  // namespace br
