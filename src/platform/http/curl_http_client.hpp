#pragma once
// The desktop's HTTP(S) client over libcurl's multi interface: Send only queues a transfer, and
// Poll, called once a frame, moves every transfer on without blocking and delivers the finished
// ones. No thread of ours. TLS peers are always verified; only http and https are spoken, a
// redirect is followed only to https; every request has a time limit; a reply larger than the
// limit is cut off as a failure. Error texts are libcurl's fixed ones, never its detail buffer,
// which can name the host (and a host may carry a key). Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/http/http_client.hpp"

namespace plat {

struct CurlHttpOptions {
    // Seconds a request may take from start to its last byte, connecting included.
    float timeoutSeconds = 30.0f;
    // A certificate file trusted instead of the system's; empty for the system's store.
    std::string caFile;
    // Replies above this many bytes fail.
    std::size_t maxBodyBytes = std::size_t{256} << 20;
    // Host names answered without asking the name service, as "host:port:address" (tests reach
    // a backend whose host name carries its key on 127.0.0.1 this way).
    std::vector<std::string> resolve;
};

class CurlHttpClient : public HttpClient {
public:
    explicit CurlHttpClient(CurlHttpOptions options = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpRequestId Send(HttpRequest request, Callback callback) override;
    void Cancel(HttpRequestId id) override;
    void Poll() override;

private:
    struct Transfer;

    CurlHttpOptions options_;
    void* multi_ = nullptr;  // CURLM*, kept out of the header
    HttpRequestId nextId_ = 1;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace plat
