/*
 * Builds a compact JSON body for each backend request, hands it to the shared GSRestAPI transport
 * and turns the text that comes back into a banner list, a stored chart file or per-song entries
 * in GameStatic. The three requests take the same path: the tuning gate, the body, the transport
 * lookup, then one handler for a reply and one for a failure. No state is held in the class
 * between calls, so the handlers carry their own copies of the ids and the callback.
 */
#include "services/gs_helper.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "foundation/game_config.hpp"
#include "foundation/game_static.hpp"
#include "foundation/level_controller.hpp"
#include "platform/files/data_path.hpp"
#include "services/gs_rest_api.hpp"
#include "services/image_downloader.hpp"

namespace br {
namespace {

// Backup object of the banner request alone; the song requests pass an empty name.
constexpr const char* kMirrorFile = "ads_master.json";

// The phrase counts wherever it stands in the reply, so it is recognised inside a longer message
// too.
bool HasNoData(const std::string& reply) {
    return reply.empty() || reply.find("No have function") != std::string::npos;
}

// The transport in use. A missing one is made now, to serve the next request: this one is
// answered with `none` and not sent.
template <class Callback, class Value>
GSRestAPI* TransportOr(const Callback& callback, Value none) {
    if (GSRestAPI* api = GSRestAPI::Instance.Get()) return api;
    // Without a current world nothing is created, and the callback below still gets its answer.
    if (eng::World* world = eng::World::Current())
        world->CreateObject("GSRestAPI")->AddComponent<GSRestAPI>();
    // Runs before the request method returns, so a caller must be ready for the answer inside its
    // own call.
    if (callback) callback(std::move(none));
    return nullptr;
}

// The name a song's chart is stored under: its file id, which the chart loader looks for.
std::string ChartFileId(const std::string& songId) {
    // Falls back to the song id when there is no level controller, the song is unknown or its file
    // id is empty. A song "12" with the file id "abc" is stored as "abc.json", without one as
    // "12.json".
    const LevelController* levels = LevelController::ins.Get();
    const auto song = levels ? levels->GetSong(songId) : nullptr;
    return song && !song->fileId.empty() ? song->fileId : songId;
}

}  // namespace

// An ordered object keeps insertion order where a plain json object would sort its keys.
nlohmann::ordered_json GSHelper::GetRequestBaseData() {
    return nlohmann::ordered_json::object();
}

void GSHelper::RQGetAdsData(const std::string& gameId, const std::string& adsId,
                            std::function<void(std::optional<BannerDataList>)> callback) {
    // Tested before the transport lookup, so a closed gate does not create a transport either.
    if (GameConfig::isCallApi <= 0) return;
    nlohmann::ordered_json body = GetRequestBaseData();
    body["get_banner_ads"] = true;
    body["gameId"] = gameId;
    body["adsId"] = adsId;
    GSRestAPI* api = TransportOr(callback, std::optional<BannerDataList>());
    if (!api) return;
    // The transport is shared and keeps this field, so it is set again from the tuning value
    // before each banner request. The song requests leave it as they find it.
    api->transport.isUseBackupServer = GameConfig::isUseBackupServer > 0;
    api->GetRequest(
        body.dump(),
        [gameId, adsId, callback](std::string reply) {
            eng::Log::Info("Banner + {} - {} : {}", gameId, adsId, reply);
            std::optional<BannerDataList> list;
            // An empty object is answered as no list without reaching the parser.
            if (!HasNoData(reply) && reply != "{}") list = ParseBannerDataList(reply);
            if (callback) callback(std::move(list));
        },
        [callback] {
            // To the caller a failed request looks the same as a reply without a list.
            if (callback) callback(std::nullopt);
        },
        kMirrorFile);
}

void GSHelper::RQGetSongData(const std::string& songId, std::function<void(bool)> callback) {
    if (GameConfig::isCallApi <= 0) return;
    nlohmann::ordered_json body = GetRequestBaseData();
    body["get_song_data"] = true;
    body["song_id"] = songId;
    GSRestAPI* api = TransportOr(callback, false);
    if (!api) return;
    api->GetRequest(
        body.dump(),
        [songId, callback](std::string reply) {
            bool stored = false;
            // The file id is looked up when the reply arrives, not when the request is made. The
            // reply is written as it came, without being parsed.
            if (!HasNoData(reply))
                stored = ImageDownloader::writeText(
                    plat::DataPath("", ChartFileId(songId) + ".json"), reply);
            if (callback) callback(stored);
        },
        [callback] {
            if (callback) callback(false);
        },
        {});
}

void GSHelper::RQGetAllSongData(int version, int id, std::function<void(bool)> callback) {
    if (GameConfig::isCallApi <= 0) return;
    nlohmann::ordered_json body = GetRequestBaseData();
    body["get_all_song_data"] = true;
    body["version"] = version;
    body["id"] = id;
    GSRestAPI* api = TransportOr(callback, false);
    if (!api) return;
    // Dumped once, so the text logged with the reply is exactly the text that was sent.
    const std::string params = body.dump();
    api->GetRequest(
        params,
        [params, callback](std::string reply) {
            eng::Log::Info("ALL SONG DATA DOWNLOAD parrams : {}", params);
            eng::Log::Info("ALL SONG DATA DOWNLOAD respons : {}", reply);
            // With exceptions switched off, malformed text gives a discarded value, and no data
            // gives null. Neither is an object, so the one test below catches both.
            const nlohmann::json catalogue =
                HasNoData(reply) ? nlohmann::json() : nlohmann::json::parse(reply, nullptr, false);
            // Reported only once the reply has been read as a catalogue.
            if (!catalogue.is_object()) {
                if (callback) callback(false);
                return;
            }
            const auto versionMember = catalogue.find("new_version");
            // Used for the log line only; a missing or non-integer member reads as 0.
            const long long newVersion =
                versionMember != catalogue.end() && versionMember->is_number_integer()
                    ? versionMember->get<long long>()
                    : 0;
            const auto songs = catalogue.find("list_songs");
            const bool haveSongs = songs != catalogue.end() && songs->is_array();
            eng::Log::Info("ALL SONG DATA DOWNLOAD new song count  : {} new version {}",
                           haveSongs ? songs->size() : 0, newVersion);
            if (haveSongs)
                for (const nlohmann::json& song : *songs) {
                    // An entry without a text id is skipped and the remaining ones are still
                    // stored, each as its whole JSON text.
                    const auto songId = song.find("song_id");
                    if (songId != song.end() && songId->is_string())
                        GameStatic::setSongInfo(songId->get<std::string>(), song.dump());
                }
            // Also true when list_songs is absent or empty: it tells of a readable catalogue, not
            // of new songs.
            if (callback) callback(true);
        },
        [callback] {
            if (callback) callback(false);
        },
        {});
}

}  // namespace br
