#pragma once
// Remote tuning values: raw texts by key from the operator's remote configuration, and a flag
// that turns true once they have arrived. Until then (and for ever when no source is set) the
// game runs on its cached values. Poll, called by the frame loop, lets an implementation take in
// what arrived. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/unavailable_notice.hpp"

namespace plat {

class RemoteValueSource {
public:
    virtual ~RemoteValueSource() = default;

    virtual bool IsReady() const = 0;
    // The text of a key; defaultValue when the source has no such key or is not ready.
    virtual std::string GetValue(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void Poll() = 0;
};

// No source: never ready; the first question logs that remote values are not available.
class UnavailableRemoteValues : public RemoteValueSource {
public:
    bool IsReady() const override;
    std::string GetValue(std::string_view key, std::string_view defaultValue) const override;
    void Poll() override {}

private:
    mutable UnavailableNotice notice_{"Remote values"};
};

// The source of tests: values and readiness set by the test.
class FakeRemoteValues : public RemoteValueSource {
public:
    void SetValue(std::string_view key, std::string_view text) {
        values_.insert_or_assign(std::string(key), std::string(text));
    }
    void RemoveValue(std::string_view key);
    // Ready at once, or after the given number of polls (ready in the third frame: 3).
    void SetReady(bool ready) { ready_ = ready; }
    void BecomeReadyAfterPolls(int polls) { pollsUntilReady_ = polls; }

    bool IsReady() const override { return ready_; }
    std::string GetValue(std::string_view key, std::string_view defaultValue) const override;
    void Poll() override;

private:
    std::map<std::string, std::string, std::less<>> values_;
    bool ready_ = false;
    int pollsUntilReady_ = -1;
};

// The source the game uses: none until the program installs one.
RemoteValueSource& RemoteValues();
// Installs a source (the program at start-up, a test for its duration); returns the previous one.
std::unique_ptr<RemoteValueSource> InstallRemoteValues(std::unique_ptr<RemoteValueSource> source);

}  // namespace plat
