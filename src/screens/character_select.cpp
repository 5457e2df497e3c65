/*
 * The screen where the player previews, unlocks and picks a character. A cell click replaces the
 * preview through a routine that loads the template, and once the preview stands its cell becomes
 * the selected one, which the use and unlock buttons act on. Unlocks and the character in use live
 * in the preferences; UpdateState copies them into the cells, and ShowButtons then reads the
 * cells, so it has to run second. Init runs once, from Open or OnEnable, whichever comes first.
 */
#include "screens/character_select.hpp"

#include <fmt/format.h>

#include "battle/bpm_tick.hpp"
#include "battle/character.hpp"
#include "battle/map_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "platform/analytics/analytics_service.hpp"
#include "platform/preferences.hpp"
#include "screens/character_select_cell.hpp"
#include "screens/scene_change.hpp"
#include "screens/tab_header.hpp"
#include "screens/toast_manager.hpp"
#include "services/ads_manager.hpp"
#include "services/owned_callback.hpp"

namespace br {
namespace {

// One beat every 0.6 seconds (60 / 100).
constexpr int kPreviewBpm = 100;
constexpr int kPreviewSortingOrder = 1000;

// Empty references are skipped here and in the two helpers below, so a scene may leave these
// objects out.
void SetShown(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* o = object.Get()) o->SetActive(shown);
}

void SetText(const eng::Ref<eng::ui::Text>& text, std::string_view value) {
    if (eng::ui::Text* t = text.Get()) t->SetText(value);
}

void HideCharacter(const eng::Ref<Character>& character) {
    if (Character* c = character.Get()) c->Owner().SetActive(false);
}

}  // namespace

bool CharacterSelect::IsUnlocked(const std::string& model) const {
    // A model without a stored key reads as 0, which means locked.
    return plat::Prefs().GetInt(UnlockKey(model), 0) != 0;
}

std::string CharacterSelect::FirstModel() const {
    const eng::SceneObject* parent = tParentIcon.Get();
    const eng::SceneObject* first = parent ? parent->Child(0) : nullptr;
    const auto* cell = first ? first->GetComponent<CharacterSelectCell>() : nullptr;
    // An empty name stands for a missing list, cell or child. The result is the character in use
    // while none is stored.
    return cell ? cell->characterModel : std::string();
}

void CharacterSelect::UpdateStateCell(CharacterSelectCell& cell) {
    const bool locked = !IsUnlocked(cell.characterModel);
    const bool inUse = plat::Prefs().GetString(InUseKey(), FirstModel()) == cell.characterModel;
    const CharacterSelectCell* selected = selectedCell.Get();
    // Selection is compared by model name, so two cells with the same model would both show as
    // selected.
    cell.UpdateStatus(locked, selected && selected->characterModel == cell.characterModel, inUse);
    // With nothing selected yet, the cell in use becomes the selection; this is how Init finds the
    // cell to preview first. The cell was drawn as unselected just above and shows its selection
    // at the next UpdateState.
    if (inUse && !selected) selectedCell = &cell;
}

void CharacterSelect::UpdateState() {
    const eng::SceneObject* parent = tParentIcon.Get();
    if (!parent) return;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        eng::SceneObject* child = parent->Child(i);
        if (!child->ActiveSelf()) continue;
        if (auto* cell = child->GetComponent<CharacterSelectCell>()) UpdateStateCell(*cell);
    }
}

void CharacterSelect::ShowButtons(const CharacterSelectCell& cell, bool afterPreview) {
    const bool locked = cell.isLock;
    const bool fromEvent = !cell.eventId.empty();
    // At most one of the three buttons shows. Locked with coin 0 shows the advert button, locked
    // with coin 500 and no event shows the coin button, and unlocked but not in use shows the use
    // button. A character already in use shows none.
    SetShown(gButtonUnlockAds, locked && cell.coin <= 0);
    SetShown(gButtonUnlockCoin, locked && cell.coin > 0 && (!afterPreview || !fromEvent));
    SetShown(gButtonUse, !locked && !cell.isInUse);
    // The labels and texts below change only with a new preview; using a character changes just
    // which buttons show.
    if (!afterPreview) return;
    if (eng::SceneObject* unlock = gButtonUnlockAds.Get()) {
        if (auto* label = unlock->GetComponentInChildren<eng::ui::Text>(eng::IncludeInactive::Yes))
            label->SetText(fromEvent ? "EVENT" : "FREE");
        if (eng::SceneObject* mark = unlock->FindChild("InUse")) mark->SetActive(!fromEvent);
    }
    SetText(tCoinNumber, fmt::format("{}", cell.coin));
    SetText(tName, cell.characterName);
    SetText(tDescription, cell.characterDescription);
}

void CharacterSelect::Init() {
    // Set before the work, so that a nested call does not start Init again.
    isInitialized = true;
    // The default characters are unlocked before UpdateState reads the locks, or their cells would
    // first show as locked.
    for (const std::string& id : listSpriteDefault)
        plat::Prefs().SetInt(UnlockKey(id), 1);
    UpdateState();
    if (CharacterSelectCell* cell = selectedCell.Get()) {
        OnCellClick(*cell);
        UseCharacter(*cell);
    }
    if (eng::ui::ScrollRect* scroll = scrollRect.Get()) GlideToRowStart(*scroll);
}

void CharacterSelect::Open() {
    if (TabHeader* tab = tabCharacter.Get()) tab->setActive(true);
    Owner().SetActive(true);
    // Activating the object may already have run Init through OnEnable; this check covers an
    // object that was active before.
    if (!isInitialized) Init();
    for (const auto& object : listDisable)
        SetShown(object, false);
}

void CharacterSelect::Open(std::function<void()> next) {
    // An empty callback keeps the one given earlier.
    if (next) onNext = std::move(next);
    if (eng::ui::Button* button = nextButton.Get()) button->Owner().SetActive(true);
    Open();
}

void CharacterSelect::Close() {
    Owner().SetActive(false);
    if (AdsManager* ads = AdsManager::ins.Get()) ads->ShowAdsAndLoading(false, {}, {});
    for (const auto& object : listDisable)
        SetShown(object, true);
}

void CharacterSelect::OnCellClick(CharacterSelectCell& cell) {
    if (eng::SceneObject* holder = tCharacterShow.Get())
        for (std::size_t i = 0; i < holder->ChildCount(); ++i)
            GetWorld().Destroy(holder->Child(i));
    // Stopping the earlier routine keeps a slow load from adding its preview after a newer click.
    StopRoutine(previewRoutine);
    previewRoutine = StartRoutine(OnCellClickCor(&cell));
}

// The cell comes in as a reference because it can be destroyed while the load is awaited; it is
// looked up again after the wait.
eng::Routine CharacterSelect::OnCellClickCor(eng::Ref<CharacterSelectCell> cell) {
    if (!cell) co_return;
    const std::string path = prefabFolder + "/" + cell->characterModel;
    std::shared_ptr<eng::Template> recipe;
    if (isLoadAsync) {
        auto request = eng::Resources::LoadAsync<eng::Template>(path);
        // The condition holds its own share of the request, which keeps it alive until the wait
        // ends.
        auto loaded = eng::WaitUntil::Owning([request] { return request->IsDone(); });
        co_await loaded;
        recipe = request->Asset();
    } else {
        recipe = eng::Resources::TryLoad<eng::Template>(path);
    }
    CharacterSelectCell* shown = cell.Get();
    eng::SceneObject* holder = tCharacterShow.Get();
    if (!recipe || !*recipe) {
        eng::Log::Error(
            "Character selection khong ton tai trong Resources/{}. Kiem tra lai id cua nhan vat "
            "trong CharacterSelectCell->characterModel",
            prefabFolder);
        co_return;
    }
    // The cell or the holder may have gone during the load, and then there is nothing to attach
    // the preview to.
    if (!shown || !holder) co_return;

    eng::SceneObject* preview = GetWorld().Instantiate(*recipe, holder);
    eng::Transform& t = preview->GetTransform();
    if (isResetPosition) t.SetLocalPosition({});
    t.SetLocalRotation(0);
    if (auto* character = preview->GetComponent<Character>()) {
        AddIdleBeat(*preview);
        const float scale = character->characterSelectionScale;
        t.SetLocalScale({scale, scale, scale});
        if (auto* sprite = preview->GetComponentInChildren<eng::SpriteRenderer>())
            sprite->SetSortingOrder(kPreviewSortingOrder);
    }
    // A template can also be a whole stage; its three characters are hidden so that the stage
    // shows without them.
    if (auto* stage = preview->GetComponent<MapData>()) {
        HideCharacter(stage->myPlayer);
        HideCharacter(stage->girlFriendPlayer);
        HideCharacter(stage->opPlayer);
    }
    if (isResetPosition) t.SetLocalPosition({});
    t.SetLocalRotation(0);
    // Multiplies the scale instead of setting it: a character scale of 1.5 with a customScale of 2
    // ends at 3.
    t.SetLocalScale(t.LocalScale() * customScale);

    // The selection moves only once the preview exists, so after a failed load the buttons still
    // act on the earlier cell.
    selectedCell = shown;
    UpdateState();
    ShowButtons(*shown, true);
    eng::Resources::UnloadUnused();
}

void CharacterSelect::UseCharacter(CharacterSelectCell& cell) {
    if (onCharacterChange.ListenerCount() > 0) {
        const std::string fallback = listSpriteDefault.empty() ? "" : listSpriteDefault.front();
        // Listeners are told before the new model is stored, so one that reads the preference
        // still finds the old character. Choosing the character already in use tells nobody.
        if (plat::Prefs().GetString(InUseKey(), fallback) != cell.characterModel)
            onCharacterChange.Invoke();
    }
    plat::Prefs().SetString(InUseKey(), cell.characterModel);
    plat::Prefs().Save();
    UpdateState();
    ShowButtons(cell, false);
}

void CharacterSelect::OnPreviewUse() {
    CharacterSelectCell* cell = selectedCell.Get();
    if (!cell) return;
    UseCharacter(*cell);
    plat::Analytics().Design("Game:" + selectId + "CharacterSelect:" + cell->characterModel, 1);
}

void CharacterSelect::OnPreviewUnlockWithAds() {
    CharacterSelectCell* cell = selectedCell.Get();
    if (!cell) return;
    // An event character is not unlocked by an advert; the button leads to the scene named by its
    // event id.
    if (!cell->eventId.empty()) {
        LoadScene(cell->eventId);
        return;
    }
    AdsManager* ads = AdsManager::ins.Get();
    auto failed = [] {
        if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(kNoAdsToast);
    };
    if (!ads) {
        failed();
        return;
    }
    // A second press while an advert is up is ignored. Each of the three callbacks passed below
    // clears the flag again, so that a later press can ask for another advert.
    if (advertShowing_) return;
    advertShowing_ = true;
    // The reward goes to the cell that was selected when the advert was asked for, even if the
    // player has moved on to another. If that cell is gone, nothing is unlocked but the overlay is
    // still lowered.
    eng::Ref<CharacterSelectCell> asked = cell;
    // WhileAlive ties the callback to this screen, since the advert can end after the screen is
    // destroyed.
    auto watched = WhileAlive(*this, [this, asked] {
        if (CharacterSelectCell* c = asked.Get()) Unlock(*c);
        scene_change::LowerOverlay();
    });
    auto done = WhileAlive(*this, [this] { advertShowing_ = false; });
    ads->ShowRewardedAd(
        [watched, done] {
            done();
            watched();
        },
        [failed, done] {
            done();
            failed();
        },
        done, true);
}

void CharacterSelect::Unlock(CharacterSelectCell& cell) {
    // The unlock is written before UseCharacter, whose Save then commits it together with the
    // character in use and whose UpdateState already sees the cell as unlocked.
    plat::Prefs().SetInt(UnlockKey(cell.characterModel), 1);
    UseCharacter(cell);
    plat::Analytics().Design("Game:" + selectId + "CharacterUnlock:" + cell.characterModel, 1);
}

void CharacterSelect::UnlockSelected() {
    if (CharacterSelectCell* cell = selectedCell.Get()) Unlock(*cell);
}

void CharacterSelect::OnCharacterAdWatched() {
    UnlockSelected();
    scene_change::LowerOverlay();
}

void CharacterSelect::OnNextClick() {
    if (onNext) onNext();
}

void CharacterSelect::Reset() {
    // Without a stored choice the first cell's model counts as in use again; unlocks and the
    // current selection stay.
    plat::Prefs().DeleteKey(InUseKey());
    UpdateState();
}

void CharacterSelect::AddIdleBeat(eng::SceneObject& preview) {
    auto* beat = preview.AddComponent<BPMTick>();
    beat->bpm = kPreviewBpm;
    beat->listTick = {&preview};
}

void CharacterSelect::Start() {
    if (eng::ui::Button* button = nextButton.Get())
        nextClicked_ = button->onClick.Subscribe([this] { OnNextClick(); });
}

void CharacterSelect::OnEnable() {
    // Covers a screen that is activated without Open.
    if (!isInitialized) Init();
}

}  // namespace br
