#pragma once
// The HTTP client of a build without one: every request fails with a connection error at the
// next Poll, and the first use logs that HTTP is not available. Main thread only.
#include <map>

#include "platform/http/http_client.hpp"
#include "platform/unavailable_notice.hpp"

namespace plat {

class UnavailableHttpClient : public HttpClient {
public:
    HttpRequestId Send(HttpRequest request, Callback callback) override;
    void Cancel(HttpRequestId id) override;
    void Poll() override;

private:
    UnavailableNotice notice_{"HTTP"};
    HttpRequestId nextId_ = 1;
    std::map<HttpRequestId, Callback> pending_;
};

}  // namespace plat
