#pragma once
// The key-value preference store: typed int, float and text values with defaults. Writes are
// buffered in memory and reach storage in one step at Save. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace plat {

class Preferences {
public:
    virtual ~Preferences() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Commits every buffered write at once; false (with a log line) when storage refused it.
    virtual bool Save() = 0;
};

// A store that lives in memory only: the fake for tests and the fallback when storage fails.
class MemoryPreferences : public Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;

    int SaveCount() const { return saveCount_; }
    const std::map<std::string, Value, std::less<>>& Values() const { return values_; }

protected:
    std::map<std::string, Value, std::less<>> values_;
    int saveCount_ = 0;
};

// The store the game uses. A MemoryPreferences until the program installs its own.
Preferences& Prefs();
// Installs a store (the program at start-up, a test for its duration); returns the previous one.
std::unique_ptr<Preferences> InstallPrefs(std::unique_ptr<Preferences> prefs);

}  // namespace plat
