/*
 * Keeps a lasting record of each request sent and a pending one that waits for an answer. Respond
 * and Route only fill in answers; Poll runs the callbacks and leaves unanswered requests pending.
 */
#include "platform/http/fake_http_client.hpp"

namespace plat {

HttpRequestId FakeHttpClient::Send(HttpRequest request, Callback callback) {
    const HttpRequestId id = nextId_++;
    Pending pending{std::move(callback), std::nullopt};
    if (auto route = routes_.find(request.url); route != routes_.end())
        pending.answer = route->second;
    pending_.emplace(id, std::move(pending));
    sent_.push_back({id, std::move(request)});
    return id;
}

void FakeHttpClient::Cancel(HttpRequestId id) {
    pending_.erase(id);
}

void FakeHttpClient::Poll() {
    // Ids are gathered first because a callback may change the map; a request it sends waits for
    // the next Poll, even if its address has a route.
    std::vector<HttpRequestId> due;
    for (const auto& [id, pending] : pending_)
        if (pending.answer) due.push_back(id);
    for (HttpRequestId id : due) {
        auto it = pending_.find(id);
        if (it == pending_.end()) continue;
        Pending done = std::move(it->second);
        pending_.erase(it);
        if (done.callback) done.callback(*done.answer);
    }
}

std::vector<HttpRequestId> FakeHttpClient::Unanswered() const {
    std::vector<HttpRequestId> ids;
    for (const auto& [id, pending] : pending_)
        if (!pending.answer) ids.push_back(id);
    return ids;
}

void FakeHttpClient::Respond(HttpRequestId id, HttpResponse response) {
    if (auto it = pending_.find(id); it != pending_.end()) it->second.answer = std::move(response);
}

void FakeHttpClient::Route(std::string url, HttpResponse response) {
    for (auto& [id, pending] : pending_) {
        // Ids start at 1 and every Send adds one entry that stays, so request 3 is sent_[2].
        const auto& sent = sent_[id - 1];
        if (sent.request.url == url && !pending.answer) pending.answer = response;
    }
    routes_.insert_or_assign(std::move(url), std::move(response));
}

}  // namespace plat
