/*
 * Sets up the desktop's services at start-up and polls them each frame. InstallDesktopPlatform
 * goes in order of need: the data folder, then the settings loaded from it, then the services
 * built from either. PollServices reaches whichever services are installed at that moment. The
 * advert screen is held here so that both advert networks and DesktopAdScreen share one object.
 */
#include "platform/platform_services.hpp"

#include <unistd.h>

#include <sstream>

#include "engine/core/log.hpp"
#include "platform/ads/simulated_mobile_ad_network.hpp"
#include "platform/ads/simulated_video_ad_network.hpp"
#include "platform/analytics/json_lines_analytics.hpp"
#include "platform/analytics/remote_config_document.hpp"
#include "platform/analytics/remote_value_source.hpp"
#include "platform/app/app_services.hpp"
#include "platform/console/debug_console.hpp"
#include "platform/console/fd_line_reader.hpp"
#include "platform/delivery/asset_delivery_service.hpp"
#include "platform/delivery/pack_store_delivery.hpp"
#include "platform/files/data_folder.hpp"
#include "platform/game_service/game_service.hpp"
#include "platform/http/curl_http_client.hpp"
#include "platform/http/http_client.hpp"
#include "platform/settings/operator_settings.hpp"
#include "platform/sqlite_preferences.hpp"

namespace plat {
namespace {

// Returned by reference so that InstallDesktopPlatform can put a screen into the empty pointer.
std::shared_ptr<SimulatedAdScreen>& InstalledAdScreen() {
    static std::shared_ptr<SimulatedAdScreen> screen;
    return screen;
}

}  // namespace

// Null until InstallDesktopPlatform has made the screen; the caller does not own it.
SimulatedAdScreen* DesktopAdScreen() {
    return InstalledAdScreen().get();
}

void InstallDesktopPlatform(const DesktopPlatformOptions& options) {
    // Goes first, because settings, preferences and analytics are all built from Data().
    InstallDataFolder(
        std::make_unique<DataFolder>(options.dataFolder.value_or(DataFolder::DefaultRoot())));
    eng::Log::Info("Data folder :: {}", Data().Root().string());

    InstallSettings(LoadOperatorSettings(Data()));
    // Split so that each line gets its own log entry: a description of three lines gives three
    // entries with the same prefix.
    std::istringstream lines(Settings().Describe());
    for (std::string line; std::getline(lines, line);)
        eng::Log::Info("Settings :: {}", line);

    InstallPrefs(SqlitePreferences::Open(Data()));
    InstallApp(std::make_unique<DesktopAppServices>(
        Settings().appId,
        options.openLinks ? DesktopAppServices::OpenWithSdl : DesktopAppServices::LogOnly));
    if (options.consoleInput == ConsoleInput::StandardInput)
        Console().AttachSource(std::make_unique<FdLineReader>(STDIN_FILENO));

    // Both simulated advert networks share one screen, so one advert is up at a time.
    const SimulatedAdSettings adSettings = SimulatedAdSettings::From(Settings());
    InstalledAdScreen() = std::make_shared<SimulatedAdScreen>();
    InstallMobileAds(std::make_unique<SimulatedMobileAdNetwork>(InstalledAdScreen(), adSettings));
    InstallVideoAds(std::make_unique<SimulatedVideoAdNetwork>(InstalledAdScreen(), adSettings));
    InstallAnalytics(std::make_unique<JsonLinesAnalytics>(Data()));
    CurlHttpOptions http;
    http.timeoutSeconds = Settings().httpTimeoutSeconds;
    http.caFile = Settings().httpCaFile;
    InstallHttp(std::make_unique<CurlHttpClient>(std::move(http)));
    // With no address set, the service already in place stays; the same goes for the remote values
    // below.
    if (!Settings().packStoreAddress.empty())
        InstallAssetDelivery(std::make_unique<PackStoreDelivery>(Settings().packStoreAddress));
    if (!Settings().remoteConfigAddress.empty())
        InstallRemoteValues(std::make_unique<RemoteConfigDocument>(Settings().remoteConfigAddress));
    // The other kinds start as their desktop defaults: controller haptics, the logging store
    // review, the desktop game service and the "not available" stand-ins.
}

void PollServices() {
    // Goes first, so the callbacks of finished requests have run before the other services are
    // polled in the same frame.
    Http().Poll();
    MobileAds().Poll();
    VideoAds().Poll();
    RemoteValues().Poll();
    AssetDelivery().Poll();
    GameServices().Poll();
    Console().Poll();
}

}  // namespace plat
