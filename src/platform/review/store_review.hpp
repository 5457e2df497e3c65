#pragma once
// The store-review prompt. On a desktop it only logs: it never opens a browser, headless or
// not. Main thread only.
#include <memory>

namespace plat {

class StoreReviewService {
public:
    virtual ~StoreReviewService() = default;
    virtual void RequestReview() = 0;
};

class LoggingStoreReview : public StoreReviewService {
public:
    void RequestReview() override;
};

// The prompt of tests: counts the requests.
class FakeStoreReview : public StoreReviewService {
public:
    void RequestReview() override { ++requests_; }
    int RequestCount() const { return requests_; }

private:
    int requests_ = 0;
};

StoreReviewService& StoreReview();
// Installs a prompt (a test for its duration); returns the previous one.
std::unique_ptr<StoreReviewService> InstallStoreReview(std::unique_ptr<StoreReviewService> review);

}  // namespace plat
