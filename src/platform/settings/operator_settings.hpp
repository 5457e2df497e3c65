#pragma once
// The operator's settings: account ids, addresses and the advert simulation, from settings.json
// in the data folder with environment overrides BEATRIVAL_<NAME> (docs/settings.md). Nothing here
// is committed with the game. Secrets are never logged: Describe() masks them.
// Read at start-up on the main thread; plain data afterwards.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/data_folder.hpp"

namespace plat {

struct OperatorSettings {
    static constexpr const char* kFileName = "settings.json";

    // The application's id in its store, also the backend's game id before ".Android".
    std::string appId;
    // The store's details-page address; the game appends "?id=" and the application id.
    std::string storeAddress;

    // The first advert network's unit ids.
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string rewardedInterstitialAdUnitId;
    // The second advert network's game id.
    std::string videoAdsGameId;

    // The backend: "https://" key "." stage "." domain "/callback/" key "/" credential "/" secret.
    std::string backendKey;  // secret
    std::string backendStage = "LIVE";
    std::string backendDomain;
    std::string backendCredential = "SS";
    std::string backendSecret;  // secret
    std::string backupServerUrl;

    // Where remote tuning values come from: an http(s) address or a file; empty for none.
    std::string remoteConfigAddress;
    // Where content packs come from: an http(s) base address or a folder; empty for none.
    std::string packStoreAddress;

    // Every HTTP request's time limit in seconds, connecting included.
    float httpTimeoutSeconds = 30.0f;
    // A certificate file trusted instead of the system's (a private server); empty for the
    // system's. Peers are verified either way.
    std::string httpCaFile;

    // The simulated advert networks.
    int adFillPercent = 100;
    int adFailurePercent = 0;
    int adShowFailurePercent = 0;
    float adLoadSeconds = 1.0f;
    float interstitialSeconds = 5.0f;
    float rewardedSeconds = 15.0f;

    // Every setting, one per line, "name :: value", with secrets masked.
    std::string Describe() const;
};

// Reads a variable of the environment; empty when it is not set.
using EnvironmentReader = std::function<std::optional<std::string>(const std::string& name)>;
std::optional<std::string> ProcessEnvironment(const std::string& name);

// The environment variable of a setting: "backendSecret" -> "BEATRIVAL_BACKEND_SECRET".
std::string EnvironmentName(std::string_view setting);

// Defaults, then settings.json (a missing file is fine; a bad file or value is logged and
// skipped), then the environment.
OperatorSettings LoadOperatorSettings(const DataFolder& folder,
                                      const EnvironmentReader& environment = ProcessEnvironment);

// The settings the game uses: defaults until the program installs the loaded ones.
const OperatorSettings& Settings();
// Installs settings; returns the previous ones.
OperatorSettings InstallSettings(OperatorSettings settings);

}  // namespace plat
