#pragma once
// The first advert network: a mobile advertising service with an adaptive bottom banner,
// interstitials, rewarded and rewarded-interstitial adverts. Each loaded advert is named by an
// AdId; its notices go to the listener given at Load, and every notice, the initialisation's
// too, is delivered on the main thread from Poll, which the frame loop calls once a frame.
// A released advert sends nothing more, except that one being shown still reports its close.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace plat {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial };

// The formats that pay a reward to a viewer who watches to the end.
constexpr bool IsRewarded(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

// Names one advert of a network; 0 is none.
using AdId = std::uint64_t;

// The notices of one advert; any may be empty.
struct AdListener {
    std::function<void()> onLoaded{};
    std::function<void(const std::string& error)> onFailedToLoad{};
    std::function<void()> onOpened{};
    std::function<void(const std::string& error)> onFailedToShow{};
    // Rewarded formats: the viewer earned the reward (before the close).
    std::function<void()> onRewardEarned{};
    // The advert earned revenue; rewarded interstitials send it.
    std::function<void()> onPaid{};
    // A full-screen advert closed; the game goes on.
    std::function<void()> onClosed{};
};

struct BannerSize {
    int widthPixels = 0;
    int heightPixels = 0;
};

class MobileAdNetwork {
public:
    virtual ~MobileAdNetwork() = default;

    // Starts the network; onInitialized runs once, from a later Poll.
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    // The adverts' volume relative to the application's, 0 to 1.
    virtual void SetAdVolume(float volume) = 0;

    // Loads an advert of a unit; a banner is anchored at the bottom at the full screen width.
    virtual AdId Load(AdFormat format, std::string_view unitId, AdListener listener) = 0;
    virtual bool IsLoaded(AdId ad) const = 0;
    // Full-screen formats present the advert; a banner becomes visible.
    virtual void Show(AdId ad) = 0;
    // Banners only: hides the banner, which stays loaded.
    virtual void Hide(AdId ad) = 0;
    // Banners only: the size on screen, zero until loaded.
    virtual BannerSize BannerPixelSize(AdId ad) const = 0;
    // The caller drops the advert.
    virtual void Release(AdId ad) = 0;

    // Delivers notices. Called by the frame loop.
    virtual void Poll() = 0;
};

// The network the game uses: a "not available" stand-in until the program installs its own.
MobileAdNetwork& MobileAds();
// Installs a network (the program at start-up, a test for its duration); returns the previous one.
std::unique_ptr<MobileAdNetwork> InstallMobileAds(std::unique_ptr<MobileAdNetwork> network);

}  // namespace plat
