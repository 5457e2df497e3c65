/*
 * Fetches content packs from a web address or a local folder into the data folder. RetrievePack
 * only records a request; each Poll takes a file that has arrived and asks for the next, the index
 * first. Files are checked against the index and gathered in an incoming folder, which replaces
 * the pack's own folder once all are stored. Web replies wait in a table keyed by request id until
 * Poll takes them, while folder reads are taken at once. TakeBundle then hands over the finished
 * pack and ends the request.
 */
#include "platform/delivery/pack_store_delivery.hpp"

#include <cctype>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "platform/app/web_link.hpp"
#include "platform/delivery/folder_asset_bundle.hpp"
#include "platform/delivery/sha256.hpp"
#include "platform/files/data_folder.hpp"

namespace plat {
namespace {

constexpr const char* kIndexFile = "index.json";

std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Each path component percent-encoded, the "/" between them kept.
std::string EncodePath(std::string_view path) {
    std::string out;
    for (const char c : path) {
        // Unsigned, because isalnum does not accept negative values, which a plain char may hold
        // for bytes above 0x7f. "a b" becomes "a%20b".
        const auto b = static_cast<unsigned char>(c);
        if (std::isalnum(b) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/')
            out += c;
        else
            out += fmt::format("%{:02X}", b);
    }
    return out;
}

// A member that is a text, or the empty text (a member of another type included).
std::string TextMember(const nlohmann::json& object, const char* name) {
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A SHA-256 digest is 32 bytes, hence 64 hex digits. Upper case is refused because the digest is
// later compared as text.
bool IsHexDigest(std::string_view text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

PackStoreDelivery::PackStoreDelivery(std::string storeAddress) : store_(std::move(storeAddress)) {
    // Fetch adds its own "/", so trailing ones go: "packs//" becomes "packs". A lone "/" stays, as
    // it names the root folder.
    while (store_.size() > 1 && store_.back() == '/')
        store_.pop_back();
}

PackStoreDelivery::~PackStoreDelivery() {
    // The reply callbacks hold this object's address, so transfers still under way are cancelled
    // before it goes.
    for (auto& [id, request] : requests_)
        if (request.transfer) Http().Cancel(request.transfer);
}

bool PackStoreDelivery::IsRemote() const {
    return IsWebLink(store_);
}

DataPath PackStoreDelivery::Incoming(const Request& request) const {
    // Kept apart from the pack's final folder, so that a half-fetched pack never stands under its
    // own name.
    return DataPath(kPacksFolder, ".incoming-" + request.name);
}

PackRequestId PackStoreDelivery::RetrievePack(std::string_view packName) {
    const PackRequestId id = nextId_++;
    Request request;
    request.name = std::string(packName);
    requests_.emplace(id, std::move(request));
    Request& made = requests_.at(id);
    // A bad name still gets an id; the caller sees the failure through State, as with any other
    // error.
    if (!IsSafeName(packName))
        Fail(made, PackError::PackNotFound, "the pack's name is not a plain file name");
    else
        eng::Log::Info("Packs :: fetching {}", packName);
    return id;
}

PackState PackStoreDelivery::State(PackRequestId request) const {
    auto it = requests_.find(request);
    if (it == requests_.end()) return {PackStatus::Failed, 0.0f, PackError::NotAvailable};
    return it->second.state;
}

std::unique_ptr<AssetBundle> PackStoreDelivery::TakeBundle(PackRequestId request) {
    auto it = requests_.find(request);
    if (it == requests_.end() || it->second.state.status != PackStatus::Completed) return nullptr;
    // Moved out because the entry is erased before its name and asset list are used.
    const Request done = std::move(it->second);
    requests_.erase(it);
    const auto root = Data().Resolve(DataPath(kPacksFolder, done.name));
    if (!root) return nullptr;
    std::map<std::string, std::string, std::less<>> files;
    for (const Asset& asset : done.assets)
        files.emplace(asset.path, asset.file);
    return std::make_unique<FolderAssetBundle>(done.name, *root, std::move(files));
}

void PackStoreDelivery::Forget(PackRequestId id) {
    auto it = requests_.find(id);
    if (it == requests_.end()) return;
    if (it->second.transfer) Http().Cancel(it->second.transfer);
    // A failed request has already cleaned up in Fail, and a completed one has had its incoming
    // folder put in place.
    if (!it->second.state.IsDone()) Data().DeleteTree(Incoming(it->second));
    // A reply may have arrived and not yet been taken; ids are not reused, so nothing else would
    // collect it.
    arrived_.erase(id);
    requests_.erase(it);
}

void PackStoreDelivery::ShowCellularDataConfirmation(
    std::function<void(CellularAnswer)> onAnswered) {
    answers_.Post([done = std::move(onAnswered)] {
        if (done) done(CellularAnswer::Allowed);
    });
}

void PackStoreDelivery::Poll() {
    // Callbacks run before the loop, so one that retrieves or forgets a pack does not change the
    // map while it is being walked.
    answers_.RunPending();
    for (auto& [id, request] : requests_) {
        if (request.state.IsDone()) continue;
        if (auto got = arrived_.find(id); got != arrived_.end()) {
            Fetched fetched = std::move(got->second);
            arrived_.erase(got);
            Take(request, std::move(fetched));
        }
        // Taking a file and asking for the next happen in the same Poll. A non-zero transfer means
        // a reply is still due, which keeps each request to one file at a time.
        if (!request.state.IsDone() && !request.transfer) Step(id, request);
    }
}

// Asks for the next file: the index first, then each asset in the index's order.
void PackStoreDelivery::Step(PackRequestId id, Request& request) {
    if (!request.haveIndex) {
        Fetch(id, request, kIndexFile);
    } else if (request.next < request.assets.size()) {
        Fetch(id, request, request.assets[request.next].file);
    } else {
        // Also reached straight after the index when it lists no assets.
        Complete(request);
    }
}

void PackStoreDelivery::Fetch(PackRequestId id, Request& request, const std::string& file) {
    if (IsRemote()) {
        const std::string url = store_ + "/" + EncodePath(request.name + "/" + file);
        // The callback captures the id, not the request, which may be forgotten before the reply
        // comes. It only stores the result; checking and writing wait for Poll.
        request.transfer =
            Http().Send({HttpMethod::Get, url, {}, {}}, [this, id](const HttpResponse& reply) {
                auto it = requests_.find(id);
                if (it == requests_.end()) return;
                it->second.transfer = 0;
                Fetched fetched;
                fetched.ok = reply.Succeeded();
                // Read only when the fetch failed, so its value does not matter for a good reply.
                fetched.error =
                    reply.status == 404 ? PackError::PackNotFound : PackError::NetworkError;
                if (fetched.ok)
                    fetched.bytes = reply.body;
                else
                    eng::Log::Warning("Packs :: {} :: a file failed: {}", it->second.name,
                                      reply.error);
                arrived_.insert_or_assign(id, std::move(fetched));
            });
        return;
    }
    // A folder store: read the file now, one per frame.
    std::ifstream in(std::filesystem::path(store_) / request.name / file, std::ios::binary);
    Fetched fetched;
    fetched.ok = static_cast<bool>(in);
    fetched.error = PackError::PackNotFound;
    if (fetched.ok) fetched.bytes.assign(std::istreambuf_iterator<char>(in), {});
    Take(request, std::move(fetched));
}

void PackStoreDelivery::Take(Request& request, Fetched fetched) {
    if (!fetched.ok) {
        Fail(request, fetched.error,
             request.haveIndex ? "a file of the pack could not be fetched"
                               : "its index could not be fetched");
        return;
    }
    // The index is the first file asked for, so haveIndex tells which kind of file these bytes
    // are.
    const bool stored =
        request.haveIndex ? StoreAsset(request, fetched.bytes) : ReadIndex(request, fetched.bytes);
    if (!stored) return;
    request.state.status = PackStatus::Downloading;
    // Progress counts bytes, not files: with assets of 100 and 300 bytes, storing the first gives
    // 100 / 400 = 0.25. The double keeps the division from being done in integers.
    request.state.progress =
        request.bytesTotal == 0
            ? 0.0f
            : static_cast<float>(static_cast<double>(request.bytesDone) / request.bytesTotal);
}

bool PackStoreDelivery::ReadIndex(Request& request, const std::string& text) {
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
    // fails the checks below.
    const nlohmann::json index = nlohmann::json::parse(text, nullptr, false);
    const nlohmann::json* assets =
        index.is_object() && index.contains("assets") ? &index["assets"] : nullptr;
    if (!assets || !assets->is_array() || TextMember(index, "pack") != request.name) {
        Fail(request, PackError::Damaged, "its index is not a pack index for this name");
        return false;
    }
    for (const nlohmann::json& entry : *assets) {
        Asset asset;
        if (entry.is_object()) {
            asset.path = TextMember(entry, "path");
            asset.file = TextMember(entry, "file");
            asset.sha256 = TextMember(entry, "sha256");
            const auto size = entry.find("size");
            if (size != entry.end() && size->is_number_unsigned())
                asset.size = size->get<std::uint64_t>();
        }
        const DataPath inside(asset.file);
        // Each file must be a path inside the pack, spelled exactly as DataPath gives it back, and
        // must not be the index, which it would overwrite. Missing members read as empty texts and
        // are refused here too.
        if (asset.path.empty() || asset.file.empty() || !inside.IsValid() || inside.IsRoot() ||
            inside.Text() != asset.file || asset.file == kIndexFile || !IsHexDigest(asset.sha256)) {
            Fail(request, PackError::Damaged, "its index lists a file it may not hold");
            return false;
        }
        request.bytesTotal += asset.size;
        request.assets.push_back(std::move(asset));
    }
    request.haveIndex = true;
    // Leftovers of an interrupted fetch are cleared, or they would be put in place along with the
    // new files.
    Data().DeleteTree(Incoming(request));
    return Data().MakeFolder(Incoming(request)) &&
           Data().WriteText(DataPath(Incoming(request).Text() + "/" + kIndexFile), text);
}

bool PackStoreDelivery::StoreAsset(Request& request, const std::string& bytes) {
    const Asset& asset = request.assets[request.next];
    // The size is compared first, so bytes of the wrong length are refused without hashing them.
    if (bytes.size() != asset.size || Sha256Hex(Bytes(bytes)) != asset.sha256) {
        Fail(request, PackError::Damaged,
             fmt::format("{} is not the file its index lists", asset.file));
        return false;
    }
    if (!Data().WriteBytes(DataPath(Incoming(request).Text() + "/" + asset.file), Bytes(bytes))) {
        Fail(request, PackError::InsufficientStorage,
             fmt::format("{} could not be written", asset.file));
        return false;
    }
    request.bytesDone += asset.size;
    // Moves on only after the file is checked and written, so Step then asks for the next one.
    ++request.next;
    return true;
}

void PackStoreDelivery::Complete(Request& request) {
    // Runs after the last asset is stored; until then an earlier copy of the pack keeps its place.
    if (!Data().ReplaceFolder(Incoming(request), DataPath(kPacksFolder, request.name))) {
        Fail(request, PackError::InsufficientStorage, "it could not be put in place");
        return;
    }
    request.state = {PackStatus::Completed, 1.0f, PackError::None};
    eng::Log::Info("Packs :: {} is in place ({} files)", request.name, request.assets.size());
}

void PackStoreDelivery::Fail(Request& request, PackError error, std::string_view why) {
    eng::Log::Error("Packs :: {} :: {}", request.name, why);
    // A request refused for its name also ends here, and no folder path may be built from such a
    // name for deletion.
    if (IsSafeName(request.name)) Data().DeleteTree(Incoming(request));
    // Progress stays where it stopped, so a caller can still show how far the fetch came.
    request.state = {PackStatus::Failed, request.state.progress, error};
}

}  // namespace plat
