/*
 * Keeps the one host that the battle talks to and implements the host that plays from its own song
 * list. Host() makes that one whenever the slot is empty, so a caller gets a host without any
 * set-up before it. The current song is held as an index, which the song steps move and
 * GetCurrentSong checks against the list.
 */
#include "battle/battle_host.hpp"

#include "engine/core/log.hpp"
#include "foundation/game_config.hpp"
#include "platform/preferences.hpp"

namespace br {
namespace {

// A static inside the function is made on first use, so it does not depend on the order in which
// other files set up their globals.
std::unique_ptr<BattleHost>& Slot() {
    static std::unique_ptr<BattleHost> host;
    return host;
}

std::string HighScoreKey(std::string_view songId) {
    return "high_score_" + std::string(songId);
}

}  // namespace

BattleHost& Host() {
    auto& host = Slot();
    if (!host) host = std::make_unique<StandaloneBattleHost>();
    return *host;
}

// The caller owns the host that comes back, and references taken from Host() earlier live only as
// long as it does. After a null the slot stays empty until the next Host() call.
std::unique_ptr<BattleHost> InstallBattleHost(std::unique_ptr<BattleHost> host) {
    auto previous = std::move(Slot());
    Slot() = std::move(host);
    return previous;
}

int StandaloneBattleHost::GetHighScore(std::string_view songId) {
    return plat::Prefs().GetInt(HighScoreKey(songId), 0);
}

BattleHost::SongRef StandaloneBattleHost::GetCurrentSong() {
    if (currentSongId < 0 || currentSongId >= static_cast<int>(songs.size())) return nullptr;
    return songs[static_cast<std::size_t>(currentSongId)];
}

// The running total grows even without a current song. The best is compared with this score alone,
// not the total: with 500 kept, another 500 leaves it and 501 replaces it.
void StandaloneBattleHost::AddScore(int score) {
    currentScore += score;
    SongRef song = GetCurrentSong();
    if (!song) return;
    if (score > GetHighScore(song->id)) plat::Prefs().SetInt(HighScoreKey(song->id), score);
    plat::Prefs().Save();
}

BattleHost::SongRef StandaloneBattleHost::NextSong() {
    // At the last song the index stays put. The cast keeps the comparison signed, so with an empty
    // list 0 + 1 >= 0 holds and nothing is given.
    if (currentSongId + 1 >= static_cast<int>(songs.size())) return nullptr;
    ++currentSongId;
    return GetCurrentSong();
}

BattleHost::SongRef StandaloneBattleHost::PreviousSong() {
    if (currentSongId <= 0) return nullptr;
    --currentSongId;
    return GetCurrentSong();
}

std::vector<BattleHost::SongRef> StandaloneBattleHost::GetWeekSong(int week) {
    std::vector<SongRef> out;
    for (const auto& s : songs)
        if (s && s->week == week) out.push_back(s);
    return out;
}

// The first song with the id wins; an unknown id leaves the current song and makes no callback.
void StandaloneBattleHost::ChangeLevelId(std::string_view songId) {
    for (std::size_t i = 0; i < songs.size(); ++i) {
        if (songs[i] && songs[i]->id == songId) {
            currentSongId = static_cast<int>(i);
            if (onChangeLevel) onChangeLevel();
            return;
        }
    }
    eng::Log::Error("Can not find level id {}", songId);
}

// Both speed boosts can be on at once, and their rates then multiply.
float StandaloneBattleHost::GetBoostSpeedRate() {
    return (isBoostSpeedDown ? GameConfig::boostSpeedRate : 1.0f) *
           (isBoostSpeedUp ? GameConfig::boostSpeedUpMultiplier : 1.0f);
}

float StandaloneBattleHost::GetBoostHealthRate() {
    return isBoostHealth ? GameConfig::boostHealthRate : 1.0f;
}

void StandaloneBattleHost::ResetBoostEffect() {
    isBoostHealth = false;
    isBoostSpeedDown = false;
    isBoostSpeedUp = false;
}

bool StandaloneBattleHost::IsBoostOn(BoostType type) {
    switch (type) {
        case BoostType::Health:
            return isBoostHealth;
        case BoostType::SpeedDown:
            return isBoostSpeedDown;
        case BoostType::SpeedUp:
            return isBoostSpeedUp;
    }
    return false;
}

void StandaloneBattleHost::SetBoostOn(BoostType type) {
    switch (type) {
        case BoostType::Health:
            isBoostHealth = true;
            break;
        case BoostType::SpeedDown:
            isBoostSpeedDown = true;
            break;
        case BoostType::SpeedUp:
            isBoostSpeedUp = true;
            break;
    }
}

// onFail runs before this returns, so the caller must be ready for the answer inside its own call.
void StandaloneBattleHost::ShowRewardedAd(std::function<void()>, std::function<void()> onFail,
                                          std::function<void()>, bool) {
    eng::Log::Info("Ads :: no rewarded advert on its own");
    if (onFail) onFail();
}

void StandaloneBattleHost::ShowRewardedInterstitialAd(std::function<void()>,
                                                      std::function<void()> onFail,
                                                      std::function<void()>) {
    eng::Log::Info("Ads :: no rewarded advert on its own");
    if (onFail) onFail();
}

void StandaloneBattleHost::ShowAdsAndLoading(int, std::function<void(bool)> shown,
                                             std::function<void()>) {
    // `closed` is not called, since no advert opened.
    if (shown) shown(false);
}

}  // namespace br
