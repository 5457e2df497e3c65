/*
 * Builds the settings in three layers, each overriding the one before: the defaults, the JSON
 * file, then the environment. One table of fields drives the work: the file's keys are looked up
 * in it, the environment is asked once for each entry, and Describe walks it to print. Each entry
 * points to a member, and std::visit picks the handling that fits its type. A refused value is
 * logged and leaves the layer below in force. Loading does not touch the installed settings;
 * InstallSettings does.
 */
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

// How a text is logged: as it is, masked, or as an address without credentials or query.
enum class Shown { Plain, Secret, Address };

constexpr double kMostPercent = 100;
// Longer than any advert could sensibly take; a larger value is a mistake, not a wish.
constexpr double kMostSeconds = 3600;

// One row of the table; the variant's alternative decides which type a value must have. A number's
// row must give its largest value: left at 0, SetNumber would accept nothing but 0. Texts ignore
// it.
struct Field {
    const char* name;
    std::variant<std::string OperatorSettings::*, int OperatorSettings::*,
                 float OperatorSettings::*>
        member;
    Shown shown = Shown::Plain;
    double most = 0;  // a number's largest value; every number counts from 0
};

// The one list of settings: the JSON key of each is its name, its variable EnvironmentName(name).
const Field kFields[] = {
    {"appId", &OperatorSettings::appId},
    {"storeAddress", &OperatorSettings::storeAddress, Shown::Address},
    {"bannerAdUnitId", &OperatorSettings::bannerAdUnitId},
    {"interstitialAdUnitId", &OperatorSettings::interstitialAdUnitId},
    {"rewardedAdUnitId", &OperatorSettings::rewardedAdUnitId},
    {"rewardedInterstitialAdUnitId", &OperatorSettings::rewardedInterstitialAdUnitId},
    {"videoAdsGameId", &OperatorSettings::videoAdsGameId},
    {"backendKey", &OperatorSettings::backendKey, Shown::Secret},
    {"backendStage", &OperatorSettings::backendStage},
    {"backendDomain", &OperatorSettings::backendDomain},
    {"backendCredential", &OperatorSettings::backendCredential},
    {"backendSecret", &OperatorSettings::backendSecret, Shown::Secret},
    {"backupServerUrl", &OperatorSettings::backupServerUrl, Shown::Address},
    {"remoteConfigAddress", &OperatorSettings::remoteConfigAddress, Shown::Address},
    {"packStoreAddress", &OperatorSettings::packStoreAddress, Shown::Address},
    {"httpTimeoutSeconds", &OperatorSettings::httpTimeoutSeconds, Shown::Plain, kMostSeconds},
    {"httpCaFile", &OperatorSettings::httpCaFile},
    {"adFillPercent", &OperatorSettings::adFillPercent, Shown::Plain, kMostPercent},
    {"adFailurePercent", &OperatorSettings::adFailurePercent, Shown::Plain, kMostPercent},
    {"adShowFailurePercent", &OperatorSettings::adShowFailurePercent, Shown::Plain, kMostPercent},
    {"adLoadSeconds", &OperatorSettings::adLoadSeconds, Shown::Plain, kMostSeconds},
    {"interstitialSeconds", &OperatorSettings::interstitialSeconds, Shown::Plain, kMostSeconds},
    {"rewardedSeconds", &OperatorSettings::rewardedSeconds, Shown::Plain, kMostSeconds},
};

const Field* FindField(std::string_view name) {
    for (const Field& field : kFields)
        if (name == field.name) return &field;
    return nullptr;
}

// The casts matter: std::isspace is undefined for a negative char. The result is a view into the
// caller's text.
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
    // std::from_chars skips no blanks and takes no leading plus, so both go first: " +2.5 " is
    // read as 2.5.
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    Number value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "50%" stops at the percent sign, and "2.5" read as an
    // int stops at the point, so both give nothing.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        // std::from_chars also accepts "inf" and "nan".
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

enum class Outcome { Set, WrongType, OutOfRange };

// Numbers outside a field's range are refused: a huge time would never pass, a negative
// chance means nothing.
template <class T>
Outcome SetNumber(OperatorSettings& settings, T OperatorSettings::*member, const Field& field,
                  double value) {
    // The negated test refuses NaN too, since every comparison with it is false. It comes before
    // the cast, so a percentage of 150 is refused, not cut to 100.
    if (!(value >= 0 && value <= field.most)) return Outcome::OutOfRange;
    settings.*member = static_cast<T>(value);
    return Outcome::Set;
}

// Sets a field from its JSON value without converting between texts and numbers: "50" in quotes is
// the wrong type for a number. The lambda is compiled once for each member type, and if constexpr
// keeps the branch that fits.
Outcome SetFromJson(OperatorSettings& settings, const Field& field, const nlohmann::json& value) {
    return std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(settings.*member)>;
            if constexpr (std::is_same_v<T, std::string>) {
                if (!value.is_string()) return Outcome::WrongType;
                settings.*member = value.get<std::string>();
                return Outcome::Set;
            } else if constexpr (std::is_same_v<T, int>) {
                // 50 passes, but 50.0 is a floating-point number to the JSON library and is
                // refused. Going through double makes a huge integer fail the range check instead
                // of wrapping round.
                if (!value.is_number_integer()) return Outcome::WrongType;
                return SetNumber(settings, member, field, value.get<double>());
            } else {
                if (!value.is_number()) return Outcome::WrongType;
                return SetNumber(settings, member, field, value.get<double>());
            }
        },
        field.member);
}

Outcome SetFromText(OperatorSettings& settings, const Field& field, std::string_view text) {
    return std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(settings.*member)>;
            if constexpr (std::is_same_v<T, std::string>) {
                // Texts are taken as they come, blanks included, so a variable set to an empty
                // text clears the setting. For a number an empty text is the wrong type.
                settings.*member = std::string(text);
                return Outcome::Set;
            } else {
                auto parsed = ParseNumber<T>(text);
                if (!parsed) return Outcome::WrongType;
                return SetNumber(settings, member, field, static_cast<double>(*parsed));
            }
        },
        field.member);
}

std::string RangeOf(const Field& field) {
    return fmt::format("from 0 to {}", field.most);
}

// Applies the file to settings that already hold the defaults. Each key stands alone: a bad one is
// skipped and the others still count.
void ReadFile(OperatorSettings& settings, const DataFolder& folder) {
    auto text = folder.ReadText(OperatorSettings::kFileName);
    if (!text) {
        eng::Log::Info("Settings :: no {} in {}; using defaults", OperatorSettings::kFileName,
                       folder.Root().string());
        return;
    }
    // The last argument makes parse report bad syntax as a discarded value instead of throwing.
    // Valid JSON such as [1] is refused as well, since the loop below needs named members.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        eng::Log::Error("Settings :: {} is not a JSON object; using defaults",
                        OperatorSettings::kFileName);
        return;
    }
    for (const auto& [key, value] : doc.items()) {
        const Field* field = FindField(key);
        if (!field) {
            eng::Log::Warning("Settings :: unknown setting \"{}\" ignored", key);
            continue;
        }
        const Outcome outcome = SetFromJson(settings, *field, value);
        if (outcome == Outcome::WrongType)
            eng::Log::Warning("Settings :: \"{}\" has a value of the wrong type; ignored", key);
        if (outcome == Outcome::OutOfRange)
            eng::Log::Warning("Settings :: \"{}\" needs a number {}; the default is kept", key,
                              RangeOf(*field));
    }
}

}  // namespace

std::optional<std::string> ProcessEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

// Puts an underscore before each capital except a leading one: "httpCaFile" becomes
// "BEATRIVAL_HTTP_CA_FILE".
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
        // Only names from the table are asked for, so an unknown variable draws no warning, unlike
        // an unknown key in the file.
        auto value = environment(variable);
        if (!value) continue;
        const Outcome outcome = SetFromText(settings, field, *value);
        if (outcome == Outcome::WrongType)
            eng::Log::Warning("Settings :: {} is not a valid number; ignored", variable);
        if (outcome == Outcome::OutOfRange)
            eng::Log::Warning("Settings :: {} needs a number {}; the default is kept", variable,
                              RangeOf(field));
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
                    // Tested before the masking, so the log tells a missing secret from a hidden
                    // one.
                    if ((this->*member).empty()) return "(not set)";
                    if (field.shown == Shown::Secret) return "(set, hidden)";
                    // Split into lines for the log afterwards: no value may add a line.
                    if (field.shown == Shown::Address)
                        return eng::EscapeControls(AddressForLog(this->*member));
                    return eng::EscapeControls(this->*member);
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

// Swaps the contents, not the object: a reference from Settings() stays valid and shows the new
// values, but a view into one of its texts must not be kept across this call.
OperatorSettings InstallSettings(OperatorSettings settings) {
    std::swap(Installed(), settings);
    return settings;
}

}  // namespace plat
