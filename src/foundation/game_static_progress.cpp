// The progress keys of the store: unlocks, best scores and stars, adverts watched, favourites,
// the unlocked-song counters, extra songs, song records and the advert switch.
#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "foundation/comma_list.hpp"
#include "foundation/game_config.hpp"
#include "foundation/game_static.hpp"
#include "foundation/progress_prefs.hpp"
#include "platform/preferences.hpp"

namespace br {
namespace {

constexpr int kMaxStars = 3;

}  // namespace

bool GameStatic::isSongUnlock(std::string_view id) const {
    return ReadInt(PrefKey("unlock_song_", id)) > 0;
}

void GameStatic::setSongStatus(std::string_view id, int value) {
    SaveInt(PrefKey("unlock_song_", id), value);
}

int GameStatic::getHighScore(std::string_view key) {
    return ReadInt(PrefKey("high_score_", key));
}

bool GameStatic::saveHighScore(std::string_view key, int score) {
    return SaveIfHigher(PrefKey("high_score_", key), score);
}

int GameStatic::getHighScoreStar(std::string_view id) {
    return ReadInt(PrefKey("high_score_star_", id));
}

bool GameStatic::saveHighScoreStar(std::string_view id, int stars) {
    return SaveIfHigher(PrefKey("high_score_star_", id), std::min(stars, kMaxStars));
}

int GameStatic::getNumberAdsOfSong(std::string_view id) const {
    return ReadInt(PrefKey("ads_song_", id));
}

void GameStatic::setNumberAdsOfSong(std::string_view id, int n) {
    SaveInt(PrefKey("ads_song_", id), n);
}

bool GameStatic::isFavoriteSong(std::string_view id) const {
    return ReadInt(PrefKey("favorite_song_", id)) > 0;
}

void GameStatic::setFavoriteSong(std::string_view id, int value) {
    SaveInt(PrefKey("favorite_song_", id), value);
}

int GameStatic::getTotalNumberSongUnlock() const {
    return ReadInt("total_number_song_unlock");
}

void GameStatic::setTotalNumberSongUnlock(int n) {
    SaveInt("total_number_song_unlock", n);
}

void GameStatic::countTotalNumberSongUnlock() {
    setTotalNumberSongUnlock(getTotalNumberSongUnlock() + 1);
}

std::vector<std::string> GameStatic::getListLastSongsUnlock() const {
    return SplitCommaList(plat::Prefs().GetString("last_songs_unlock", ""));
}

void GameStatic::setListLastSongsUnlock(std::string_view joined) {
    SaveString("last_songs_unlock", joined);
}

void GameStatic::setLastSongsUnlock(std::string_view id) {
    std::vector<std::string> ids = getListLastSongsUnlock();
    if (!ids.empty() && static_cast<int>(ids.size()) >= GameConfig::lastSongsUnlockCount)
        ids.erase(ids.begin());
    ids.emplace_back(id);
    setListLastSongsUnlock(JoinCommaList(ids));
}

bool GameStatic::isSetupStatusListSong(int version) const {
    return ReadInt("setup_song_data_version") >= version;
}

void GameStatic::setupStatusListSong(int version) {
    SaveInt("setup_song_data_version", version);
}

void GameStatic::SetRecentAddNewSongsFlag(int value) {
    SaveInt("recent_add_new_songs", value);
}

void GameStatic::addSongExtra(std::string_view id) {
    std::string list = plat::Prefs().GetString("list_song_extra_id", "");
    if (!list.empty()) list += ',';
    list += id;
    setListSongsExtra(list);
    plat::Prefs().SetInt("recent_add_new_songs", 1);
}

std::vector<std::string> GameStatic::getListSongsExtra() const {
    return SplitCommaList(plat::Prefs().GetString("list_song_extra_id", ""));
}

void GameStatic::setListSongsExtra(std::string_view joined) {
    SaveString("list_song_extra_id", joined);
}

void GameStatic::setSongInfo(std::string_view id, std::string_view json) {
    SaveString(PrefKey("song_info_", id), json);
}

std::optional<nlohmann::json> GameStatic::getSongInfo(std::string_view id) {
    const std::string text = plat::Prefs().GetString(PrefKey("song_info_", id), "");
    if (text.empty()) return std::nullopt;
    auto record = nlohmann::json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        eng::Log::Warning("Song info :: the record of {} is not a JSON object", id);
        return std::nullopt;
    }
    return record;
}

bool GameStatic::isRemoveAds() {
    return ReadInt("remove_ads") > 0;
}

void GameStatic::setRemoveAdsFlag(int value) {
    SaveInt("remove_ads", value);
}

}  // namespace br
