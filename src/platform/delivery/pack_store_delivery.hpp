#pragma once
// The desktop's asset delivery: content packs from the operator's pack store, either a folder or
// an http(s) base address, holding one folder per pack (named by its week id) with an index.json
// that lists every file with its size and SHA-256 (docs/formats.md, "Content packs"). A request
// reads the index, then fetches one file at a time, checks its size and digest and writes it
// into a fresh folder of the data folder; once every file is there the folder is put in the
// place of packs/<name> by renames. Any failure removes the fresh folder and keeps the pack that
// was there. Progress is the share of the index's bytes that have arrived. Names from the store
// (the pack name, the index's files) are checked, so nothing is written outside packs/<name>.
// A desktop has no cellular data, so no request ever waits for Wi-Fi. Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/callback_queue.hpp"
#include "platform/delivery/asset_delivery_service.hpp"
#include "platform/files/data_path.hpp"
#include "platform/http/http_client.hpp"

namespace plat {

class PackStoreDelivery : public AssetDeliveryService {
public:
    static constexpr const char* kPacksFolder = "packs";

    explicit PackStoreDelivery(std::string storeAddress);
    ~PackStoreDelivery() override;
    PackStoreDelivery(const PackStoreDelivery&) = delete;
    PackStoreDelivery& operator=(const PackStoreDelivery&) = delete;

    PackRequestId RetrievePack(std::string_view packName) override;
    PackState State(PackRequestId request) const override;
    std::unique_ptr<AssetBundle> TakeBundle(PackRequestId request) override;
    void Forget(PackRequestId request) override;
    void ShowCellularDataConfirmation(std::function<void(CellularAnswer)> onAnswered) override;
    void Poll() override;

private:
    struct Asset {
        std::string path;  // resource path
        std::string file;  // under the pack's folder
        std::uint64_t size = 0;
        std::string sha256;
    };
    struct Request {
        std::string name;
        PackState state;
        bool haveIndex = false;
        std::vector<Asset> assets;
        std::size_t next = 0;
        std::uint64_t bytesDone = 0;
        std::uint64_t bytesTotal = 0;
        HttpRequestId transfer = 0;
    };
    // A fetched file: its bytes, or the error it failed with.
    struct Fetched {
        bool ok = false;
        PackError error = PackError::None;
        std::string bytes;
    };

    void Step(PackRequestId id, Request& request);
    void Fetch(PackRequestId id, Request& request, const std::string& file);
    void Take(Request& request, Fetched fetched);
    bool ReadIndex(Request& request, const std::string& text);
    bool StoreAsset(Request& request, const std::string& bytes);
    void Complete(Request& request);
    void Fail(Request& request, PackError error, std::string_view why);
    DataPath Incoming(const Request& request) const;
    bool IsRemote() const;

    std::string store_;
    std::map<PackRequestId, Request> requests_;
    std::map<PackRequestId, Fetched> arrived_;
    CallbackQueue answers_;
    PackRequestId nextId_ = 1;
};

}  // namespace plat
