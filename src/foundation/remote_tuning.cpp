/*
 * Ties short remote keys to fields of GameConfig and writes a text into the field once it has been
 * read and checked. FindRemoteTuningKey gives the table entry for a key, and ApplyRemoteText takes
 * that entry with the text and chooses the parser by the type of pointer the entry holds. Numbers
 * must also pass the entry's rule, while colours need only be readable. The field is written last,
 * so a text that fails leaves the old value in force.
 */
#include "foundation/remote_tuning.hpp"

#include <array>
#include <optional>
#include <type_traits>

#include "engine/core/log.hpp"
#include "foundation/game_config.hpp"
#include "foundation/number_text.hpp"

namespace br {
namespace {

using G = GameConfig;
using T = RemoteValueType;
using R = RemoteValueRule;

// A row holds the remote key, the field name for the log, the value type, the rule and the address
// of the field. The type must agree with the field by hand, because ApplyRemoteText goes by the
// pointer alone. A new row needs the array size raised too, or the code does not compile.
// tryWeekId keeps the rule Any because a negative value has a meaning: PlayCounter takes it as no
// try week.
const std::array<RemoteTuningKey, 40> kRemoteKeys{{
    {"maColor", "mainColor", T::Color, R::Any, &G::mainColor},
    {"disColor", "disableColor", T::Color, R::Any, &G::disableColor},
    {"brColor", "brightColor", T::Color, R::Any, &G::brightColor},
    {"buColor", "buttonColor", T::Color, R::Any, &G::buttonColor},
    {"daColor", "darkColor", T::Color, R::Any, &G::darkColor},
    {"NATUSONG", "numberAdsToUnlockSong", T::Int, R::Any, &G::numberAdsToUnlockSong},
    {"NSTUSONG", "numberStarToUnlockSong", T::Int, R::Any, &G::numberStarToUnlockSong},
    {"NTPGCSADS", "minSongPlaysBeforeAds", T::Int, R::Any, &G::minSongPlaysBeforeAds},
    {"TBTAVIDEO", "minSecondsBetweenAdsA", T::Int, R::Any, &G::minSecondsBetweenAdsA},
    {"TBTAVIDEO2", "minSecondsBetweenAdsB", T::Int, R::Any, &G::minSecondsBetweenAdsB},
    {"NTPGCSRATE", "minPlaysBeforeRate", T::Int, R::Any, &G::minPlaysBeforeRate},
    {"MNBGEN", "maxNumberBoxGen", T::Int, R::Any, &G::maxNumberBoxGen},
    {"TPGSCSA", "minGamesBeforeInterstitial", T::Int, R::Any, &G::minGamesBeforeInterstitial},
    {"MAXHEL", "maxHealth", T::Int, R::Positive, &G::maxHealth},
    {"MAXHLNC", "maxHealthLongNote", T::Int, R::Positive, &G::maxHealthLongNote},
    {"HINSAM", "healthIncreaseRate", T::Int, R::Any, &G::healthIncreaseRate},
    {"HDCSAM", "healthDecreaseRate", T::Int, R::Any, &G::healthDecreaseRate},
    {"ISOPNINTU", "isOpponentNoteInTutorial", T::Int, R::Any, &G::isOpponentNoteInTutorial},
    {"ISSHADSPU", "isShowServerBanner", T::Int, R::Any, &G::isShowServerBanner},
    {"ISSHOWCHAR", "isShowCharacter", T::Int, R::Any, &G::isShowCharacter},
    {"ISBINGAME", "isBannerInGame", T::Int, R::Any, &G::isBannerInGame},
    {"ISUSEBSER", "isUseBackupServer", T::Int, R::Any, &G::isUseBackupServer},
    {"NUMBCFCHAR", "numBeatChangeFocusCharacter", T::Int, R::Positive,
     &G::numBeatChangeFocusCharacter},
    {"MAXWSIGAME", "maxWeekInGame", T::Int, R::Any, &G::maxWeekInGame},
    {"ISSHCHSELEC", "isShowCharacterSelect", T::Int, R::Any, &G::isShowCharacterSelect},
    {"ISCLLAPI", "isCallApi", T::Int, R::Any, &G::isCallApi},
    {"SDWEEKSRT", "weekOrder", T::Int, R::Any, &G::weekOrder},
    {"CTSBTCHPL", "beatsSwitchCharacter", T::Int, R::Positive, &G::beatsSwitchCharacter},
    {"NUMLVSBING", "numLevelsShowBannerInGame", T::Int, R::Any, &G::numLevelsShowBannerInGame},
    {"TRYWEEKID", "tryWeekId", T::Int, R::Any, &G::tryWeekId},
    {"DBSPEED", "defaultBoxSpeed", T::Float, R::Positive, &G::defaultBoxSpeed},
    {"DBSIZE", "defaultBoxSize", T::Float, R::Positive, &G::defaultBoxSize},
    {"DTPMUSIC", "delayTimePlayMusic", T::Float, R::Any, &G::delayTimePlayMusic},
    {"DTCDEF", "delayTimeDefault", T::Float, R::Any, &G::delayTimeDefault},
    {"MINTCF", "minTimeChangeFocus", T::Float, R::Any, &G::minTimeChangeFocus},
    {"MINDCF", "minDistanceChangeFocus", T::Float, R::Any, &G::minDistanceChangeFocus},
    {"OBOXT", "offsetBoxTouch", T::Float, R::Any, &G::offsetBoxTouch},
    {"LINEPOSY", "linePositionY", T::Float, R::Any, &G::linePositionY},
    {"MINTSOAMN", "minTimeShowOpponentNote", T::Float, R::Any, &G::minTimeShowOpponentNote},
    {"DGDMODE", "defaultDifficultyMode", T::Int, R::Difficulty, &G::defaultDifficultyMode},
}};

template <class Number>
bool Allows(RemoteValueRule rule, Number value) {
    // Positive shuts out 0 as well, and Difficulty takes 0, 1 and 2. Any leaves the switch and is
    // allowed below.
    switch (rule) {
        case RemoteValueRule::Positive:
            return value > 0;
        case RemoteValueRule::Difficulty:
            return value >= 0 && value <= 2;
        case RemoteValueRule::Any:
            break;
    }
    return true;
}

void LogRefusal(const RemoteTuningKey& entry, std::string_view text) {
    eng::Log::Warning(
        "Remote tuning value refused :: {} = \"{}\" would break play; {} keeps its value",
        entry.key, text, entry.field);
}

// Tells an unreadable text from a readable but forbidden number. For "MAXHEL", "abc" gives
// NotAValue, "0" gives Refused with a warning, and "50" is written and gives Applied.
template <class Number, class Parse>
RemoteApplyResult ApplyNumber(const RemoteTuningKey& entry, std::string_view text, Number* field,
                              Parse parse) {
    const std::optional<Number> value = parse(text);
    if (!value) return RemoteApplyResult::NotAValue;
    // Logged before the rule is tested, so this line shows the value read, which may still be
    // refused.
    if constexpr (std::is_same_v<Number, float>) {
        eng::Log::Info("{} = {}", entry.key, FormatInvariantFloat(*value));
    }
    if (!Allows(entry.rule, *value)) {
        LogRefusal(entry, text);
        return RemoteApplyResult::Refused;
    }
    *field = *value;
    return RemoteApplyResult::Applied;
}

}  // namespace

std::span<const RemoteTuningKey> RemoteTuningKeys() {
    return kRemoteKeys;
}

// The match is exact, including case, and an unknown key gives null. The pointer leads into the
// constant table, so it stays valid while the program runs.
const RemoteTuningKey* FindRemoteTuningKey(std::string_view key) {
    for (const RemoteTuningKey& entry : kRemoteKeys) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}

RemoteApplyResult ApplyRemoteText(const RemoteTuningKey& entry, std::string_view text) {
    // The entry is constant but the field its pointer leads to is not, which is why two steps of
    // indirection can write into GameConfig from here.
    if (Color* const* color = std::get_if<Color*>(&entry.target)) {
        const std::optional<Color> value = ParseHtmlColor(text);
        if (!value) return RemoteApplyResult::NotAValue;
        **color = *value;
        return RemoteApplyResult::Applied;
    }
    if (int* const* number = std::get_if<int*>(&entry.target)) {
        // The int parser takes neither a point nor a comma, so "1.5" for an int field is NotAValue
        // rather than 1.
        return ApplyNumber(entry, text, *number, ParseInvariantInt);
    }
    // What is left must be a float pointer. A further type in the variant needs its own branch
    // above, or std::get would throw here.
    return ApplyNumber(entry, text, std::get<float*>(entry.target), ParseInvariantFloat);
}

}  // namespace br
