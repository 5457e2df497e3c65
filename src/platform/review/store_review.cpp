/*
 * Answers a review request with one log line; the accessor and the installer share one slot, which
 * makes the logging prompt when no other has been installed.
 */
#include "platform/review/store_review.hpp"

#include "engine/core/log.hpp"
#include "platform/service_slot.hpp"

namespace plat {

void LoggingStoreReview::RequestReview() {
    eng::Log::Info("Store review :: the review prompt would open here; a desktop only logs it");
}

StoreReviewService& StoreReview() {
    return SlotOf<StoreReviewService, LoggingStoreReview>().Get();
}

std::unique_ptr<StoreReviewService> InstallStoreReview(std::unique_ptr<StoreReviewService> review) {
    return SlotOf<StoreReviewService, LoggingStoreReview>().Install(std::move(review));
}

}  // namespace plat
