#pragma once
// The second advert network of tests, with scripted outcomes: each placement is ready or not and
// each show of it finishes as scripted, or is held until the test finishes it. Notices arrive at
// the next Poll. Main thread only.
#include <map>
#include <string>

#include "platform/ads/video_ad_network.hpp"
#include "platform/callback_queue.hpp"

namespace plat {

enum class FakeVideoShow { Finish, Hold };

class FakeVideoAdNetwork : public VideoAdNetwork {
public:
    // Script (defaults: every placement is ready once initialised and every show completes).
    void SetReady(std::string_view placement, bool ready) {
        ready_[std::string(placement)] = ready;
    }
    void SetResult(std::string_view placement, VideoAdResult result) {
        results_[std::string(placement)] = result;
    }
    void SetShow(FakeVideoShow show) { show_ = show; }
    // Finishes a show that was held.
    void FinishShow(std::string_view placement, VideoAdResult result);

    // Observe.
    int ShowCount(std::string_view placement) const;
    const std::string& GameId() const { return gameId_; }
    AdTestMode TestMode() const { return testMode_; }

    void Initialize(std::string_view gameId, AdTestMode testMode) override;
    bool IsInitialized() const override { return initialized_; }
    void SetListener(VideoAdListener listener) override { listener_ = std::move(listener); }
    bool IsReady(std::string_view placement) const override;
    void Show(std::string_view placement) override;
    void Poll() override { notices_.RunPending(); }

private:
    VideoAdListener listener_;
    CallbackQueue notices_;
    std::map<std::string, bool, std::less<>> ready_;
    std::map<std::string, VideoAdResult, std::less<>> results_;
    std::map<std::string, int, std::less<>> shows_;
    FakeVideoShow show_ = FakeVideoShow::Finish;
    std::string gameId_;
    AdTestMode testMode_ = AdTestMode::Off;
    bool initialized_ = false;
};

}  // namespace plat
