#pragma once
// The desktop's remote values: one JSON object of key to value at the operator's address, an
// https (or http) address fetched through the HTTP client, or a file read from disk. The fetch
// starts at the first Poll; the values are ready once a document that is a JSON object has
// arrived whole. Texts are kept as they are, numbers as their JSON text; a member of another kind
// is skipped with a warning. A fetch that fails or a document that is not an object logs an error
// and the source never becomes ready, so the cached values stand. Main thread only.
#include <map>
#include <memory>
#include <string>

#include "platform/analytics/remote_value_source.hpp"

namespace plat {

class RemoteConfigDocument : public RemoteValueSource {
public:
    explicit RemoteConfigDocument(std::string address) : address_(std::move(address)) {}

    bool IsReady() const override { return received_->ready; }
    std::string GetValue(std::string_view key, std::string_view defaultValue) const override;
    void Poll() override;

private:
    // What arrived; a reply that comes after the source is gone finds it expired.
    struct Received {
        bool ready = false;
        std::map<std::string, std::string, std::less<>> values;

        void TakeDocument(const std::string& text);
    };

    std::string address_;
    bool started_ = false;
    std::shared_ptr<Received> received_ = std::make_shared<Received>();
};

}  // namespace plat
