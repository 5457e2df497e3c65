/*
 * Plays scripted outcomes through a notice queue. Show posts the start and, unless shows are held,
 * the scripted finish; a held show waits for FinishShow. The lambdas read the listener when Poll
 * runs them, not when they are posted.
 */
#include "platform/ads/fake_video_ad_network.hpp"

namespace plat {

void FakeVideoAdNetwork::Initialize(std::string_view gameId, AdTestMode testMode) {
    gameId_ = gameId;
    testMode_ = testMode;
    initialized_ = true;
}

bool FakeVideoAdNetwork::IsReady(std::string_view placement) const {
    if (!initialized_) return false;
    // A placement without a script entry counts as ready; one entry of false makes its shows fail.
    auto it = ready_.find(placement);
    return it == ready_.end() || it->second;
}

void FakeVideoAdNetwork::Show(std::string_view placement) {
    std::string name(placement);
    // Counted before the readiness test, so failed shows count too.
    ++shows_[name];
    if (!IsReady(placement)) {
        FinishShow(placement, VideoAdResult::Failed);
        return;
    }
    notices_.Post([this, name] {
        if (listener_.onStarted) listener_.onStarted(name);
    });
    if (show_ == FakeVideoShow::Hold) return;
    auto it = results_.find(placement);
    FinishShow(placement, it == results_.end() ? VideoAdResult::Completed : it->second);
}

void FakeVideoAdNetwork::FinishShow(std::string_view placement, VideoAdResult result) {
    notices_.Post([this, name = std::string(placement), result] {
        if (listener_.onFinished) listener_.onFinished(name, result);
    });
}

int FakeVideoAdNetwork::ShowCount(std::string_view placement) const {
    auto it = shows_.find(placement);
    return it == shows_.end() ? 0 : it->second;
}

}  // namespace plat
