/*
 * Names the pack errors, supplies the answers given where no pack store exists, and gives access
 * to the service in use. The unavailable service still hands out request ids, so callers follow
 * their usual path and learn of the failure from State.
 */
#include "platform/delivery/asset_delivery_service.hpp"

#include "platform/delivery/unavailable_asset_delivery.hpp"
#include "platform/service_slot.hpp"

namespace plat {

std::string_view PackErrorName(PackError error) {
    switch (error) {
        case PackError::None:
            return "None";
        case PackError::NotAvailable:
            return "NotAvailable";
        case PackError::NetworkError:
            return "NetworkError";
        case PackError::PackNotFound:
            return "PackNotFound";
        case PackError::InsufficientStorage:
            return "InsufficientStorage";
        case PackError::Damaged:
            return "Damaged";
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // when a new one is left out.
    return "Unknown";
}

PackRequestId UnavailableAssetDelivery::RetrievePack(std::string_view) {
    notice_.Log();
    return nextId_++;
}

PackState UnavailableAssetDelivery::State(PackRequestId) const {
    return {PackStatus::Failed, 0.0f, PackError::NotAvailable};
}

void UnavailableAssetDelivery::ShowCellularDataConfirmation(
    std::function<void(CellularAnswer)> onAnswered) {
    // The refusal is queued, so the callback does not run inside this call.
    answers_.Post([done = std::move(onAnswered)] {
        if (done) done(CellularAnswer::Refused);
    });
}

AssetDeliveryService& AssetDelivery() {
    return SlotOf<AssetDeliveryService, UnavailableAssetDelivery>().Get();
}

std::unique_ptr<AssetDeliveryService> InstallAssetDelivery(
    std::unique_ptr<AssetDeliveryService> service) {
    return SlotOf<AssetDeliveryService, UnavailableAssetDelivery>().Install(std::move(service));
}

}  // namespace plat
