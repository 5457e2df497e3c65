#pragma once
// The desktop's second advert network: it behaves like a real video network serving test
// adverts. Once started, each of its two placements (the default one, an interstitial, and
// "rewardedVideo") loads after the settings' load time and fills, fails or finds no fill as the
// settings' chances say; a failed load is tried again after the same time, and a placement loads
// its next advert as soon as a show has ended. A show puts a card on the shared advert screen and
// finishes Completed when its countdown runs out, Skipped when the player closes it first, and
// Failed when the placement is not ready, the screen is taken or the show fails; every show ends
// in exactly one finished notice. Notices wait for Poll (the frame loop's input phase).
// Main thread only.
#include <map>
#include <memory>
#include <string>

#include "platform/ads/simulated_ad_screen.hpp"
#include "platform/ads/simulated_ad_settings.hpp"
#include "platform/ads/video_ad_network.hpp"
#include "platform/callback_queue.hpp"

namespace plat {

class SimulatedVideoAdNetwork : public VideoAdNetwork {
public:
    SimulatedVideoAdNetwork(std::shared_ptr<SimulatedAdScreen> screen, SimulatedAdSettings settings,
                            std::uint32_t seed = AdDice::kDefaultSeed + 1);
    ~SimulatedVideoAdNetwork() override;
    SimulatedVideoAdNetwork(const SimulatedVideoAdNetwork&) = delete;
    SimulatedVideoAdNetwork& operator=(const SimulatedVideoAdNetwork&) = delete;

    void Initialize(std::string_view gameId, AdTestMode testMode) override;
    bool IsInitialized() const override { return initialized_; }
    void SetListener(VideoAdListener listener) override { listener_ = std::move(listener); }
    bool IsReady(std::string_view placement) const override;
    void Show(std::string_view placement) override;
    void Poll() override;

    const std::string& GameId() const { return gameId_; }

private:
    struct Placement {
        bool ready = false;
        bool loading = false;
        double due = 0;
        SimulatedLoad outcome = SimulatedLoad::NoFill;
    };

    void StartLoad(Placement& placement);
    void CompleteDueLoads();
    void Finish(const std::string& placement, VideoAdResult result);

    std::shared_ptr<SimulatedAdScreen> screen_;
    SimulatedAdSettings settings_;
    AdDice dice_;
    VideoAdListener listener_;
    CallbackQueue notices_;
    std::map<std::string, Placement, std::less<>> placements_;
    std::string gameId_;
    AdCardId card_ = 0;
    bool initialized_ = false;
};

}  // namespace plat
