/*
 * Keeps two placements cycling through loading, ready and showing. StartLoad rolls an outcome and
 * sets its due time, CompleteDueLoads makes the placement ready or starts over, and Show puts up a
 * card whose end starts the next load. Listener calls go through one queue, which Poll empties
 * last.
 */
#include "platform/ads/simulated_video_ad_network.hpp"

namespace plat {

SimulatedVideoAdNetwork::SimulatedVideoAdNetwork(std::shared_ptr<SimulatedAdScreen> screen,
                                                 SimulatedAdSettings settings, std::uint32_t seed)
    : screen_(std::move(screen)), settings_(settings), dice_(seed) {}

SimulatedVideoAdNetwork::~SimulatedVideoAdNetwork() {
    // The card's callback holds this object and must not outlive it on the shared screen.
    screen_->DropCard(card_);
}

void SimulatedVideoAdNetwork::Initialize(std::string_view gameId, AdTestMode) {
    // A repeated call changes nothing; otherwise it would restart both loads and discard adverts
    // that are ready.
    if (initialized_) return;
    gameId_ = gameId;
    initialized_ = true;
    for (std::string_view name : {kDefaultPlacement, kRewardedPlacement})
        StartLoad(placements_[std::string(name)]);
}

// Unknown names are never ready, since Initialize alone decides which placements load.
bool SimulatedVideoAdNetwork::IsReady(std::string_view placement) const {
    auto it = placements_.find(placement);
    return initialized_ && it != placements_.end() && it->second.ready;
}

void SimulatedVideoAdNetwork::StartLoad(Placement& placement) {
    placement.ready = false;
    placement.loading = true;
    placement.due = screen_->Now() + settings_.loadSeconds;
    placement.outcome = dice_.RollLoad(settings_);
}

void SimulatedVideoAdNetwork::Show(std::string_view name) {
    auto it = placements_.find(name);
    // The callbacks run after this call returns, when the caller's view may no longer be valid, so
    // they take a copy.
    const std::string placement(name);
    // A placement that is not ready fails without a show roll. A failed roll leaves the placement
    // ready for another try.
    if (!IsReady(name) || dice_.Chance(settings_.showFailurePercent)) {
        Finish(placement, VideoAdResult::Failed);
        return;
    }
    const bool rewarded = name == kRewardedPlacement;
    card_ =
        screen_->OpenCard(rewarded ? AdCardKind::Rewarded : AdCardKind::Interstitial,
                          rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds,
                          [this, placement](AdCardEnd end) {
                              // The next load is timed from the card's end, not from its opening.
                              card_ = 0;
                              Finish(placement, end == AdCardEnd::TimeUp ? VideoAdResult::Completed
                                                                         : VideoAdResult::Skipped);
                              StartLoad(placements_[placement]);
                          });
    if (!card_) {
        Finish(placement, VideoAdResult::Failed);
        return;
    }
    // The iterator is valid here because IsReady has found the placement. No load is pending until
    // the card ends, so the placement stays unready while it shows.
    it->second.ready = false;
    notices_.Post([this, placement] {
        if (listener_.onStarted) listener_.onStarted(placement);
    });
}

void SimulatedVideoAdNetwork::Finish(const std::string& placement, VideoAdResult result) {
    notices_.Post([this, placement, result] {
        if (listener_.onFinished) listener_.onFinished(placement, result);
    });
}

void SimulatedVideoAdNetwork::CompleteDueLoads() {
    const double now = screen_->Now();
    for (auto& [name, placement] : placements_) {
        // The loading flag is needed because a finished load keeps its old due time.
        if (!placement.loading || placement.due > now) continue;
        placement.loading = false;
        if (placement.outcome == SimulatedLoad::Filled) {
            placement.ready = true;
            notices_.Post([this, name = name] {
                if (listener_.onReady) listener_.onReady(name);
            });
            continue;
        }
        const std::string error = placement.outcome == SimulatedLoad::Error
                                      ? "simulated network error in " + name
                                      : "no fill for " + name;
        notices_.Post([this, error] {
            if (listener_.onError) listener_.onError(error);
        });
        // Each placement is visited once a pass, so even a load time of 0 retries once per Poll
        // instead of looping here.
        StartLoad(placement);
    }
}

void SimulatedVideoAdNetwork::Poll() {
    // A card that ends here has its finished notice delivered by this same Poll.
    screen_->Update();
    CompleteDueLoads();
    notices_.RunPending();
}

}  // namespace plat
