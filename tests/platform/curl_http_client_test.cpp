// The desktop HTTP client against real servers on 127.0.0.1.
#include "platform/http/curl_http_client.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "platform/service_slot.hpp"
#include "support/http_pump.hpp"
#include "support/loopback_server.hpp"

namespace {

using plat::HttpResult;

struct Servers : test::NetworkTable {
    Servers()
        : NetworkTable([](httplib::Server& s) {
              s.Post("/echo", [](const httplib::Request& q, httplib::Response& r) {
                  r.set_content(q.get_header_value("Content-Type") + "|" + q.body, "text/plain");
              });
          }) {}
};

plat::CurlHttpOptions TestOptions() {
    return test::TestClientOptions();
}

std::optional<plat::HttpResponse> Fetch(plat::HttpRequest request) {
    std::optional<plat::HttpResponse> got;
    plat::Http().Send(std::move(request), [&](const plat::HttpResponse& r) { got = r; });
    test::PollServicesUntil([&] { return got.has_value(); });
    return got;
}

TEST(CurlHttpClient, AnswersEveryRowOfTheNetworkTable) {
    Servers servers;
    plat::ScopedInstall<plat::CurlHttpClient> client(plat::InstallHttp, TestOptions());
    struct Row {
        const char* name;
        std::string url;
        HttpResult result;
        int status;
        std::string body;
    };
    const Row rows[] = {
        {"good reply", servers.https.Url("/good"), HttpResult::Ok, 200, R"({"ok":true})"},
        {"404", servers.https.Url("/missing"), HttpResult::HttpError, 404, "not here"},
        {"500", servers.https.Url("/broken"), HttpResult::HttpError, 500, R"({"error":"broken"})"},
        {"truncated body", servers.https.Url("/truncated"), HttpResult::ConnectionError, 0, ""},
        {"stalls past the timeout", servers.https.Url("/stall"), HttpResult::ConnectionError, 0,
         ""},
        {"not JSON (the client does not judge)", servers.https.Url("/not-json"), HttpResult::Ok,
         200, "<html>not json</html>"},
        {"bad certificate", servers.untrusted.Url("/good"), HttpResult::ConnectionError, 0, ""},
        {"redirect to http", servers.https.Url("/to-http"), HttpResult::ConnectionError, 0, ""},
        {"connection refused", test::RefusedUrl(), HttpResult::ConnectionError, 0, ""},
        {"plain http (tests' base addresses)", servers.http.Url("/good"), HttpResult::Ok, 200,
         R"({"ok":true})"},
        {"not http at all", "file:///etc/passwd", HttpResult::ConnectionError, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto got = Fetch({plat::HttpMethod::Get, row.url, {}, {}});
        ASSERT_TRUE(got.has_value()) << "no answer";
        EXPECT_EQ(got->result, row.result) << got->error;
        EXPECT_EQ(got->status, row.status);
        EXPECT_EQ(got->body, row.body) << "a failed transfer hands on no part of a body";
        EXPECT_EQ(got->error.empty(), row.result == HttpResult::Ok);
    }
}

TEST(CurlHttpClient, PostsHeadersAndBodyAndLetsCallbacksSendAndCancel) {
    Servers servers;
    plat::ScopedInstall<plat::CurlHttpClient> client(plat::InstallHttp, TestOptions());
    const auto echoed = Fetch({plat::HttpMethod::Post,
                               servers.https.Url("/echo"),
                               {{"Content-Type", "application/json;charset=utf-8"}},
                               R"({"a":1})"});
    ASSERT_TRUE(echoed);
    EXPECT_EQ(echoed->body, R"(application/json;charset=utf-8|{"a":1})");

    int cancelledCalls = 0;
    const auto cancelled =
        plat::Http().Send({plat::HttpMethod::Get, servers.https.Url("/good"), {}, {}},
                          [&](const plat::HttpResponse&) { ++cancelledCalls; });
    plat::Http().Cancel(cancelled);
    std::optional<plat::HttpResponse> second;
    plat::Http().Send({plat::HttpMethod::Get, servers.https.Url("/missing"), {}, {}},
                      [&](const plat::HttpResponse&) {
                          plat::Http().Send(
                              {plat::HttpMethod::Get, servers.https.Url("/good"), {}, {}},
                              [&](const plat::HttpResponse& r) { second = r; });
                      });
    ASSERT_TRUE(test::PollServicesUntil([&] { return second.has_value(); }));
    EXPECT_TRUE(second->Succeeded());
    EXPECT_EQ(cancelledCalls, 0);
}

TEST(CurlHttpClient, AReplyAboveTheLimitFails) {
    Servers servers;
    plat::CurlHttpOptions options = TestOptions();
    options.maxBodyBytes = 4;
    plat::ScopedInstall<plat::CurlHttpClient> client(plat::InstallHttp, options);
    const auto got = Fetch({plat::HttpMethod::Get, servers.https.Url("/good"), {}, {}});
    ASSERT_TRUE(got);
    EXPECT_EQ(got->result, HttpResult::ConnectionError);
    EXPECT_TRUE(got->body.empty());
}

}  // namespace
