/*
 * Builds replies so that the result, status and error text agree, and hands out the installed
 * client.
 */
#include "platform/http/http_client.hpp"

#include "platform/http/unavailable_http_client.hpp"
#include "platform/service_slot.hpp"

namespace plat {

HttpResponse HttpResponse::Ok(std::string body, int status) {
    return {HttpResult::Ok, status, std::move(body), {}};
}

HttpResponse HttpResponse::Status(int status, std::string body) {
    // Everything below 400 succeeds, redirect codes included: 304 gives Ok, while 404 gives
    // HttpError with its body kept and the error "HTTP status 404".
    if (status < 400) return Ok(std::move(body), status);
    return {HttpResult::HttpError, status, std::move(body),
            "HTTP status " + std::to_string(status)};
}

HttpResponse HttpResponse::ConnectionFailure(std::string error) {
    return {HttpResult::ConnectionError, 0, {}, std::move(error)};
}

HttpClient& Http() {
    return SlotOf<HttpClient, UnavailableHttpClient>().Get();
}

std::unique_ptr<HttpClient> InstallHttp(std::unique_ptr<HttpClient> client) {
    return SlotOf<HttpClient, UnavailableHttpClient>().Install(std::move(client));
}

}  // namespace plat
