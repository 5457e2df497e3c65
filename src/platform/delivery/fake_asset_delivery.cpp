/*
 * Plays scripted pack deliveries without a network or files. RetrievePack records a request, each
 * Poll moves unfinished ones one scripted step on, and Finish settles the result from the pack
 * table. The script steps are shared by all requests, while each request keeps its own position in
 * them.
 */
#include "platform/delivery/fake_asset_delivery.hpp"

namespace plat {

void FakeAssetDelivery::AddPack(std::string name, MemoryAssetBundle::Assets assets,
                                FakePackPlace place) {
    // Replaces an earlier entry of the same name, a scripted failure included.
    packs_.insert_or_assign(std::move(name), Pack{std::move(assets), place, PackError::None});
}

void FakeAssetDelivery::FailPack(std::string name, PackError error) {
    packs_.insert_or_assign(std::move(name), Pack{{}, FakePackPlace::Remote, error});
}

int FakeAssetDelivery::RetrieveCount(std::string_view name) const {
    auto it = retrieves_.find(name);
    return it == retrieves_.end() ? 0 : it->second;
}

PackRequestId FakeAssetDelivery::RetrievePack(std::string_view packName) {
    ++retrieves_[std::string(packName)];
    const PackRequestId id = nextId_++;
    Request request{std::string(packName), 0, {}};
    auto pack = packs_.find(packName);
    // A pack on the device is completed before the id is returned, so State reports it done
    // without a Poll.
    if (pack != packs_.end() && pack->second.place == FakePackPlace::OnDevice) Finish(request);
    requests_.emplace(id, std::move(request));
    return id;
}

PackState FakeAssetDelivery::State(PackRequestId request) const {
    auto it = requests_.find(request);
    if (it == requests_.end()) return {PackStatus::Failed, 0.0f, PackError::NotAvailable};
    return it->second.state;
}

std::unique_ptr<AssetBundle> FakeAssetDelivery::TakeBundle(PackRequestId request) {
    auto it = requests_.find(request);
    if (it == requests_.end() || it->second.state.status != PackStatus::Completed) return nullptr;
    auto pack = packs_.find(it->second.name);
    requests_.erase(it);
    if (pack == packs_.end()) return nullptr;
    // The assets are copied and the pack stays in the table, so it can be retrieved again.
    return std::make_unique<MemoryAssetBundle>(pack->first, pack->second.assets);
}

void FakeAssetDelivery::ShowCellularDataConfirmation(
    std::function<void(CellularAnswer)> onAnswered) {
    ++confirmations_;
    // The answer is read when the callback runs, so SetCellularAnswer still counts between the
    // question and the next Poll.
    answers_.Post([this, done = std::move(onAnswered)] {
        if (cellularAnswer_ == CellularAnswer::Allowed) cellularAllowed_ = true;
        if (done) done(cellularAnswer_);
    });
}

void FakeAssetDelivery::Poll() {
    // Answers run first, so an "allowed" releases waiting requests in this same Poll.
    answers_.RunPending();
    for (auto& [id, request] : requests_) {
        if (request.state.IsDone()) continue;
        if (request.state.status == PackStatus::WaitingForWifi && !cellularAllowed_) continue;
        // With two steps, the first two Polls show them in turn and the third calls Finish. A step
        // that is itself completed or failed ends the request there.
        if (request.step < steps_.size())
            request.state = steps_[request.step++];
        else
            Finish(request);
    }
}

void FakeAssetDelivery::Finish(Request& request) const {
    auto pack = packs_.find(request.name);
    if (pack == packs_.end())
        request.state = {PackStatus::Failed, 0.0f, PackError::PackNotFound};
    else if (pack->second.error != PackError::None)
        request.state = {PackStatus::Failed, request.state.progress, pack->second.error};
    else
        request.state = {PackStatus::Completed, 1.0f, PackError::None};
}

}  // namespace plat
