#pragma once
// The HTTP client of tests: it records every request and answers only as the test says, by
// request or by address, each answer delivered at the next Poll. Main thread only.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/http/http_client.hpp"

namespace plat {

class FakeHttpClient : public HttpClient {
public:
    struct Sent {
        HttpRequestId id;
        HttpRequest request;
    };

    HttpRequestId Send(HttpRequest request, Callback callback) override;
    void Cancel(HttpRequestId id) override;
    void Poll() override;

    // Every request sent, in order, finished and cancelled ones included.
    const std::vector<Sent>& SentRequests() const { return sent_; }
    // The last request sent; a test that expects none checks SentRequests() first.
    const HttpRequest& LastRequest() const { return sent_.back().request; }
    // Requests that have no answer yet, oldest first.
    std::vector<HttpRequestId> Unanswered() const;
    bool IsPending(HttpRequestId id) const { return pending_.contains(id); }

    // Answers one request at the next Poll.
    void Respond(HttpRequestId id, HttpResponse response);
    // Answers every request to exactly this address, now waiting or sent later.
    void Route(std::string url, HttpResponse response);

private:
    struct Pending {
        Callback callback;
        std::optional<HttpResponse> answer;
    };

    HttpRequestId nextId_ = 1;
    std::vector<Sent> sent_;
    std::map<HttpRequestId, Pending> pending_;
    std::map<std::string, HttpResponse> routes_;
};

}  // namespace plat
