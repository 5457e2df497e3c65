/*
 * Runs HTTP requests through one libcurl multi handle. Send sets up an easy handle for each
 * request and files it in transfers_ under its id; Poll drives the whole set, turns finished
 * transfers into replies and then runs the callbacks. A request that could not start is filed too,
 * without an easy handle, so that its failure also arrives from Poll. An easy handle must leave
 * the multi handle before its Transfer is destroyed; Cancel, Poll and the destructor keep to that
 * order.
 */
#include "platform/http/curl_http_client.hpp"

#include <curl/curl.h>

#include <cmath>
#include <vector>

#include "engine/core/log.hpp"

namespace plat {
namespace {

void InitCurlOnce() {
    // The static keeps the result of the one global start, so a failure is logged again for each
    // client built but not retried.
    static const bool initialised = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == 0; }();
    if (!initialised) eng::Log::Error("HTTP :: libcurl could not be initialised");
}

CURLM* Multi(void* multi) {
    return static_cast<CURLM*>(multi);
}

}  // namespace

// Owns what libcurl only points to while a transfer runs: the request body, both lists, and itself
// as the target of Write. It lives behind a unique_ptr because its address must not change.
struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_slist* resolve = nullptr;
    HttpRequest request;
    Callback callback;
    std::string body;
    std::size_t maxBodyBytes = 0;
    bool tooLarge = false;

    ~Transfer() {
        // The easy handle goes first, since it still refers to both lists.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
        if (resolve) curl_slist_free_all(resolve);
    }

    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
        auto* transfer = static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        // A body of exactly the limit passes: with a limit of 10 and 8 bytes held, 2 more fit,
        // while a piece of 3 is refused whole.
        if (transfer->body.size() + bytes > transfer->maxBodyBytes) {
            transfer->tooLarge = true;
            return 0;  // libcurl ends the transfer with a write error
        }
        transfer->body.append(data, bytes);
        return bytes;
    }
};

CurlHttpClient::CurlHttpClient(CurlHttpOptions options) : options_(std::move(options)) {
    InitCurlOnce();
    multi_ = curl_multi_init();
    if (!multi_) eng::Log::Error("HTTP :: libcurl gave no transfer set; every request will fail");
}

CurlHttpClient::~CurlHttpClient() {
    // Requests still under way are dropped without running their callbacks.
    for (auto& [id, transfer] : transfers_)
        if (multi_ && transfer->easy) curl_multi_remove_handle(Multi(multi_), transfer->easy);
    transfers_.clear();
    if (multi_) curl_multi_cleanup(Multi(multi_));
}

HttpRequestId CurlHttpClient::Send(HttpRequest request, Callback callback) {
    const HttpRequestId id = nextId_++;
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->callback = std::move(callback);
    transfer->maxBodyBytes = options_.maxBodyBytes;
    CURL* easy = multi_ ? curl_easy_init() : nullptr;
    transfer->easy = easy;
    if (!easy) {
        // Fails at the next Poll like any other request, never inside Send.
        transfers_.emplace(id, std::move(transfer));
        return id;
    }
    const HttpRequest& r = transfer->request;
    // libcurl takes a total limit of 0 as none, so the floor is 1 ms: 30 s gives 30000, and 0 or
    // less gives 1.
    const long timeoutMs = std::lround(std::fmax(options_.timeoutSeconds, 0.001f) * 1000.0f);
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE,
                     reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options_.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    for (const auto& [name, value] : r.headers)
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    for (const std::string& entry : options_.resolve)
        transfer->resolve = curl_slist_append(transfer->resolve, entry.c_str());
    if (transfer->resolve) curl_easy_setopt(easy, CURLOPT_RESOLVE, transfer->resolve);
    if (r.method == HttpMethod::Post || !r.body.empty()) {
        // libcurl does not copy the body, so this points into the request that the transfer keeps.
        // Setting it turns the request into a POST, which a GET with a body undoes below by naming
        // its method.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        if (r.method == HttpMethod::Get) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "GET");
    }
    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        // A null easy handle marks the transfer as never started, which the next Poll reports.
        curl_easy_cleanup(easy);
        transfer->easy = nullptr;
    }
    transfers_.emplace(id, std::move(transfer));
    return id;
}

void CurlHttpClient::Cancel(HttpRequestId id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    if (it->second->easy) curl_multi_remove_handle(Multi(multi_), it->second->easy);
    transfers_.erase(it);
}

void CurlHttpClient::Poll() {
    std::vector<std::pair<HttpRequestId, HttpResponse>> done;
    // Transfers that never started fail now.
    for (const auto& [id, transfer] : transfers_)
        if (!transfer->easy)
            done.emplace_back(id, HttpResponse::ConnectionFailure("the transfer could not start"));
    if (multi_ && !transfers_.empty()) {
        int running = 0;
        curl_multi_perform(Multi(multi_), &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            void* tag = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &tag);
            const auto id = static_cast<HttpRequestId>(reinterpret_cast<std::uintptr_t>(tag));
            auto it = transfers_.find(id);
            if (it == transfers_.end()) continue;
            Transfer& transfer = *it->second;
            const CURLcode code = message->data.result;
            // An HTTP error status still ends in CURLE_OK; Status() then tells a 404 from a 200.
            if (code == CURLE_OK) {
                long status = 0;
                curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
                done.emplace_back(
                    id, HttpResponse::Status(static_cast<int>(status), std::move(transfer.body)));
            } else if (transfer.tooLarge) {
                // libcurl's own code would say only that writing failed, so the flag set in Write
                // picks the text.
                done.emplace_back(id, HttpResponse::ConnectionFailure("the reply is too large"));
            } else {
                done.emplace_back(id, HttpResponse::ConnectionFailure(curl_easy_strerror(code)));
            }
        }
    }
    // Callbacks run last: one may send or cancel requests.
    for (auto& [id, response] : done) {
        // Looked up again because an earlier callback in this loop may have cancelled the request.
        // The entry is erased before its callback runs, so a Cancel of its own id from there does
        // nothing.
        auto it = transfers_.find(id);
        if (it == transfers_.end()) continue;
        std::unique_ptr<Transfer> transfer = std::move(it->second);
        transfers_.erase(it);
        if (transfer->easy) curl_multi_remove_handle(Multi(multi_), transfer->easy);
        if (transfer->callback) transfer->callback(response);
    }
}

}  // namespace plat
