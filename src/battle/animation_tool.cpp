/*
 * Turns a named animation event with one text argument into a call on the battle. HandleMessage
 * matches the name, turns the text into a number, a loaded resource or a child name, and calls the
 * handler. The handlers look up the battle, its stage and its characters anew on each call, so
 * nothing is cached between events and a missing link ends most calls quietly. "My" and "Opponent"
 * are meant from the player's view; the host's swap flag decides which stage slot each one is.
 */
#include "battle/animation_tool.hpp"

#include <charconv>
#include <optional>

#include "battle/battle_host.hpp"
#include "battle/character.hpp"
#include "battle/game_controller.hpp"
#include "battle/health_bar.hpp"
#include "battle/map_data.hpp"
#include "battle/player_health2.hpp"
#include "battle/text_game_controller.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "foundation/audio_manager2.hpp"
#include "foundation/game_static.hpp"

namespace br {
namespace {

// Gives a number only when the whole text is one that fits an int: "12" gives 12 and "-3" gives
// -3, while an empty text, "12a", "+5", " 5" and a number out of range give nothing.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use and still reports success, so the
    // check of the end pointer is what refuses "12a".
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

template <class T>
std::shared_ptr<const T> LoadOptional(std::string_view path) {
    // No path means no resource: null comes back without a call to the loader.
    if (path.empty()) return nullptr;
    return eng::Resources::Load<T>(path);
}

}  // namespace

GameController* AnimationTool::Battle() {
    GameStatic* store = GameStatic::ins.Get();
    return store ? store->gameController.Get() : nullptr;
}

MapData* AnimationTool::Stage() {
    GameController* battle = Battle();
    return battle ? battle->mapData.Get() : nullptr;
}

// With the swap on, the player plays the character in the opPlayer slot, so this lookup and
// GetOpponentCharacter trade slots. ChangeInMap must choose its slot by the same rule.
Character* AnimationTool::GetMyCharacter() {
    MapData* stage = Stage();
    if (!stage) return nullptr;
    return (Host().IsSwapCharacter() ? stage->opPlayer : stage->myPlayer).Get();
}

Character* AnimationTool::GetOpponentCharacter() {
    MapData* stage = Stage();
    if (!stage) return nullptr;
    return (Host().IsSwapCharacter() ? stage->myPlayer : stage->opPlayer).Get();
}

// True means that the name is known, even when the argument was refused or its resource did not
// load; only an unknown name gives false. Names must match exactly, case included.
bool AnimationTool::HandleMessage(std::string_view name, std::string_view argument) {
    // Handlers with a whole-number argument refuse anything else with a log line.
    const auto withInt = [&](void (AnimationTool::*handler)(int)) {
        if (std::optional<int> n = ParseInt(argument)) {
            (this->*handler)(*n);
        } else {
            eng::Log::Warning("AnimationTool :: {} needs a whole number, not '{}'", name, argument);
        }
        return true;
    };
    const auto withController =
        [&](void (AnimationTool::*handler)(std::shared_ptr<const eng::AnimatorController>)) {
            // When no controller is loaded the handler is not called, so the character keeps the
            // animator it has.
            if (auto controller = LoadOptional<eng::AnimatorController>(argument))
                (this->*handler)(std::move(controller));
            return true;
        };
    // The comma operator runs the void handler first and then yields true as the result.
    if (name == "ChangeMyPlayerInMap") return ChangeMyPlayerInMap(argument), true;
    if (name == "ChangeOpPlayerInMap") return ChangeOpPlayerInMap(argument), true;
    if (name == "ChangeMyPlayer") return withController(&AnimationTool::ChangeMyPlayer);
    if (name == "ChangeOpponentPlayer") return withController(&AnimationTool::ChangeOpponentPlayer);
    if (name == "ChangeGirlfriendPlayer")
        return withController(&AnimationTool::ChangeGirlfriendPlayer);
    if (name == "ChangeMainPlayerHealth") return withInt(&AnimationTool::ChangeMainPlayerHealth);
    if (name == "ChangePlayerHealth2") return withInt(&AnimationTool::ChangePlayerHealth2);
    if (name == "ShowTextGameController") return withInt(&AnimationTool::ShowTextGameController);
    if (name == "FocusCharacter") return withInt(&AnimationTool::FocusCharacter);
    if (name == "PlaySound") {
        if (auto clip = LoadOptional<eng::AudioClip>(argument)) PlaySound(std::move(clip));
        return true;
    }
    // A null clip is passed on here, unlike for PlaySound, because it is the request to stop the
    // music. A path whose load gives null therefore stops it too.
    if (name == "PlayBGMusic") return PlayBGMusic(LoadOptional<eng::AudioClip>(argument)), true;
    if (name == "LockFocusCharacter") return LockFocusCharacter(), true;
    if (name == "UnlockFocusCharacter") return UnlockFocusCharacter(), true;
    return false;
}

void AnimationTool::ChangeInMap(Side side, std::string_view name) {
    MapData* stage = Stage();
    if (!stage) return;
    if (eng::SceneObject* object = stage->Owner().FindChild(name)) ChangeInMap(side, object);
}

void AnimationTool::ChangeInMap(Side side, eng::SceneObject* object) {
    if (!object) return;
    eng::Log::Info("{} {}", side == Side::My ? "ChangeMyPlayerInMap" : "ChangeOpPlayerInMap",
                   object->Name());
    GameController* battle = Battle();
    MapData* stage = battle ? battle->mapData.Get() : nullptr;
    if (!stage) return;
    Character* character = object->GetComponent<Character>();
    // Refused before the slot is written, so the side keeps its old character instead of an empty
    // slot.
    if (!character) {
        eng::Log::Warning("Doi nhan vat khong thanh cong - kiem tra lai - null");
        return;
    }
    // The slot the template placed on that side, whichever side the player plays.
    const bool swapped = Host().IsSwapCharacter();
    // My without the swap is true != false, the myPlayer slot; My with the swap is true != true,
    // the opPlayer slot; Opponent with the swap is false != true, myPlayer again.
    const bool mySlot = (side == Side::My) != swapped;
    (mySlot ? stage->myPlayer : stage->opPlayer) = character;
    // Comes after the write to the slot, so that the bar does not update from the character just
    // replaced.
    if (HealthBar* bar = battle->healthBar.Get()) bar->UpdateBar();
}

void AnimationTool::ChangeMyPlayerInMap(std::string_view name) {
    ChangeInMap(Side::My, name);
}

void AnimationTool::ChangeMyPlayerInMap(eng::SceneObject* object) {
    ChangeInMap(Side::My, object);
}

void AnimationTool::ChangeOpPlayerInMap(std::string_view name) {
    ChangeInMap(Side::Opponent, name);
}

void AnimationTool::ChangeOpPlayerInMap(eng::SceneObject* object) {
    ChangeInMap(Side::Opponent, object);
}

void AnimationTool::ChangeMyPlayer(std::shared_ptr<const eng::AnimatorController> controller) {
    eng::Log::Info("Change my player");
    if (Character* c = Battle() ? GetMyCharacter() : nullptr)
        c->ChangeAnimator(std::move(controller));
}

void AnimationTool::ChangeOpponentPlayer(
    std::shared_ptr<const eng::AnimatorController> controller) {
    eng::Log::Info("ChangeOpponentPlayer");
    if (Character* c = Battle() ? GetOpponentCharacter() : nullptr)
        c->ChangeAnimator(std::move(controller));
}

void AnimationTool::ChangeGirlfriendPlayer(
    std::shared_ptr<const eng::AnimatorController> controller) {
    eng::Log::Info("ChangeGirlfriendPlayer");
    MapData* stage = Stage();
    if (Character* c = stage ? stage->girlFriendPlayer.Get() : nullptr)
        c->ChangeAnimator(std::move(controller));
}

// The sign is turned because the bar takes a loss: n = 10 becomes Decrease(-10), and n = -10
// becomes Decrease(10).
void AnimationTool::ChangeMainPlayerHealth(int n) {
    GameController* battle = Battle();
    if (HealthBar* bar = battle ? battle->healthBar.Get() : nullptr)
        bar->Decrease(-static_cast<float>(n));
}

// The sign goes through unchanged here, while ChangeMainPlayerHealth turns it.
void AnimationTool::ChangePlayerHealth2(int delta) {
    if (PlayerHealth2* health = PlayerHealth2::ins.Get()) health->Change(delta);
}

void AnimationTool::ShowTextGameController(int seconds) {
    if (TextGameController* game = TextGameController::ins.Get()) game->Play(seconds);
}

void AnimationTool::PlaySound(std::shared_ptr<const eng::AudioClip> clip) {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(std::move(clip));
}

void AnimationTool::PlayBGMusic(std::shared_ptr<const eng::AudioClip> clip) {
    AudioManager2* audio = AudioManager2::Instance();
    // Without an audio manager the request to stop is dropped as well.
    if (!audio) return;
    if (clip)
        audio->PlayBGMusic(std::move(clip), true);
    else
        audio->StopBGM();
}

void AnimationTool::LockFocusCharacter() {
    if (GameController* battle = Battle()) battle->LockFocusCharacter();
}

void AnimationTool::UnlockFocusCharacter() {
    if (GameController* battle = Battle()) battle->UnlockFocusCharacter();
}

void AnimationTool::FocusCharacter(int who) {
    GameController* battle = Battle();
    if (!battle) return;
    MapData* stage = battle->mapData.Get();
    // A missing stage or an empty slot does not end the call: the battle is then asked to focus on
    // null.
    Character* target = who == 0   ? (stage ? stage->girlFriendPlayer.Get() : nullptr)
                        : who == 1 ? GetMyCharacter()
                                   : GetOpponentCharacter();
    battle->FocusCharacter(target);
}

}  // namespace br
