/*
 * Answers requests with failures, queued so that callers hear them from Poll just as they would
 * from a working network.
 */
#include "platform/ads/unavailable_ad_networks.hpp"

namespace plat {
namespace {

constexpr const char* kNoAdverts = "adverts are not available";

}  // namespace

void UnavailableMobileAdNetwork::Initialize(std::function<void()> onInitialized) {
    notice_.Log();
    initialization_.Post([this, done = std::move(onInitialized)] {
        initialized_ = true;
        if (done) done();
    });
}

AdId UnavailableMobileAdNetwork::Load(AdFormat format, std::string_view unitId,
                                      AdListener listener) {
    notice_.Log();
    // Registered although it can never load, so that the failure has an id and a listener to go
    // to.
    const AdId id = ads_.Add(format, unitId, std::move(listener));
    ads_.Queue(id, AdNotice::FailedToLoad, kNoAdverts);
    return id;
}

void UnavailableMobileAdNetwork::Show(AdId ad) {
    // Unknown ids and banners get no notice; FailedToShow is for full-screen formats.
    if (AdRegistry::Ad* found = ads_.Find(ad); found && found->format != AdFormat::Banner)
        ads_.Queue(ad, AdNotice::FailedToShow, kNoAdverts);
}

void UnavailableMobileAdNetwork::Poll() {
    initialization_.RunPending();
    ads_.Deliver();
}

void UnavailableVideoAdNetwork::Initialize(std::string_view, AdTestMode) {
    notice_.Log();
    // Set at once, as there is no completion callback to wait for.
    initialized_ = true;
}

void UnavailableVideoAdNetwork::Show(std::string_view placement) {
    notice_.Log();
    // The name is copied because the view may not last until Poll.
    notices_.Post([this, name = std::string(placement)] {
        if (listener_.onFinished) listener_.onFinished(name, VideoAdResult::Failed);
    });
}

}  // namespace plat
