#include "platform/http/unavailable_http_client.hpp"

#include <vector>

namespace plat {

HttpRequestId UnavailableHttpClient::Send(HttpRequest, Callback callback) {
    notice_.Log();
    const HttpRequestId id = nextId_++;
    pending_.emplace(id, std::move(callback));
    return id;
}

void UnavailableHttpClient::Cancel(HttpRequestId id) {
    pending_.erase(id);
}

void UnavailableHttpClient::Poll() {
    // Polled every frame: with nothing pending, nothing is built.
    if (pending_.empty()) return;
    // Only the requests sent before this Poll fail now; a callback may send or cancel others.
    std::vector<HttpRequestId> due;
    for (const auto& entry : pending_)
        due.push_back(entry.first);
    const HttpResponse failure = HttpResponse::ConnectionFailure("HTTP is not available");
    for (HttpRequestId id : due) {
        auto it = pending_.find(id);
        if (it == pending_.end()) continue;
        Callback callback = std::move(it->second);
        pending_.erase(it);
        if (callback) callback(failure);
    }
}

}  // namespace plat
