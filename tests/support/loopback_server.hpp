#pragma once
// Real HTTP(S) servers on 127.0.0.1 for the network tests, each on its own free port and thread.
// HTTPS servers use a certificate for 127.0.0.1 (and for the test backend's host names,
// *.LIVE.backend.test) that the openssl tool makes once per test process; the client trusts it
// through its certificate-file setting, so verification stays on. A second certificate, trusted by
// nobody, stands for a bad one. The standard routes answer the network table's rows. Handlers that
// stall wait until the server stops.
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "platform/http/curl_http_client.hpp"

namespace test {

struct TestCertificate {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

// The certificate the tests' clients trust.
const TestCertificate& TrustedCertificate();
// A self-signed certificate for 127.0.0.1 that no client trusts.
const TestCertificate& UntrustedCertificate();

enum class Scheme { Http, Https };

class LoopbackServer {
public:
    explicit LoopbackServer(Scheme scheme = Scheme::Https,
                            const TestCertificate& certificate = TrustedCertificate());
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Routes are added before Start.
    httplib::Server& Routes() { return *server_; }
    // The standard rows: /good (JSON), /missing (404), /broken (500), /truncated (cut short),
    // /stall (never finishes), /not-json, /picture (a PNG), /not-a-picture, and /to-http (a
    // redirect to `httpTarget` + "/good").
    void AddStandardRoutes(const std::string& httpTarget = {});
    void Start();

    int Port() const { return port_; }
    std::string Url(std::string_view path = {}) const;
    bool Stopping() const { return stopping_; }

private:
    Scheme scheme_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    int port_ = 0;
};

// The three servers of the network table: plain HTTP (the target of the redirect), HTTPS with
// the standard routes and any the test adds, and HTTPS with the untrusted certificate.
struct NetworkTable {
    explicit NetworkTable(const std::function<void(httplib::Server&)>& moreHttpsRoutes = {});

    LoopbackServer http{Scheme::Http};
    LoopbackServer https;
    LoopbackServer untrusted{Scheme::Https, UntrustedCertificate()};
};

// The client options of the network tests: a short time limit and the trusted certificate.
plat::CurlHttpOptions TestClientOptions();

// The bytes of a small real PNG picture (4 by 2 pixels).
std::string SmallPng();

// An address on 127.0.0.1 where nothing listens.
std::string RefusedUrl(std::string_view path = "/good");

}  // namespace test
