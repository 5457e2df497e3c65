/*
 * Builds the local servers, certificates and sample data that network tests run against. A server
 * takes its routes first; Start then binds a free port and listens on a thread of its own, and the
 * destructor stops it and joins that thread. NetworkTable starts three such servers in the order
 * their addresses are needed. TestClientOptions makes a client accept the trusted certificate,
 * which the openssl tool creates on first use.
 */
#include "support/loopback_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "engine/render/image_io.hpp"

namespace test {
namespace {

TestCertificate MakeCertificate(std::string_view name) {
    // The process id is part of the folder name, so test programs running at the same time do not
    // overwrite each other's keys.
    const auto folder = std::filesystem::temp_directory_path() /
                        fmt::format("beatrival-certs-{}", static_cast<long>(::getpid()));
    std::filesystem::create_directories(folder);
    TestCertificate made{folder / fmt::format("{}.crt", name),
                         folder / fmt::format("{}.key", name)};
    // An elliptic-curve key: quick to make, unlike a large RSA one.
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
        "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1,DNS:*.LIVE.backend.test -keyout "
        "'{}' -out '{}' "
        ">/dev/null 2>&1",
        made.key.string(), made.certificate.string());
    // The tool's output is discarded, so its exit status is the only sign of failure. This also
    // covers a machine without openssl.
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("openssl could not make a certificate");
    return made;
}

}  // namespace

const TestCertificate& TrustedCertificate() {
    // A function-local static runs openssl once, on the first call, even with several threads; if
    // it throws, the next call tries again. As the constructor's default argument this is
    // evaluated for plain HTTP servers too.
    static const TestCertificate made = MakeCertificate("trusted");
    return made;
}

const TestCertificate& UntrustedCertificate() {
    // Made for the same address as the trusted one, so a client that rejects it does so for lack
    // of trust and not because of a host name mismatch.
    static const TestCertificate made = MakeCertificate("untrusted");
    return made;
}

LoopbackServer::LoopbackServer(Scheme scheme, const TestCertificate& certificate)
    : scheme_(scheme) {
    if (scheme == Scheme::Https)
        server_ = std::make_unique<httplib::SSLServer>(certificate.certificate.c_str(),
                                                       certificate.key.c_str());
    else
        server_ = std::make_unique<httplib::Server>();
}

LoopbackServer::~LoopbackServer() {
    // Set before stop() so that a handler waiting in /stall leaves its loop within about 10 ms.
    // Otherwise the join could wait for the rest of its 10 seconds.
    stopping_ = true;
    server_->stop();
    // A server that was never started has no thread to join.
    if (thread_.joinable()) thread_.join();
}

void LoopbackServer::AddStandardRoutes(const std::string& httpTarget) {
    httplib::Server& s = *server_;
    s.Get("/good", [](const httplib::Request&, httplib::Response& r) {
        r.set_content(R"({"ok":true})", "application/json");
    });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& r) {
        r.status = 404;
        r.set_content("not here", "text/plain");
    });
    s.Get("/broken", [](const httplib::Request&, httplib::Response& r) {
        r.status = 500;
        r.set_content(R"({"error":"broken"})", "application/json");
    });
    s.Get("/truncated", [](const httplib::Request&, httplib::Response& r) {
        // Promises 100 bytes, sends 40 and hangs up.
        r.set_content_provider(100, "application/json",
                               [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                   if (offset > 0) return false;
                                   const std::string part(40, '{');
                                   sink.write(part.data(), part.size());
                                   return false;
                               });
    });
    s.Get("/stall", [this](const httplib::Request&, httplib::Response& r) {
        r.set_chunked_content_provider(
            "application/json", [this](std::size_t offset, httplib::DataSink& sink) {
                // Sends the first five bytes of an object, so the client sees a reply that has
                // begun and then falls silent. The loop below lasts at most 1000 times 10 ms, or
                // 10 s, against the 0.5 s limit of TestClientOptions.
                if (offset == 0) sink.write("{\"a\":", 5);
                // Never finishes while the server runs: past any client's time limit.
                for (int i = 0; i < 1000 && !stopping_; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return false;
            });
    });
    s.Get("/not-json", [](const httplib::Request&, httplib::Response& r) {
        r.set_content("<html>not json</html>", "text/html");
    });
    s.Get("/picture", [](const httplib::Request&, httplib::Response& r) {
        r.set_content(SmallPng(), "image/png");
    });
    s.Get("/not-a-picture", [](const httplib::Request&, httplib::Response& r) {
        // Has the image content type and the first four bytes of a PNG signature, so only real
        // decoding shows that it is no picture.
        r.set_content("\x89PNG but not really a picture", "image/png");
    });
    // The target is copied into the handler because requests arrive long after this call has
    // returned. With an empty target the route is not added at all.
    if (!httpTarget.empty())
        s.Get("/to-http", [httpTarget](const httplib::Request&, httplib::Response& r) {
            r.set_redirect(httpTarget + "/good");
        });
}

void LoopbackServer::Start() {
    // Binding happens here and not on the thread, so the port is known, and a failure can be
    // thrown, before anything listens.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("no free port on 127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Returns only once the server is running, so a test may send its first request right away.
    while (!server_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string LoopbackServer::Url(std::string_view path) const {
    // The port is 0 until Start has run, so addresses must be asked for afterwards.
    return fmt::format("{}://127.0.0.1:{}{}", scheme_ == Scheme::Https ? "https" : "http", port_,
                       path);
}

NetworkTable::NetworkTable(const std::function<void(httplib::Server&)>& moreHttpsRoutes) {
    // The plain server has to start first: its address, port included, becomes the redirect target
    // of the HTTPS server.
    http.AddStandardRoutes();
    http.Start();
    https.AddStandardRoutes(http.Url());
    if (moreHttpsRoutes) moreHttpsRoutes(https.Routes());
    https.Start();
    untrusted.AddStandardRoutes();
    untrusted.Start();
}

plat::CurlHttpOptions TestClientOptions() {
    plat::CurlHttpOptions options;
    options.timeoutSeconds = 0.5f;
    // The certificate is self-signed, so it serves as its own authority file.
    options.caFile = TrustedCertificate().certificate.string();
    return options;
}

std::string SmallPng() {
    eng::InitImageCodecs();
    // 4 by 2 pixels of 4 bytes are 32 zero bytes. The loop visits every fourth byte and sets red
    // to 200 and alpha to 255, which gives eight opaque red pixels.
    eng::PixelImage image{4, 2, std::vector<std::uint8_t>(4 * 2 * 4, 0)};
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 200;
        image.rgba[i + 3] = 255;
    }
    const auto bytes = eng::EncodePng(image);
    // An encoding failure gives an empty string.
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::string RefusedUrl(std::string_view path) {
    // A port that was just free: bound, then let go.
    int port = 0;
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in the address is 0, which lets the system choose a free one; getsockname then
    // writes the chosen port back. If a call fails, the port stays 0.
    if (probe >= 0 && ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    // The socket was bound but never listened, and nothing is left on the port once it is closed.
    if (probe >= 0) ::close(probe);
    return fmt::format("https://127.0.0.1:{}{}", port, path);
}

}  // namespace test
