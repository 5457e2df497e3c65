/*
 * Holds the side choice for one song and runs the advert that unlocks side 2. Init returns to side
 * 1 and redraws the icons and the lock. SelectChar2 switches at once if the side is unlocked;
 * otherwise it shows a rewarded advert, whose success reaches OnChar2AdWatched, which unlocks the
 * song and calls SelectChar2 again to make the switch.
 */
#include "screens/swap_character_select.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/image.hpp"
#include "foundation/image_util.hpp"
#include "platform/analytics/analytics_service.hpp"
#include "screens/icon_sprite.hpp"
#include "screens/scene_change.hpp"
#include "screens/toast_manager.hpp"
#include "services/ads_manager.hpp"
#include "services/owned_callback.hpp"

namespace br {
namespace {

void SetShown(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* o = object.Get()) o->SetActive(shown);
}

void ShowIcon(const eng::Ref<eng::ui::Image>& image, const std::string& path) {
    eng::ui::Image* shown = image.Get();
    if (!shown) return;
    // When no sprite is found the previous picture stays, and the height is still fitted.
    if (auto sprite = LoadIconSprite(path)) shown->SetSprite(std::move(sprite));
    ImageUtil::FitHeightToSprite(*shown);
}

void Toast(const char* text) {
    if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(text);
}

}  // namespace

void SwapCharacterSelect::Init(std::shared_ptr<Song> shown) {
    song = std::move(shown);
    isSwapCharacter = false;
    if (song) {
        ShowIcon(char1Image, song->myCharacterIcon);
        ShowIcon(char2Image, song->opCharacterIcon);
    }
    // Runs for a null song too: side 1 is selected and side 2 appears locked, while the icons stay
    // unchanged.
    SelectChar1();
    RefreshChar2Lock();
}

void SwapCharacterSelect::SelectChar1() {
    SetShown(gSelect1, true);
    SetShown(gSelect2, false);
    isSwapCharacter = false;
}

void SwapCharacterSelect::SelectChar2() {
    if (!song) return;
    if (song->IsChar2Unlocked()) {
        isSwapCharacter = true;
        SetShown(gSelect1, false);
        SetShown(gSelect2, true);
        return;
    }
    AdsManager* ads = AdsManager::ins.Get();
    if (!ads) {
        Toast(kNoAdsToast);
        return;
    }
    // Each of the three callbacks clears this flag first; a new outcome must do the same, or the
    // chooser would ask for no further advert.
    if (advertShowing_) return;
    advertShowing_ = true;
    const std::shared_ptr<Song> asked = song;
    ads->ShowRewardedAd(WhileAlive(*this,
                                   [this, asked] {
                                       advertShowing_ = false;
                                       OnChar2AdWatched(asked);
                                   }),
                        WhileAlive(*this,
                                   [this] {
                                       advertShowing_ = false;
                                       Toast(kNoAdsToast);
                                   }),
                        WhileAlive(*this,
                                   [this] {
                                       advertShowing_ = false;
                                       Toast(kSkippedToast);
                                   }),
                        true);
}

void SwapCharacterSelect::RefreshChar2Lock() {
    const bool unlocked = song && song->IsChar2Unlocked();
    SetShown(gLockChar2, !unlocked);
    if (eng::ui::Image* image = char2Image.Get())
        image->SetColor(unlocked ? eng::Color::White() : eng::Color::Black());
}

void SwapCharacterSelect::OnChar2AdWatched(const std::shared_ptr<Song>& asked) {
    scene_change::LowerOverlay();
    if (!asked) return;
    // Comes before the comparison with the row's song, so the unlock is kept even when the row has
    // moved on.
    asked->UnlockChar2();
    plat::Analytics().Design("SwapCharacter:Unlock:" + asked->id);
    if (asked != song) return;
    RefreshChar2Lock();
    // The song now counts as unlocked, so this call takes the switching branch and asks for no
    // second advert.
    SelectChar2();
}

}  // namespace br
