#pragma once
// The asset-delivery service: content packs, one per story week and named by its week id,
// retrieved as asset bundles with progress, status and an error code. A request is polled by the
// caller each frame; the service's own Poll, called by the frame loop, moves its requests on.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/delivery/asset_bundle.hpp"

namespace plat {

enum class PackStatus { Pending, Downloading, WaitingForWifi, Completed, Failed };

enum class PackError {
    None,
    NotAvailable,  // this build has no pack store
    NetworkError,
    PackNotFound,
    InsufficientStorage,
    Damaged,  // the pack arrived but could not be read
};

// The name a log line gives an error ("PackNotFound").
std::string_view PackErrorName(PackError error);

struct PackState {
    PackStatus status = PackStatus::Pending;
    float progress = 0.0f;  // 0 to 1
    PackError error = PackError::None;

    bool IsDone() const { return status == PackStatus::Completed || status == PackStatus::Failed; }
};

// Names one request; 0 is none.
using PackRequestId = std::uint64_t;

enum class CellularAnswer { Allowed, Refused };

class AssetDeliveryService {
public:
    virtual ~AssetDeliveryService() = default;

    virtual PackRequestId RetrievePack(std::string_view packName) = 0;
    // The state of a request; an unknown one reads as failed.
    virtual PackState State(PackRequestId request) const = 0;
    // The bundle of a completed request, once; the request is finished with afterwards.
    virtual std::unique_ptr<AssetBundle> TakeBundle(PackRequestId request) = 0;
    // Drops a request the caller no longer wants.
    virtual void Forget(PackRequestId request) = 0;
    // Asks the player whether downloads may use cellular data; answered from a later Poll.
    virtual void ShowCellularDataConfirmation(std::function<void(CellularAnswer)> onAnswered) = 0;

    virtual void Poll() = 0;
};

// The service the game uses: a "not available" stand-in until the program installs its own.
AssetDeliveryService& AssetDelivery();
// Installs a service (the program at start-up, a test for its duration); returns the previous one.
std::unique_ptr<AssetDeliveryService> InstallAssetDelivery(
    std::unique_ptr<AssetDeliveryService> service);

}  // namespace plat
