/*
 * Fills a key-to-text map from one JSON object, fetched over HTTP or read from disk. The first
 * Poll picks the route by the form of the address, and both routes end in TakeDocument, which
 * alone marks the values ready. The map lives in a shared object so that a late reply can tell
 * whether its source still exists.
 */
#include "platform/analytics/remote_config_document.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.hpp"
#include "platform/app/web_link.hpp"
#include "platform/http/address_for_log.hpp"
#include "platform/http/http_client.hpp"

namespace plat {

std::string RemoteConfigDocument::GetValue(std::string_view key,
                                           std::string_view defaultValue) const {
    // Before readiness the caller's default is returned even for a key already in the map.
    if (!received_->ready) return std::string(defaultValue);
    auto it = received_->values.find(key);
    return it == received_->values.end() ? std::string(defaultValue) : it->second;
}

void RemoteConfigDocument::Poll() {
    if (started_) return;
    // Set before the attempt, so a failed fetch or read is not repeated by later polls.
    started_ = true;
    if (IsWebLink(address_)) {
        // The callback holds only a weak reference, so a pending request does not keep the values
        // alive after the source is destroyed.
        std::weak_ptr<Received> received = received_;
        Http().Send({HttpMethod::Get, address_, {}, {}},
                    [received, shown = AddressForLog(address_)](const HttpResponse& reply) {
                        const auto into = received.lock();
                        if (!into) return;
                        if (!reply.Succeeded()) {
                            eng::Log::Error("Remote config :: {} could not be fetched: {}", shown,
                                            reply.error);
                            return;
                        }
                        into->TakeDocument(reply.body);
                    });
        return;
    }
    std::ifstream file(address_, std::ios::binary);
    if (!file) {
        eng::Log::Error("Remote config :: the file {} could not be read", address_);
        return;
    }
    std::ostringstream text;
    text << file.rdbuf();
    received_->TakeDocument(text.str());
}

void RemoteConfigDocument::Received::TakeDocument(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value, which the next check
    // catches.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        eng::Log::Error("Remote config :: the document is not a JSON object; cached values stand");
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_string())
            values.insert_or_assign(key, value.get<std::string>());
        else if (value.is_number())
            values.insert_or_assign(key, value.dump());
        else
            eng::Log::Warning("Remote config :: \"{}\" is neither a text nor a number; skipped",
                              key);
    }
    // Raised only after the whole object is taken in. An empty object also counts as ready, and
    // each lookup then gives its default.
    ready = true;
    eng::Log::Info("Remote config :: {} values arrived", values.size());
}

}  // namespace plat
