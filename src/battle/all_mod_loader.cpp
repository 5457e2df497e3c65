/*
 * Changes the stage as a medley plays: each row of listMapId pairs a time with a stage template.
 * Start loads the first rows behind the overlay; Update compares the song clock with the next row
 * and starts the switch, which waits for that row's copy, keeps what the old stage must hand on,
 * destroys it, advances currentMapIndex and preloads further rows. The routines and Update share
 * the list, the index and the isSwitchingMap and preloading_ flags. The list can shrink while a
 * routine is suspended, so rows are looked up again after a wait.
 */
#include "battle/all_mod_loader.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/character.hpp"
#include "battle/game_controller.hpp"
#include "battle/health_bar.hpp"
#include "battle/map_data.hpp"
#include "battle/music_controller.hpp"
#include "battle/text_score_bonus_effect.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "foundation/game_static.hpp"
#include "screens/alpha_loading.hpp"
#include "screens/parallax_background.hpp"

namespace br {
namespace {

constexpr float kOverlaySeconds = 0.1f;

// Null while there is no facade or it holds no controller, so callers test the result at each use.
GameController* Battle() {
    const GameStatic* facade = GameStatic::ins.Get();
    return facade ? facade->gameController.Get() : nullptr;
}

// Walks up the parents starting with the object itself, so the root counts as inside itself.
bool IsInside(const eng::SceneObject& object, const eng::SceneObject& root) {
    for (const eng::SceneObject* o = &object; o; o = o->Parent())
        if (o == &root) return true;
    return false;
}

}  // namespace

void AllModLoader::Start() {
    // The overlay covers the first pass, with the load's progress as its text.
    if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading(kOverlaySeconds);
    StartRoutine(PreloadMapsRoutine(true));
}

void AllModLoader::OnDestroy() {
    // The copies not yet in place belong to the medley; the current one stands in the battle's
    // background and goes with the scene.
    for (std::size_t i = 0; i < listMapId.size(); ++i)
        if (eng::SceneObject* copy = listMapId[i].map.Get();
            copy && static_cast<int>(i) != currentMapIndex)
            GetWorld().Destroy(copy);
}

// An index outside the list makes at() throw; SetCurrentMap checks the upper bound first.
const TimingMap& AllModLoader::GetCurrentMap() const {
    return listMapId.at(static_cast<std::size_t>(currentMapIndex));
}

// Points into listMapId, so the result must not be held across a co_await or an erase.
const TimingMap* AllModLoader::GetNextMap() const {
    const auto next = static_cast<std::size_t>(currentMapIndex) + 1;
    return next < listMapId.size() ? &listMapId[next] : nullptr;
}

// Loads a window of at most mapPoolSize rows, beginning with the current one: with 5 rows, index 1
// and a pool of 3, left is 4, n is 3 and rows 1, 2 and 3 are visited. Only the pass with showText
// touches the overlay.
eng::Routine AllModLoader::PreloadMapsRoutine(bool showText) {
    isLoadMapDone = false;
    preloading_ = true;
    const int left = static_cast<int>(listMapId.size()) - currentMapIndex;
    const int n = std::min(left, mapPoolSize);
    for (int i = 0; i < n; ++i) {
        const auto index = static_cast<std::size_t>(currentMapIndex + i);
        // Rows that already have a copy are skipped, so the pass after a switch loads just the
        // rows new to the window.
        if (index >= listMapId.size() || listMapId[index].map) continue;
        // A copy of the id, not a reference: the row may move or vanish during the waits below,
        // and the id is what proves afterwards that the index still means the same row.
        const std::string id = listMapId[index].mapId;
        auto request = eng::Resources::LoadAsync<eng::Template>("maps/" + id);
        while (!request->IsDone()) {
            if (showText)
                if (AlphaLoading* overlay = AlphaLoading::Instance())
                    overlay->ShowCustomLoadingText(
                        fmt::format("Loading map {} - progress {}", id,
                                    static_cast<int>(std::lround(request->Progress() * 100.0f))));
            co_await eng::NextFrame{};
        }
        // The list may have changed while the load ran (a missing row dropped).
        if (index >= listMapId.size() || listMapId[index].mapId != id) continue;
        if (const std::shared_ptr<eng::Template> found = request->Asset()) {
            // The copy stays inactive until SetCurrentMap turns it on, so a stage loaded ahead
            // does not show beside the current one.
            eng::SceneObject* copy =
                GetWorld().Instantiate(*found, nullptr, eng::Activation::Inactive);
            listMapId[index].map = copy;
        } else {
            eng::Log::Error("All mod load map :: no stage maps/{}", id);
        }
    }
    // The loop's requests and templates are out of scope by now, so this routine no longer holds
    // them.
    eng::Resources::UnloadUnused();
    co_await eng::NextFrame{};
    isLoadMapDone = true;
    preloading_ = false;
    if (showText)
        if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->EndLoading(kOverlaySeconds);
}

void AllModLoader::Update() {
    const GameController* controller = Battle();
    const TimingMap* next = GetNextMap();
    if (!controller || !next || isSwitchingMap) return;
    const MusicController* music = controller->musicController.Get();
    // Strictly later: a row timed at 30 s starts its switch on the first frame whose song time is
    // past 30. The stage itself changes after the overlay's delay.
    if (!music || !(music->GetCurrentTimePlay() > next->time)) return;
    StartRoutine(SwitchToNextMapRoutine());
}

eng::Routine AllModLoader::SwitchToNextMapRoutine() {
    // Set before the first wait, so Update does not start a second switch for the same row in the
    // meantime.
    isSwitchingMap = true;
    // The next row must have loaded; one whose template is missing is dropped and the current
    // stage plays on.
    for (;;) {
        const TimingMap* next = GetNextMap();
        if (!next) {
            isSwitchingMap = false;
            co_return;
        }
        if (next->map) break;
        // No copy and no pass running means the row will not arrive by waiting. While a pass runs,
        // the loop tries again next frame.
        if (!preloading_) {
            // Logged before the erase, which ends the row that next points to. With rows A, B, C,
            // D and index 1, dropping C puts D at index 2; the index stays, and Update then waits
            // for D's time.
            eng::Log::Error("All mod load map :: {} was not loaded, the stage stays", next->mapId);
            listMapId.erase(listMapId.begin() + currentMapIndex + 1);
            isSwitchingMap = false;
            co_return;
        }
        co_await eng::NextFrame{};
    }
    if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading(kOverlaySeconds);
    co_await eng::WaitForSeconds{kOverlaySeconds};

    GameController* controller = Battle();
    MapData* stage = controller ? controller->mapData.Get() : nullptr;
    if (controller && stage) {
        // RemoveTick and AddTick frame the swap, and no co_await stands between them, so no frame
        // runs with the stage half changed.
        controller->RemoveTick(*stage);
        // Read before the index advances, since GetNextMap counts from currentMapIndex.
        eng::SceneObject* nextMap = GetNextMap() ? GetNextMap()->map.Get() : nullptr;
        if (eng::SceneObject* old =
                listMapId[static_cast<std::size_t>(currentMapIndex)].map.Get()) {
            // Must come before Destroy, which takes whatever is still parented under the old map.
            KeepWhatStays(*controller, *old, nextMap);
            GetWorld().Destroy(old);
        }
        ++currentMapIndex;
        SetCurrentMap();
        controller->AddTick(*stage);
        if (HealthBar* bar = controller->healthBar.Get()) bar->UpdateBar();
    }
    // Started after the index has moved, so the window begins at the new row. The overlay lifts
    // without waiting for this pass.
    StartRoutine(PreloadMapsRoutine(false));
    if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->EndLoading(kOverlaySeconds);
    isSwitchingMap = false;
}

void AllModLoader::KeepWhatStays(GameController& controller, eng::SceneObject& oldMap,
                                 eng::SceneObject* nextMap) {
    MapData* stage = controller.mapData.Get();
    const MapData* incoming = nextMap ? nextMap->GetComponent<MapData>() : nullptr;
    if (!stage) return;
    // Moves an object out of the old map to this loader's owner, keeping its world position,
    // unless the incoming map brings its own. Objects outside the old map are already out of reach
    // of its destruction, and the map's root itself is not moved.
    const auto keep = [&](const auto& held, bool replaced) {
        if (replaced || !held) return;
        eng::SceneObject& object = held->Owner();
        if (IsInside(object, oldMap) && &object != &oldMap)
            object.SetParent(&Owner(), eng::KeepPosition::World);
    };
    keep(stage->myPlayer, incoming && incoming->myPlayer);
    keep(stage->opPlayer, incoming && incoming->opPlayer);
    keep(stage->girlFriendPlayer, incoming && incoming->girlFriendPlayer);
    keep(stage->textScoreBonusEffect, incoming && incoming->textScoreBonusEffect);
    keep(stage->animCustomGameOver, incoming && incoming->animCustomGameOver);
}

// Puts the row's copy on show and passes its characters and effects to the battle's own MapData.
// Whatever the row leaves null keeps its earlier value, so a map may bring just an opponent and
// leave the player as it was.
void AllModLoader::SetCurrentMap() {
    GameController* controller = Battle();
    if (!controller || currentMapIndex >= static_cast<int>(listMapId.size())) return;
    const TimingMap& row = GetCurrentMap();
    eng::SceneObject* map = row.map.Get();
    MapData* stage = controller->mapData.Get();
    if (!map || !stage) return;
    eng::Log::Info("All mod load map {}", row.mapId);
    map->SetActive(true);
    if (const MapData* rowStage = map->GetComponent<MapData>()) {
        // A character the row replaces leaves the stage: one kept from an earlier row, or the
        // medley's own, would otherwise stand beside the row's.
        const auto cast = [map](eng::Ref<Character>& held, const eng::Ref<Character>& incoming) {
            if (!incoming) return;
            if (Character* old = held.Get();
                old && old != incoming.Get() && !IsInside(old->Owner(), *map))
                old->Owner().SetActive(false);
            held = incoming;
        };
        cast(stage->myPlayer, rowStage->myPlayer);
        cast(stage->opPlayer, rowStage->opPlayer);
        cast(stage->girlFriendPlayer, rowStage->girlFriendPlayer);
        if (rowStage->textScoreBonusEffect)
            stage->textScoreBonusEffect = rowStage->textScoreBonusEffect;
        if (rowStage->tapEffect) stage->tapEffect = rowStage->tapEffect;
        if (rowStage->animCustomGameOver) stage->animCustomGameOver = rowStage->animCustomGameOver;
    }
    eng::SceneObject* background = controller->background.Get();
    // Recorded once, so later rows measure the background's travel from the same point; on the
    // call that records it, the travel is zero.
    if (background && !backgroundAtFirstRow_)
        backgroundAtFirstRow_ = background->GetTransform().Position();
    eng::Transform& t = map->GetTransform();
    // Read before the reparenting and written back after it, so the map keeps its own scale and
    // offset relative to the background.
    const eng::Vec3 scale = t.LocalScale();
    const eng::Vec3 position = t.LocalPosition();
    map->SetParent(background, eng::KeepPosition::Local);
    t.SetLocalScale(scale);
    t.SetLocalPosition(position);
    if (!background || !backgroundAtFirstRow_) return;
    // The row's far layers take the place they would have reached had they followed the
    // backdrop's moves since the first row, as the layers before them did.
    const eng::Vec3 moved = background->GetTransform().Position() - *backgroundAtFirstRow_;
    for (ParallaxBackground* layer :
         map->GetComponentsInChildren<ParallaxBackground>(eng::IncludeInactive::Yes)) {
        // If the background went from x 2 to x 12, moved is 10 and a layer with multiplier 0.5
        // shifts by 5. Inactive layers are shifted too, so they are in place if turned on later.
        eng::Transform& lt = layer->GetTransform();
        lt.SetPosition(lt.Position() + moved * layer->parallaxEffectMultiplier);
    }
}

}  // namespace br
