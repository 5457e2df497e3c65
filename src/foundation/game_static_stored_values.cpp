// The store's other values: song names, data versions, settings, coins and the purchase log,
// and the two server id lists kept as binary-store files. Nothing in the game's flows reads
// them; the setters that take one value can be bound to buttons.
#include <string>

#include "engine/core/log.hpp"
#include "foundation/binary_store.hpp"
#include "foundation/comma_list.hpp"
#include "foundation/game_config.hpp"
#include "foundation/game_static.hpp"
#include "foundation/json_depth.hpp"
#include "foundation/progress_prefs.hpp"
#include "platform/preferences.hpp"

namespace br {
namespace {

// Each name goes to one Load and one Save at the end of this file, so a changed name would leave
// the list already on disk unread.
constexpr const char* kNewSongsFile = "list_new_songs_from_server";
constexpr const char* kAllSongsFile = "list_all_songs_from_server";
// Appending, reading and clearing the log share this key, so all three act on the same text.
constexpr const char* kPurchaseLogKey = "log_buy_coin_data";
// An array of flat records is 3 deep; room for a record that gains a nested member.
constexpr int kMostPurchaseLogDepth = 16;

}  // namespace

// Names are kept per song, under a key made from the prefix and the id. The getter and the setter
// must build it the same way, or a saved name is not found again.
std::string GameStatic::getSongName(std::string_view id) const {
    return ReadString(PrefKey("song_name_", id));
}

void GameStatic::setSongName(std::string_view id, std::string_view name) {
    SaveString(PrefKey("song_name_", id), name);
}

std::string GameStatic::getSingerName(std::string_view id) const {
    return ReadString(PrefKey("singer_name_", id));
}

void GameStatic::setSingerName(std::string_view id, std::string_view name) {
    SaveString(PrefKey("singer_name_", id), name);
}

// The default from GameConfig is passed along for a store without this key. The song list version
// below uses the same default under a key of its own, so the two versions move independently.
int GameStatic::GetSongDataVersion() const {
    return ReadInt("song_data_version", GameConfig::defaultDataVersion);
}

void GameStatic::SetSongDataVersion(int version) {
    SaveInt("song_data_version", version);
}

int GameStatic::getListSongVersion() const {
    return ReadInt("list_song_version", GameConfig::defaultDataVersion);
}

void GameStatic::setListSongVersion(int version) {
    SaveInt("list_song_version", version);
}

int GameStatic::getNumberSongClient() const {
    return ReadInt("number_song_client", GameConfig::defaultNumberSongClient);
}

void GameStatic::setNumberSongClient(int n) {
    SaveInt("number_song_client", n);
}

// The ids are kept as one text and split anew on each call, so changing the returned vector does
// not change the store.
std::vector<std::string> GameStatic::getListNewSongs() const {
    return SplitCommaList(ReadString("list_new_song_id"));
}

// Takes the ids already joined by commas and stores the text unchecked; getListNewSongs does the
// splitting.
void GameStatic::setListNewSong(std::string_view joined) {
    SaveString("list_new_song_id", joined);
}

std::string GameStatic::getLastSongID() const {
    return ReadString("last_song_id", GameConfig::defaultSongId);
}

void GameStatic::setLastSongID(std::string_view id) {
    SaveString("last_song_id", id);
}

int GameStatic::getHighNumber() const {
    return ReadInt("high_number");
}

bool GameStatic::saveHighNumber(int number) {
    return SaveIfHigher("high_number", number);
}

// The default of 1 means music is on until a setting is saved. Only 1 counts as on, so a saved 0
// or 2 both read as off.
bool GameStatic::isMusicEnale() const {
    return ReadInt("music", 1) == 1;
}

void GameStatic::saveMusicSetting(int value) {
    SaveInt("music", value);
}

// Works as the music setting does, under its own key, so either can be off while the other is on.
bool GameStatic::isSoundEnale() const {
    return ReadInt("sound", 1) == 1;
}

void GameStatic::saveSoundSetting(int value) {
    SaveInt("sound", value);
}

// Only a stored 1 gives true; any other value passed to setTutorial reads back as false.
bool GameStatic::isTutorial() const {
    return ReadInt("tutorial") == 1;
}

void GameStatic::setTutorial(int value) {
    SaveInt("tutorial", value);
}

int GameStatic::getPlayerCoin() const {
    return ReadInt("player_coin");
}

void GameStatic::setPlayerCoin(int coins) {
    SaveInt("player_coin", coins);
}

// Reads the balance, adds and writes it back, so a negative amount spends: 100 stored and -30
// given leaves 70.
void GameStatic::addPlayerCoin(int coins) {
    setPlayerCoin(getPlayerCoin() + coins);
}

// Here any value above 0 counts as set, unlike the flags that test for exactly 1: a stored 2 is
// true here and would be false in isTutorial.
bool GameStatic::isInitPlayerCoin() const {
    return ReadInt("init_player_coin_status") > 0;
}

void GameStatic::setInitPlayerCoinStatus(int value) {
    SaveInt("init_player_coin_status", value);
}

int GameStatic::getNumDiamond() const {
    return ReadInt("num_diamond");
}

// Returns the total it has just stored, so the caller need not read it again: 5 stored and 3 added
// saves and returns 8.
int GameStatic::addDiamond(int diamonds) {
    const int total = getNumDiamond() + diamonds;
    SaveInt("num_diamond", total);
    return total;
}

int GameStatic::getBallSelected() const {
    return ReadInt("ball_id");
}

void GameStatic::saveBallSelected(int ball) {
    SaveInt("ball_id", ball);
}

// Each ball has a flag of its own, and unLockBall writes the 1 this tests for. The selected ball
// is a separate value: saveBallSelected does not ask whether the ball is unlocked.
bool GameStatic::isUnlockBall(int number) const {
    return ReadInt(PrefKey("unlock_ball_", number)) == 1;
}

void GameStatic::unLockBall(int number) {
    SaveInt(PrefKey("unlock_ball_", number), 1);
}

// Any value but 0 counts as clicked, a negative one included; passing 0 to setClickAdsID clears
// the mark.
bool GameStatic::isClickAdsID(int number) const {
    return ReadInt(PrefKey("click_ads_", number)) != 0;
}

void GameStatic::setClickAdsID(int number, int value) {
    SaveInt(PrefKey("click_ads_", number), value);
}

bool GameStatic::isBanned() const {
    return ReadInt("is_banned") == 1;
}

void GameStatic::setBannedStatus(int value) {
    SaveInt("is_banned", value);
}

std::string GameStatic::getGameData() const {
    return ReadString("game_data");
}

void GameStatic::saveGameData(std::string_view data) {
    SaveString("game_data", data);
}

// There is no separate flag: saved game data is itself the sign that a game can be continued, so
// saving an empty text through saveGameData turns this off.
bool GameStatic::canContinue() const {
    return !getGameData().empty();
}

std::string GameStatic::getGameConfig() const {
    return ReadString("game_config");
}

void GameStatic::setGameConfig(std::string_view config) {
    SaveString("game_config", config);
}

// Forwards to setGameConfig, so both spellings write the same key and a change to how it is stored
// is made once.
void GameStatic::SetGameConfig(std::string_view config) {
    setGameConfig(config);
}

// The key is looked for first, so a store without an id gives an empty text and ReadString is not
// called.
std::string GameStatic::getOneSignalPlayerID() const {
    return plat::Prefs().HasKey("one_signal_player_id") ? ReadString("one_signal_player_id")
                                                        : std::string();
}

void GameStatic::setOneSignalPlayerID(std::string_view id) {
    SaveString("one_signal_player_id", id);
}

// Adds one record by reading the whole log, appending and writing it all back, so the text grows
// with each purchase until clearLogBuyCoinData. The last argument is ignored.
void GameStatic::logBuyCoin(std::string_view packId, int coinAdd, int playerCoin,
                            std::string_view transactionId, int /*unused*/) {
    const std::string stored = getLogBuyCoinData();
    // Starting from an empty array lets the first purchase and a rejected log take the same path:
    // the record is appended and the result is still an array.
    nlohmann::json records = nlohmann::json::array();
    if (!stored.empty()) {
        // The false turns off exceptions: text that does not parse gives a discarded value, which
        // is not an array and so ends in the warning below.
        auto parsed = nlohmann::json::parse(stored, nullptr, false);
        // The log is written back whole, which recurses once per level of nesting: a stored
        // text nested deeper than any log of ours is damage, not a log.
        if (parsed.is_array() &&
            JsonDepth(parsed, kMostPurchaseLogDepth) <= kMostPurchaseLogDepth) {
            records = std::move(parsed);
        } else {
            // The rejected text is not kept: the save at the end overwrites it with an array
            // holding just the new record.
            eng::Log::Warning(
                "Purchase log :: the stored log is not a JSON array of records; it starts again");
        }
    }
    // Four name and value pairs in braces make one JSON object, so the array gains a single
    // element. The views are copied into strings for it.
    records.push_back({{"pack_id", std::string(packId)},
                       {"coin_add", coinAdd},
                       {"player_coin", playerCoin},
                       {"transaction_id", std::string(transactionId)}});
    SaveString(kPurchaseLogKey, records.dump());
}

std::string GameStatic::getLogBuyCoinData() const {
    return ReadString(kPurchaseLogKey);
}

// The key is removed, not set to an empty text, and the explicit save follows because the deletion
// bypasses the Save helpers used by the setters. The next logBuyCoin starts a new array.
void GameStatic::clearLogBuyCoinData() {
    plat::Prefs().DeleteKey(kPurchaseLogKey);
    plat::Prefs().Save();
}

// Load's optional is passed on as it is, so the caller must check that it holds a list before
// using it.
std::optional<std::vector<std::string>> GameStatic::GetListNewSongsFromServer() const {
    return BinaryStore::Instance().Load(kNewSongsFile);
}

// Can be const because it changes the stored file and no field of this object. The result is
// Save's own, and nothing is logged here when it is false.
bool GameStatic::SetListNewSongsFromServer(const std::vector<std::string>& ids) const {
    return BinaryStore::Instance().Save(ids, kNewSongsFile);
}

std::optional<std::vector<std::string>> GameStatic::GetListAllSongsFromServer() const {
    return BinaryStore::Instance().Load(kAllSongsFile);
}

bool GameStatic::SetListAllSongsFromServer(const std::vector<std::string>& ids) const {
    return BinaryStore::Instance().Save(ids, kAllSongsFile);
}

}  // namespace br
