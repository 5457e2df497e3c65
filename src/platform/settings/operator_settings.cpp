#include "platform/settings/operator_settings.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/log.hpp"
#include "platform/http/address_for_log.hpp"

namespace plat {
namespace {

// An address is shown without its user name, password or query, which may carry credentials.
enum class Secrecy { Plain, Secret, Address };

struct Field {
    const char* name;
    std::variant<std::string OperatorSettings::*, int OperatorSettings::*,
                 float OperatorSettings::*>
        member;
    Secrecy secrecy = Secrecy::Plain;
};

// The one list of settings: the JSON key of each is its name, its variable EnvironmentName(name).
const Field kFields[] = {
    {"appId", &OperatorSettings::appId},
    {"storeAddress", &OperatorSettings::storeAddress, Secrecy::Address},
    {"bannerAdUnitId", &OperatorSettings::bannerAdUnitId},
    {"interstitialAdUnitId", &OperatorSettings::interstitialAdUnitId},
    {"rewardedAdUnitId", &OperatorSettings::rewardedAdUnitId},
    {"rewardedInterstitialAdUnitId", &OperatorSettings::rewardedInterstitialAdUnitId},
    {"videoAdsGameId", &OperatorSettings::videoAdsGameId},
    {"backendKey", &OperatorSettings::backendKey, Secrecy::Secret},
    {"backendStage", &OperatorSettings::backendStage},
    {"backendDomain", &OperatorSettings::backendDomain},
    {"backendCredential", &OperatorSettings::backendCredential},
    {"backendSecret", &OperatorSettings::backendSecret, Secrecy::Secret},
    {"backupServerUrl", &OperatorSettings::backupServerUrl, Secrecy::Address},
    {"remoteConfigAddress", &OperatorSettings::remoteConfigAddress, Secrecy::Address},
    {"packStoreAddress", &OperatorSettings::packStoreAddress, Secrecy::Address},
    {"httpTimeoutSeconds", &OperatorSettings::httpTimeoutSeconds},
    {"httpCaFile", &OperatorSettings::httpCaFile},
    {"adFillPercent", &OperatorSettings::adFillPercent},
    {"adFailurePercent", &OperatorSettings::adFailurePercent},
    {"adShowFailurePercent", &OperatorSettings::adShowFailurePercent},
    {"adLoadSeconds", &OperatorSettings::adLoadSeconds},
    {"interstitialSeconds", &OperatorSettings::interstitialSeconds},
    {"rewardedSeconds", &OperatorSettings::rewardedSeconds},
};

const Field* FindField(std::string_view name) {
    for (const Field& field : kFields)
        if (name == field.name) return &field;
    return nullptr;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Numbers from the environment, in the invariant form (a decimal point, no grouping).
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    Number value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// Sets a field from a JSON value; false when the value is of another type.
bool SetFromJson(OperatorSettings& settings, const Field& field, const nlohmann::json& value) {
    return std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(settings.*member)>;
            if constexpr (std::is_same_v<T, std::string>) {
                if (!value.is_string()) return false;
                settings.*member = value.get<std::string>();
            } else if constexpr (std::is_same_v<T, int>) {
                if (!value.is_number_integer()) return false;
                const auto v = value.get<long long>();
                if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                    return false;
                settings.*member = static_cast<int>(v);
            } else {
                if (!value.is_number()) return false;
                const double v = value.get<double>();
                if (!std::isfinite(v)) return false;
                settings.*member = static_cast<float>(v);
            }
            return true;
        },
        field.member);
}

bool SetFromText(OperatorSettings& settings, const Field& field, std::string_view text) {
    return std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(settings.*member)>;
            if constexpr (std::is_same_v<T, std::string>) {
                settings.*member = std::string(text);
                return true;
            } else {
                auto parsed = ParseNumber<T>(text);
                if (parsed) settings.*member = *parsed;
                return parsed.has_value();
            }
        },
        field.member);
}

void ReadFile(OperatorSettings& settings, const DataFolder& folder) {
    auto text = folder.ReadText(OperatorSettings::kFileName);
    if (!text) {
        eng::Log::Info("Settings :: no {} in {}; using defaults", OperatorSettings::kFileName,
                       folder.Root().string());
        return;
    }
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        eng::Log::Error("Settings :: {} is not a JSON object; using defaults",
                        OperatorSettings::kFileName);
        return;
    }
    for (const auto& [key, value] : doc.items()) {
        const Field* field = FindField(key);
        if (!field)
            eng::Log::Warning("Settings :: unknown setting \"{}\" ignored", key);
        else if (!SetFromJson(settings, *field, value))
            eng::Log::Warning("Settings :: \"{}\" has a value of the wrong type; ignored", key);
    }
}

}  // namespace

std::optional<std::string> ProcessEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

std::string EnvironmentName(std::string_view setting) {
    std::string name = "BEATRIVAL_";
    for (std::size_t i = 0; i < setting.size(); ++i) {
        const char c = setting[i];
        if (std::isupper(static_cast<unsigned char>(c)) && i > 0) name += '_';
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

OperatorSettings LoadOperatorSettings(const DataFolder& folder,
                                      const EnvironmentReader& environment) {
    OperatorSettings settings;
    ReadFile(settings, folder);
    for (const Field& field : kFields) {
        const std::string variable = EnvironmentName(field.name);
        auto value = environment(variable);
        if (!value) continue;
        if (!SetFromText(settings, field, *value))
            eng::Log::Warning("Settings :: {} is not a valid number; ignored", variable);
    }
    return settings;
}

std::string OperatorSettings::Describe() const {
    std::string out;
    for (const Field& field : kFields) {
        std::string shown = std::visit(
            [&](auto member) -> std::string {
                using T = std::remove_cvref_t<decltype(this->*member)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    if ((this->*member).empty()) return "(not set)";
                    if (field.secrecy == Secrecy::Secret) return "(set, hidden)";
                    const std::string& value = this->*member;
                    if (field.secrecy == Secrecy::Address && value.find("://") != std::string::npos)
                        return AddressForLog(value);
                    return value;
                } else {
                    return fmt::format("{}", this->*member);
                }
            },
            field.member);
        out += fmt::format("{} :: {}\n", field.name, shown);
    }
    return out;
}

namespace {

OperatorSettings& Installed() {
    static OperatorSettings settings;
    return settings;
}

}  // namespace

const OperatorSettings& Settings() {
    return Installed();
}

OperatorSettings InstallSettings(OperatorSettings settings) {
    std::swap(Installed(), settings);
    return settings;
}

}  // namespace plat
