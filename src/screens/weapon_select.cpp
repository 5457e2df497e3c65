/*
 * Runs the weapon panel on top of the stored preferences, which hold the unlocked weapons and the
 * one in use. The first Open calls Init, which unlocks the defaults and selects the cell in use.
 * After that OnCellUnlock and OnWeaponUse write the preferences, and UpdateState reads them back
 * into the cells' marks. The use and unlock buttons act on selectedCell.
 */
#include "screens/weapon_select.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "platform/analytics/analytics_service.hpp"
#include "platform/preferences.hpp"
#include "screens/toast_manager.hpp"
#include "services/ads_manager.hpp"
#include "services/owned_callback.hpp"

namespace br {
namespace {

// An empty handle is passed over, so a scene may leave a button out.
void SetShown(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

std::string DashesToBlanks(std::string text) {
    std::replace(text.begin(), text.end(), '-', ' ');
    return text;
}

void WeaponSelectCell::OnClick() {
    if (WeaponSelect* owner = BGSelect.Get()) owner->OnCellClick(*this);
}

void WeaponSelectCell::Init(WeaponSelect* owner, eng::Template model) {
    BGSelect = owner;
    weaponModel = std::move(model);
}

std::string WeaponSelectCell::GetDisplayName() const {
    return DashesToBlanks(GetId());
}

std::string WeaponProperty::weaponName() const {
    return DashesToBlanks(Owner().Name());
}

std::vector<WeaponSelectCell*> WeaponSelect::Cells() const {
    std::vector<WeaponSelectCell*> cells;
    if (const eng::SceneObject* parent = tParentIcon.Get())
        for (std::size_t i = 0; i < parent->ChildCount(); ++i)
            if (eng::SceneObject* child = parent->Child(i); child->ActiveSelf())
                if (auto* cell = child->GetComponent<WeaponSelectCell>()) cells.push_back(cell);
    return cells;
}

// Looks at the first child even if it is inactive, unlike Cells. The result is the weapon in use
// until one has been saved, and is empty when there is no such cell.
std::string WeaponSelect::FirstId() const {
    const eng::SceneObject* parent = tParentIcon.Get();
    const eng::SceneObject* first = parent ? parent->Child(0) : nullptr;
    const auto* cell = first ? first->GetComponent<WeaponSelectCell>() : nullptr;
    return cell ? cell->GetId() : std::string();
}

void WeaponSelect::Open() {
    Owner().SetActive(true);
    if (!isInitialized) Init();
}

void WeaponSelect::Close() {
    Owner().SetActive(false);
    if (AdsManager* ads = AdsManager::ins.Get()) ads->ShowAdsAndLoading(false, {}, {});
}

void WeaponSelect::Init() {
    isInitialized = true;
    // Written whatever the preferences already hold, so a weapon added to the defaults later is
    // unlocked for existing players too. It comes before UpdateState, which reads these keys.
    for (const std::string& id : listDefault)
        plat::Prefs().SetInt(UnlockKey(id), 1);
    UpdateState();
    // Still empty here if the scene set no selection and no active cell has the id in use; the
    // buttons then stay as the scene left them.
    if (WeaponSelectCell* cell = selectedCell.Get()) {
        OnCellClick(*cell);
        OnWeaponUse(cell);
    }
    if (eng::ui::ScrollRect* scroll = scrollRect.Get()) GlideToRowStart(*scroll);
}

void WeaponSelect::UpdateState() {
    const std::string inUse = plat::Prefs().GetString(kInUseKey, FirstId());
    for (WeaponSelectCell* cell : Cells()) {
        const std::string& id = cell->GetId();
        const bool locked = plat::Prefs().GetInt(UnlockKey(id), 0) == 0;
        // Read afresh for each cell because the loop itself may fill selectedCell below. The cell
        // chosen that way has already been told it is not selected; the UpdateState inside Init's
        // OnWeaponUse call corrects its mark.
        const WeaponSelectCell* selected = selectedCell.Get();
        cell->UpdateStatus(locked, selected && selected->GetId() == id, inUse == id);
        if (inUse == id && !selected) selectedCell = cell;
    }
}

void WeaponSelect::OnCellClick(WeaponSelectCell&) {
    const eng::SceneObject* holder = tWeaponShow.Get();
    if (!holder || !holder->GetComponentInChildren<PlayerProperty>(eng::IncludeInactive::Yes))
        eng::Log::Error("Khong tim thay PlayerProperty cho nhan vat {}",
                        holder ? holder->Name() : std::string());
    eng::Log::Error("Load weapon fail. Please check LightSaber holder name : ");
}

void WeaponSelect::OnPreviewUse() {
    WeaponSelectCell* cell = selectedCell.Get();
    if (!cell) return;
    OnWeaponUse(cell);
    plat::Analytics().Design("Game:WeaponSelect:" + cell->GetId(), 1);
}

// A null cell means the current selection. The id is stored before UpdateState, which reads it
// back, and the buttons come last because they depend on the refreshed cell.
void WeaponSelect::OnWeaponUse(WeaponSelectCell* cell) {
    if (cell) selectedCell = cell;
    WeaponSelectCell* used = selectedCell.Get();
    if (!used) return;
    plat::Prefs().SetString(kInUseKey, used->GetId());
    plat::Prefs().Save();
    UpdateState();
    // At most one unlock button shows: a locked weapon priced 0 offers the advert, one priced 50
    // offers coins, and an unlocked one offers neither.
    SetShown(gButtonUnlockAds, used->isLock && used->coin <= 0);
    SetShown(gButtonUnlockCoin, used->isLock && used->coin > 0);
    SetShown(gButtonUse, !used->isLock && !used->isInUse);
}

void WeaponSelect::OnPreviewUnlockWithAds() {
    WeaponSelectCell* cell = selectedCell.Get();
    if (!cell || advertShowing_) return;
    AdsManager* ads = AdsManager::ins.Get();
    // Captures nothing of the panel, so it does not depend on the panel still being there when the
    // advert fails.
    auto failed = [] {
        if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(kNoAdsToast);
    };
    if (!ads) {
        failed();
        return;
    }
    advertShowing_ = true;
    // Remembers which weapon was asked for: the reward goes to this cell even if the selection
    // changes during the advert, and to none if the cell is gone.
    eng::Ref<WeaponSelectCell> asked = cell;
    auto done = WhileAlive(*this, [this] { advertShowing_ = false; });
    auto watched = WhileAlive(*this, [this, asked] {
        if (WeaponSelectCell* c = asked.Get()) OnCellUnlock(c, true);
    });
    // Each callback passed here runs done. Without that, advertShowing_ would stay set and the
    // check at the top would turn away later requests.
    ads->ShowRewardedAd(
        [done, watched] {
            done();
            watched();
        },
        [done, failed] {
            done();
            failed();
        },
        done, true);
}

void WeaponSelect::OnWeaponAdWatched() {
    OnCellUnlock(nullptr, true);
}

void WeaponSelect::OnCellUnlock(WeaponSelectCell* cell, bool use) {
    WeaponSelectCell* unlocked = cell ? cell : selectedCell.Get();
    if (!unlocked) return;
    // Stored before OnWeaponUse, whose UpdateState reads the key; in the other order the cell
    // would still be marked locked.
    plat::Prefs().SetInt(UnlockKey(unlocked->GetId()), 1);
    if (use) OnWeaponUse(unlocked);
    plat::Analytics().Design("Game:WeaponUnlock:" + unlocked->GetId(), 1);
}

// Before a selection exists, the saved id decides. The pointer leads into the cell itself, so it
// is good only while that cell lives.
const eng::Template* WeaponSelect::GetWeapon() const {
    if (const WeaponSelectCell* cell = selectedCell.Get()) return &cell->weaponModel;
    const std::string inUse = plat::Prefs().GetString(kInUseKey, FirstId());
    for (const WeaponSelectCell* cell : Cells())
        if (cell->GetId() == inUse) return &cell->weaponModel;
    return nullptr;
}

}  // namespace br
