#pragma once
// The asset delivery of tests: packs the test adds (on the device already, or fetched through
// scripted progress states, one per Poll), packs that fail with a given error, and a scripted
// answer to the cellular-data question. A waiting-for-Wi-Fi state holds until cellular data is
// allowed. Any other pack is not found. Main thread only.
#include <map>
#include <string>
#include <vector>

#include "platform/callback_queue.hpp"
#include "platform/delivery/asset_delivery_service.hpp"

namespace plat {

enum class FakePackPlace { OnDevice, Remote };

class FakeAssetDelivery : public AssetDeliveryService {
public:
    // Script.
    void AddPack(std::string name, MemoryAssetBundle::Assets assets,
                 FakePackPlace place = FakePackPlace::Remote);
    void FailPack(std::string name, PackError error);
    // The states a remote pack goes through, one per Poll, before it completes or fails.
    void SetProgressSteps(std::vector<PackState> steps) { steps_ = std::move(steps); }
    void SetCellularAnswer(CellularAnswer answer) { cellularAnswer_ = answer; }

    // Observe.
    int RetrieveCount(std::string_view name) const;
    int ConfirmationCount() const { return confirmations_; }

    PackRequestId RetrievePack(std::string_view packName) override;
    PackState State(PackRequestId request) const override;
    std::unique_ptr<AssetBundle> TakeBundle(PackRequestId request) override;
    void Forget(PackRequestId request) override { requests_.erase(request); }
    void ShowCellularDataConfirmation(std::function<void(CellularAnswer)> onAnswered) override;
    void Poll() override;

private:
    struct Pack {
        MemoryAssetBundle::Assets assets;
        FakePackPlace place = FakePackPlace::Remote;
        PackError error = PackError::None;
    };
    struct Request {
        std::string name;
        std::size_t step = 0;
        PackState state;
    };

    void Finish(Request& request) const;

    std::map<std::string, Pack, std::less<>> packs_;
    std::map<PackRequestId, Request> requests_;
    std::map<std::string, int, std::less<>> retrieves_;
    std::vector<PackState> steps_;
    CallbackQueue answers_;
    CellularAnswer cellularAnswer_ = CellularAnswer::Allowed;
    bool cellularAllowed_ = false;
    int confirmations_ = 0;
    PackRequestId nextId_ = 1;
};

}  // namespace plat
