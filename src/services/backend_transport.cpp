/*
 * Builds the address a backend request goes to and hands the request to the shared HTTP client.
 * FromSettings fills a transport from the operator's settings, and Send turns it into either a
 * mirror GET or a backend POST. Both paths leave the address empty when it can't be used, and one
 * check after them turns that into an immediate failure.
 */
#include "services/backend_transport.hpp"

#include "engine/core/log.hpp"
#include "platform/app/web_link.hpp"
#include "platform/settings/operator_settings.hpp"

namespace br {
namespace {

std::string_view StageName(BackendStage stage) {
    return stage == BackendStage::PREVIEW ? "PREVIEW" : "LIVE";
}

}  // namespace

BackendTransport BackendTransport::FromSettings() {
    const plat::OperatorSettings& s = plat::Settings();
    BackendTransport t;
    // The match is exact: "preview" is unknown, as is an empty text, and both log the warning and
    // keep the default LIVE.
    if (s.backendStage == "PREVIEW")
        t.stage = BackendStage::PREVIEW;
    else if (s.backendStage != "LIVE")
        eng::Log::Warning("Backend :: unknown stage \"{}\"; LIVE is used", s.backendStage);
    t.api_key = s.backendKey;
    t.credential = s.backendCredential;
    t.credential_secret = s.backendSecret;
    t.domain = s.backendDomain;
    t.backupServerUrl = s.backupServerUrl;
    return t;
}

plat::HttpRequestId BackendTransport::Send(const std::string& json,
                                           std::function<void(std::string)> onSuccess,
                                           std::function<void()> onFail,
                                           const std::string& backupObject) const {
    plat::HttpRequest request;
    request.headers = {{"Content-Type", "application/json;charset=utf-8"}};
    request.body = json;
    if (isUseBackupServer && !backupObject.empty()) {
        request.method = plat::HttpMethod::Get;
        request.url = backupServerUrl + "/" + backupObject;
        if (!plat::IsWebLink(request.url)) {
            eng::Log::Warning("Error While Sending: the mirror address is not an http(s) address");
            request.url.clear();
        }
    } else {
        request.method = plat::HttpMethod::Post;
        // With key K, stage LIVE, domain D, credential SS and secret S the host is K.LIVE.D and
        // the path is /callback/K/SS/S.
        if (api_key.empty() || credential_secret.empty() || domain.empty())
            eng::Log::Warning(
                "Error While Sending: the backend key, secret or domain is not in the operator "
                "settings");
        else
            request.url = "https://" + api_key + "." + std::string(StageName(stage)) + "." +
                          domain + "/callback/" + api_key + "/" + credential + "/" +
                          credential_secret;
    }
    // onFail runs before Send returns here, so a caller must be ready for it inside the call; 0
    // tells it that nothing was sent.
    if (request.url.empty()) {
        if (onFail) onFail();
        return 0;
    }
    // The callbacks move into the handler, which keeps them alive until the reply.
    return plat::Http().Send(std::move(request),
                             [onSuccess = std::move(onSuccess),
                              onFail = std::move(onFail)](const plat::HttpResponse& reply) {
                                 if (reply.Succeeded()) {
                                     if (onSuccess) onSuccess(reply.body);
                                     return;
                                 }
                                 // The client's error texts never hold the address.
                                 eng::Log::Warning("Error While Sending: {}", reply.error);
                                 if (onFail) onFail();
                             });
}

}  // namespace br
