#pragma once
// The HTTP(S) client: requests are started at once and their replies arrive later, delivered on
// the main thread from Poll, which the frame loop calls once a frame. A status of 400 or more is
// a failure, like a connection error. No log line of the client holds a request's address, which
// may carry a secret. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

enum class HttpResult {
    Ok,               // a status below 400 and the whole body
    HttpError,        // the server answered with a status of 400 or more
    ConnectionError,  // no complete reply: no network, refused, TLS, cut off
};

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    int status = 0;     // 0 when no reply arrived
    std::string body;   // complete replies only
    std::string error;  // what went wrong, for the log

    bool Succeeded() const { return result == HttpResult::Ok; }

    static HttpResponse Ok(std::string body, int status = 200);
    static HttpResponse Status(int status, std::string body = {});
    static HttpResponse ConnectionFailure(std::string error);
};

// Names one request; 0 is none.
using HttpRequestId = std::uint64_t;

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    // Starts a request; callback runs once, from a later Poll, unless the request is cancelled.
    virtual HttpRequestId Send(HttpRequest request, Callback callback) = 0;
    // Drops a request that has not finished; its callback never runs.
    virtual void Cancel(HttpRequestId id) = 0;
    // Delivers finished requests. Called by the frame loop.
    virtual void Poll() = 0;
};

// The client the game uses: a "not available" stand-in until the program installs its own.
HttpClient& Http();
// Installs a client (the program at start-up, a test for its duration); returns the previous one.
std::unique_ptr<HttpClient> InstallHttp(std::unique_ptr<HttpClient> client);

}  // namespace plat
