#pragma once
// How a request reaches the backend: a JSON body posted to the service's callback address, or,
// for a request that names a mirror file while the mirror is in use, a GET of that file from the
// static mirror. The key, stage, credential and secret come from the operator's settings, never
// from the code. The callback address carries the key in its host and the secret in its path, so
// no log line ever shows it, nor an error text that could. A status of 400 or more is a failure
// like a lost connection. Main thread only.
#include <functional>
#include <string>

#include "platform/http/http_client.hpp"

namespace br {

enum class BackendStage { LIVE = 0, PREVIEW = 1 };

struct BackendTransport {
    BackendStage stage = BackendStage::LIVE;
    std::string api_key;
    std::string credential = "SS";
    std::string credential_secret;
    std::string domain;
    std::string backupServerUrl;
    bool isUseBackupServer = false;

    // The operator's settings.
    static BackendTransport FromSettings();

    // Sends the request; onSuccess gets the reply body, onFail runs after any failure. Either
    // runs once, from a later HTTP poll; when the settings lack what the address needs, nothing
    // is sent, onFail runs at once and 0 is returned.
    plat::HttpRequestId Send(const std::string& json, std::function<void(std::string)> onSuccess,
                             std::function<void()> onFail, const std::string& backupObject) const;
};

}  // namespace br
