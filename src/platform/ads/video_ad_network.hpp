#pragma once
// The second advert network: a video-advertising service started with a game id, showing named
// placements (the default placement serves as an interstitial, "rewardedVideo" as a rewarded
// advert). Its notices go to one listener, delivered on the main thread from Poll, which the
// frame loop calls once a frame. Every show ends in exactly one finished notice. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace plat {

enum class VideoAdResult { Failed, Skipped, Completed };
enum class AdTestMode { Off, On };

struct VideoAdListener {
    std::function<void(const std::string& placement)> onReady{};
    std::function<void(const std::string& error)> onError{};
    std::function<void(const std::string& placement)> onStarted{};
    std::function<void(const std::string& placement, VideoAdResult result)> onFinished{};
};

class VideoAdNetwork {
public:
    static constexpr std::string_view kDefaultPlacement = "video";
    static constexpr std::string_view kRewardedPlacement = "rewardedVideo";

    virtual ~VideoAdNetwork() = default;

    virtual void Initialize(std::string_view gameId, AdTestMode testMode) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetListener(VideoAdListener listener) = 0;
    virtual bool IsReady(std::string_view placement) const = 0;
    // Shows a placement; the listener hears its start and, later, exactly one finished notice
    // (Failed at once when the placement is not ready).
    virtual void Show(std::string_view placement) = 0;

    // Delivers notices. Called by the frame loop.
    virtual void Poll() = 0;
};

// The network the game uses: a "not available" stand-in until the program installs its own.
VideoAdNetwork& VideoAds();
// Installs a network (the program at start-up, a test for its duration); returns the previous one.
std::unique_ptr<VideoAdNetwork> InstallVideoAds(std::unique_ptr<VideoAdNetwork> network);

}  // namespace plat
