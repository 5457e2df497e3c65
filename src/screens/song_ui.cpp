/*
 * Fills a song row and carries out its play and unlock buttons. Both lead to StartSong, which
 * takes the scene-change guard, sets up the level and runs EnterGameCor; there a song outside the
 * build waits for its pack before the interstitial gate and the load of the game scene. Adverts
 * are counted in GameStatic by CountAdvert until the price is reached. Because the row can be
 * given another song in the meantime, the delayed steps carry their own song pointer instead of
 * reading `song`.
 */
#include "screens/song_ui.hpp"

#include <fmt/format.h>

#include <functional>

#include "battle/high_score.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio_manager2.hpp"
#include "foundation/game_config.hpp"
#include "foundation/game_static.hpp"
#include "foundation/level_controller.hpp"
#include "platform/analytics/analytics_service.hpp"
#include "screens/list_song_controller.hpp"
#include "screens/scene_change.hpp"
#include "screens/select_mode.hpp"
#include "screens/song_disc_avatar.hpp"
#include "screens/swap_character_select.hpp"
#include "screens/tab_header.hpp"
#include "screens/toast_manager.hpp"
#include "services/ads_manager.hpp"
#include "services/asset_delivery_download.hpp"
#include "services/owned_callback.hpp"

namespace br {
namespace {

constexpr const char* kCaption = "Difficult";

// A reference that is unset or whose object is gone is skipped, so a card may leave out parts of
// the row.
void SetShown(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* o = object.Get()) o->SetActive(shown);
}

void SetText(const eng::Ref<eng::ui::Text>& text, std::string_view value) {
    if (eng::ui::Text* t = text.Get()) t->SetText(value);
}

void Toast(const char* text) {
    if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(text);
}

// Null when no list is registered with GameStatic. Callers then fall back on the row itself for
// the guard and as host of the routine.
ListSongController* ScreenList() {
    GameStatic* progress = GameStatic::ins.Get();
    return progress ? progress->listSongController.Get() : nullptr;
}

}  // namespace

void SongUI::SetInfo(const std::string& label, std::shared_ptr<Song> shown, int stars,
                     int advertsRemaining, bool favourite, bool unlocked, int advertsNeeded) {
    song = std::move(shown);
    // A null song gives an empty id, which OnEnable and toggleLikeSong take as nothing to do.
    songID = song ? song->id : std::string();
    SetText(indexTxt, label);
    SetText(songNameTxt, song ? song->songName : std::string());
    SetText(singerTxt, song ? song->singer : std::string());
    ShowStars(stars);
    if (TabHeader* mark = favoriteStar.Get()) mark->setActive(favourite);
    SetLockState(unlocked, advertsRemaining);
    // Kept for the advert button: viewAdsToUnlock copies this price into its callback.
    totalNumAdsToUnlock = advertsNeeded;
    if (eng::SceneObject* best = Owner().FindChild("Highscore"))
        if (HighScore* score = best->GetComponent<HighScore>()) score->RefreshInfo(songID);
    // Init puts the chooser back on side 1, so a choice made for the row's previous song does not
    // carry over.
    if (SwapCharacterSelect* swap = swapCharacterSelect.Get()) swap->Init(song);
}

// Switches the row between its two faces: the play button and header when unlocked, the unlock
// button, lock icon and remaining count when locked. The caption and the mode object are shown in
// both.
void SongUI::SetLockState(bool unlocked, int advertsRemaining) {
    if (!unlocked) SetText(numAdsRemainText, fmt::format("x{}", advertsRemaining));
    SetShown(playButton, unlocked);
    SetShown(unlockButton, !unlocked);
    SetShown(iconLock, !unlocked);
    if (eng::ui::Image* background = mainBackground.Get())
        background->SetColor(backgroundColor[unlocked ? 1 : 0]);
    if (eng::ui::Image* header = tabHeader.Get()) header->Owner().SetActive(unlocked);
    SetText(guildText, kCaption);
    SetShown(gSelectMode, true);
}

// Leaves the lock state, stars, favourite mark and advert price as they were; SetInfo is the call
// that sets those.
void SongUI::updateInfo(std::shared_ptr<Song> shown) {
    song = std::move(shown);
    songID = song ? song->id : std::string();
    SetText(songNameTxt, song ? song->songName : std::string());
    SetText(singerTxt, song ? song->singer : std::string());
    if (eng::ui::Image* disc = avatar.Get())
        if (const SongDiscAvatar* discs = SongDiscAvatar::ins.Get())
            disc->SetSprite(discs->getAvatar(songID));
}

void SongUI::Play() {
    PlaySelectedSong();
}

void SongUI::PlaySelectedSong() {
    if (!song) {
        eng::Log::Error("Song :: {} undefined!!!", songID);
        return;
    }
    const SelectMode* picker = selectMode.Get();
    const SwapCharacterSelect* swap = swapCharacterSelect.Get();
    // The row's own picker wins, then the level controller's current difficulty, then normal.
    const Difficulty difficulty = picker                 ? picker->currentDifficultMode
                                  : LevelController::ins ? LevelController::ins->gameDifficultMode
                                                         : Difficulty::normal;
    StartSong(song, difficulty, swap && swap->isSwapCharacter);
}

void SongUI::StartSong(const std::shared_ptr<Song>& chosen, Difficulty difficulty, bool swap) {
    // One scene change per screen; the list holds the guard, a lone card its own.
    ListSongController* list = ScreenList();
    // Must stay ahead of everything below: a refused second press then leaves the level settings,
    // music and overlay untouched.
    if (list && !list->BeginSceneChange()) return;
    if (LevelController* levels = LevelController::ins.Get()) {
        levels->gameDifficultMode = difficulty;
        levels->isSwapCharacter = swap;
        levels->StartGame(PlayMode::FreePlay, chosen->id, false);
    }
    if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
    scene_change::PlaySound(scene_change::kConfirmSound);
    scene_change::RaiseOverlay();
    // The routine runs on the screen's list, which outlives a recycled row.
    eng::Component& host = list ? static_cast<eng::Component&>(*list) : *this;
    host.StartRoutine(EnterGameCor(host, chosen));
    plat::Analytics().Design("FreePlay:PlaySong:" + chosen->id);
}

// `chosen` is taken by value so that the coroutine frame owns a share of the song across every
// wait; a reference could dangle once the caller has returned.
eng::Routine SongUI::EnterGameCor(eng::Component& host, std::shared_ptr<Song> chosen) {
    co_await eng::WaitForSeconds{scene_change::kConfirmSeconds};
    if (!chosen->isIncludeInBuild) {
        eng::Log::Info("This song is load from server");
        AssetDeliveryDownload* packs = AssetDeliveryDownload::Instance();
        if (packs) packs->LoadPack(*chosen, {}, {});
        // The service is fetched again after each wait, since it may have gone in between. Its
        // loss ends the loop and is handled as a failed download below.
        while ((packs = AssetDeliveryDownload::Instance()) && !packs->isDone) {
            co_await eng::NextFixedStep{};
            if ((packs = AssetDeliveryDownload::Instance()))
                scene_change::ShowOverlayText(packs->statusText);
        }
        // Being done is not yet success: an empty week id also counts as failure.
        if (!packs || packs->weekId.empty()) {
            Toast(kPackFailedToast);
            scene_change::LowerOverlay();
            // The row can be pressed again.
            if (auto* list = dynamic_cast<ListSongController*>(&host)) list->EndSceneChange();
            co_return;
        }
    }
    scene_change::PassInterstitialGate(host, [&host] { LoadGameScene(host); });
}

void SongUI::LoadGameScene(eng::Component& host) {
    host.StartRoutine(LoadSceneAsyncCor("Game"));
}

// The name is a copy for the same reason as the song above: the routine outlives the call that
// started it.
eng::Routine SongUI::LoadSceneAsyncCor(std::string name) {
    eng::World* world = eng::World::Current();
    if (!world || !world->HasScene(name)) {
        scene_change::LoadSceneNow(name);  // refused: logged, overlay lowered
        co_return;
    }
    const auto operation = world->LoadSceneAsync(name);
    while (operation && !operation->IsDone()) {
        scene_change::ShowOverlayText(scene_change::PercentText(operation->Progress()));
        // Gives the frame back between polls; without this wait the loop would block the main
        // thread.
        co_await eng::NextFrame{};
    }
}

// With a price of 3 and 1 advert already counted, this stores 2, leaves 3 - 1 - 1 = 1 and shows
// "x1". The next call stores 3, leaves 0 and unlocks. A count already past the price gives a
// negative remainder and unlocks too.
bool SongUI::CountAdvert(const std::shared_ptr<Song>& asked, int price) {
    GameStatic* progress = GameStatic::ins.Get();
    if (!progress) return false;
    const int watched = progress->getNumberAdsOfSong(asked->id);
    progress->setNumberAdsOfSong(asked->id, watched + 1);
    const int remaining = price - watched - 1;
    // Compares the pointers, not the ids: another Song object with the same id counts as a
    // different song.
    const bool shown = asked == song;
    if (remaining > 0) {
        if (shown) SetLockState(false, remaining);
        return false;
    }
    progress->setSongStatus(asked->id, 1);
    progress->setLastSongsUnlock(asked->id);
    progress->countTotalNumberSongUnlock();
    if (shown) SetLockState(true, 0);
    return true;
}

void SongUI::viewAdsToUnlock() {
    if (!song) return;
    // Holds the song that was asked for, as `song` may be replaced before the advert ends.
    const std::shared_ptr<Song> asked = song;
    if (GameConfig::isTestMode) {
        if (!CountAdvert(asked, totalNumAdsToUnlock)) {
            PlaySelectedSong();
        } else if (ListSongController* list = ScreenList()) {
            list->loadListSong(list->currentTab, true);
        }
        return;
    }
    auto failed = [] {
        eng::Log::Info(kNoAdsLog);
        Toast(kNoAdsToast);
    };
    AdsManager* ads = AdsManager::ins.Get();
    if (!ads) {
        failed();
        return;
    }
    // The guard clears on every outcome; the list's, also when the row has gone by then.
    ListSongController* list = ScreenList();
    // Bound to the list's flag when there is a list, so one advert blocks the buttons of all its
    // rows.
    bool& guard = list ? list->advertShowing : advertShowing_;
    if (guard) return;
    guard = true;
    std::function<void()> release;
    // This release holds the list, not the row, and so does not depend on the row that started the
    // advert.
    if (list)
        release = [list = eng::Ref<ListSongController>(list)] {
            if (ListSongController* l = list.Get()) l->advertShowing = false;
        };
    else
        release = WhileAlive(*this, [this] { advertShowing_ = false; });
    // The price is captured now because a recycled row's totalNumAdsToUnlock belongs to its new
    // song.
    auto watched = WhileAlive(
        *this, [this, asked, price = totalNumAdsToUnlock] { OnSongAdWatched(asked, price); });
    ads->ShowRewardedAd(
        [release, watched] {
            // The guard is cleared first, so it is already down when the outcome is handled. The
            // last callback, for a skipped advert, clears it and shows no message.
            release();
            watched();
        },
        [release, failed] {
            release();
            failed();
        },
        release, false);
}

// The song starts after each advert watched to the end, even while more are needed for the unlock;
// only the toast depends on the unlock.
void SongUI::OnSongAdWatched(const std::shared_ptr<Song>& asked, int price) {
    if (CountAdvert(asked, price)) Toast(kUnlockedToast);
    const SelectMode* picker = selectMode.Get();
    const Difficulty difficulty = picker                 ? picker->currentDifficultMode
                                  : LevelController::ins ? LevelController::ins->gameDifficultMode
                                                         : Difficulty::normal;
    const SwapCharacterSelect* swap = swapCharacterSelect.Get();
    // The side choice counts only while the row still shows the asked song; otherwise it belongs
    // to another song and side 1 is played.
    StartSong(asked, difficulty, asked == song && swap && swap->isSwapCharacter);
    plat::Analytics().Design("FreePlay:WatchAds:" + asked->id);
}

void SongUI::toggleLikeSong() {
    GameStatic* progress = GameStatic::ins.Get();
    if (!progress || songID.empty()) return;
    // Read once before the write, so the star, the stored value and the toast all follow from the
    // same old state.
    const bool was = progress->isFavoriteSong(songID);
    if (TabHeader* mark = favoriteStar.Get()) mark->setActive(!was);
    progress->setFavoriteSong(songID, was ? 0 : 1);
    Toast(was ? kFavouriteRemovedToast : kFavouriteAddedToast);
}

// With 2 stars and three objects, indexes 0 and 1 are shown and 2 is hidden. Zero or less hides
// them all, and a count above the number of objects shows them all.
void SongUI::ShowStars(int stars) {
    for (std::size_t i = 0; i < Stars.size(); ++i)
        SetShown(Stars[i], static_cast<int>(i) < stars);
}

// Reads the stars afresh, replacing the count given to SetInfo. A row enabled before it has a song
// keeps its stars as they are.
void SongUI::OnEnable() {
    if (!songID.empty()) ShowStars(GameStatic::getHighScoreStar(songID));
}

}  // namespace br
