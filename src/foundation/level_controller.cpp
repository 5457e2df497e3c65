/*
 * Holds the current song list and the state of play, and answers lookups into that list. Awake
 * makes the first instance the lasting one, builds the list, sets the difficulty and then listens
 * for remote configuration, which repeats the last two steps. UpdateListSong chooses the source of
 * the list by gameMode, so the mode must be set before it runs. Entering and leaving event mode
 * also switch eventId, which decides the key under which week progress is read.
 */
#include "foundation/level_controller.hpp"

#include <algorithm>
#include <random>

#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "foundation/game_config.hpp"
#include "foundation/random_util.hpp"
#include "foundation/week_order.hpp"
#include "platform/analytics/analytics_service.hpp"
#include "platform/preferences.hpp"
#include "services/banner_ads.hpp"
#include "services/remote_config.hpp"

namespace br {

void LevelController::Awake() {
    if (ins && ins.Get() != this) {
        // Handed over only when set, so a later scene without event data does not wipe the data
        // already held. The list itself is not rebuilt here; EnterEventMode does that.
        if (eventSongData) ins->eventSongData = eventSongData;
        GetWorld().Destroy(&Owner());
        // Leaving here keeps the duplicate from taking over ins or subscribing a second time.
        return;
    }
    GetWorld().KeepAcrossSceneLoads(&Owner());
    ins = this;
    plat::Analytics().Initialize();
    UpdateListSong();
    ApplyDefaultDifficulty();
    SubscribeToRemoteConfig();
    RegisterDebugCommands();
}

void LevelController::SubscribeToRemoteConfig() {
    // The remote configuration must already exist: a later one is never subscribed to.
    if (!RemoteConfig::ins) return;
    // The listeners hold a handle and test it on every call, since the configuration object may
    // still call them after this component has gone.
    eng::Ref<LevelController> self(this);
    RemoteConfig::ins->onRemoteConfigLoad.AddListener([self] {
        if (self) self->UpdateListSong();
    });
    RemoteConfig::ins->onRemoteConfigLoad.AddListener([self] {
        if (self) self->ApplyDefaultDifficulty();
    });
}

std::vector<std::shared_ptr<Song>> LevelController::GetWeekSong(int week) const {
    std::vector<std::shared_ptr<Song>> songs;
    for (const auto& song : listSong) {
        if (song->week == week) songs.push_back(song);
    }
    return songs;
}

std::shared_ptr<Song> LevelController::GetCurrentSong() const {
    // UpdateListSong replaces the list without touching currentSongId, so the index may no longer
    // fit and is checked on each call.
    if (currentSongId < 0 || currentSongId >= static_cast<int>(listSong.size())) return nullptr;
    return listSong[currentSongId];
}

std::shared_ptr<Song> LevelController::GetSong(std::string_view id) const {
    const int index = FindSong(id);
    return index < 0 ? nullptr : listSong[index];
}

// The first match wins. Giving a week tells apart entries that share an id in different weeks.
int LevelController::FindSong(std::string_view id, std::optional<int> week) const {
    for (std::size_t i = 0; i < listSong.size(); ++i) {
        if (listSong[i]->id == id && (!week || listSong[i]->week == *week))
            return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<Song> LevelController::SetRandomSong() const {
    // Needed before the draw: both bounds are inclusive, and size() - 1 on an empty list would
    // wrap to a huge number.
    if (listSong.empty()) return nullptr;
    std::uniform_int_distribution<std::size_t> pick(0, listSong.size() - 1);
    return listSong[pick(RandomUtil::SharedRandom())];
}

int LevelController::GetMaxWeekLocal() const {
    if (listSong.empty()) return -1;
    // Looks only at the last song, so it relies on the list being in ascending order of week. A
    // last week of 9 with a cap of 7 gives 7.
    return std::min(listSong.back()->week, GameConfig::maxWeekInGame);
}

int LevelController::GetMaxWeek() const {
    return GetMaxWeekLocal() + static_cast<int>(BannerAds::listWeekBanner.size());
}

// With a local maximum of 7, week 9 gives 2; a week below the maximum gives a negative number.
int LevelController::GetWeekBannerIndex() const {
    return currentWeek - GetMaxWeekLocal();
}

std::vector<std::string> LevelController::GetListWeekName() const {
    std::vector<std::string> names;
    const int maxWeek = GetMaxWeekLocal();
    for (int week = 0; week < maxWeek; ++week) {
        const auto songs = GetWeekSong(week);
        // Weeks without songs are skipped, so a position in the result is not always the week
        // number: with songs in weeks 0 and 2 only, week 2's name is at position 1.
        if (!songs.empty()) names.push_back(songs.front()->singer);
    }
    return names;
}

// The two factors multiply, so both boosts can act at once; an inactive one counts as 1.
float LevelController::GetBoostSpeedRate() const {
    return (isBoostSpeedDown ? GameConfig::boostSpeedRate : 1.0f) *
           (isBoostSpeedUp ? GameConfig::boostSpeedUpMultiplier : 1.0f);
}

float LevelController::GetBoostHealthRate() const {
    return isBoostHealth ? GameConfig::boostHealthRate : 1.0f;
}

void LevelController::ResetBoostEffect() {
    isBoostHealth = false;
    isBoostSpeedDown = false;
    isBoostSpeedUp = false;
}

void LevelController::ResetCustomSong() {
    if (!customSongData) return;
    customSongData.reset();
    customAudioClip.reset();
}

// Also runs on each remote configuration load, where it replaces whatever difficulty is set at
// that moment.
void LevelController::ApplyDefaultDifficulty() {
    gameDifficultMode = static_cast<Difficulty>(GameConfig::defaultDifficultyMode);
}

// Event songs keep the order of their data, while story songs are arranged by
// GameConfig::weekOrder. Missing data gives an empty list, so songs of the other mode do not
// linger.
void LevelController::UpdateListSong() {
    if (gameMode == PlayMode::EventMode) {
        listSong = eventSongData ? eventSongData->listSong : std::vector<std::shared_ptr<Song>>{};
        return;
    }
    listSong = songData ? BuildWeekOrderedList(songData->listSong, GameConfig::weekOrder)
                        : std::vector<std::shared_ptr<Song>>{};
}

void LevelController::EnterEventMode() {
    gameMode = PlayMode::EventMode;
    UpdateListSong();
    eventId = eventSongData ? eventSongData->eventData.eventId : std::string();
    // Read after eventId is set, because the key starts with it: an event "ev1" uses
    // "ev1current-week-unlock". Without a stored value the event starts at week 0.
    currentWeek = plat::Prefs().GetInt(WeekUnlockKey(), 0);
}

void LevelController::QuitEventMode() {
    gameMode = PlayMode::StoryMode;
    // Once this is cleared, WeekUnlockKey gives the story's key again.
    eventId.clear();
    UpdateListSong();
    // The story resumes at week 0, not at the stored unlocked week.
    currentWeek = 0;
}

std::string LevelController::WeekUnlockKey() const {
    return eventId + "current-week-unlock";
}

}  // namespace br
