#pragma once
// The asset delivery of a build without a pack store: every request fails with NotAvailable, and
// the first logs that content packs are not available. Main thread only.
#include "platform/callback_queue.hpp"
#include "platform/delivery/asset_delivery_service.hpp"
#include "platform/unavailable_notice.hpp"

namespace plat {

class UnavailableAssetDelivery : public AssetDeliveryService {
public:
    PackRequestId RetrievePack(std::string_view packName) override;
    PackState State(PackRequestId request) const override;
    std::unique_ptr<AssetBundle> TakeBundle(PackRequestId) override { return nullptr; }
    void Forget(PackRequestId) override {}
    void ShowCellularDataConfirmation(std::function<void(CellularAnswer)> onAnswered) override;
    void Poll() override { answers_.RunPending(); }

private:
    UnavailableNotice notice_{"Content packs"};
    CallbackQueue answers_;
    PackRequestId nextId_ = 1;
};

}  // namespace plat
