/*
 * Checks the table that links remote keys to the static fields of GameConfig, and the function
 * that applies a text to one entry. The text is parsed by the entry's type, and the result tells
 * whether it was written, was no value, or was a value the key's rule refuses; in the last two
 * cases the field stays unchanged. Since the fields are shared by the whole program, each test
 * that writes them holds a TuningRestore.
 */
#include "foundation/remote_tuning.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "foundation/game_config.hpp"
#include "foundation/tuning_restore.hpp"

namespace br {
namespace {

using testing::TuningRestore;

// The current value of a number key's field.
double NumberIn(const RemoteTuningKey& entry) {
    // A target that is not an int has to be a float here: std::get throws for a colour. Both types
    // convert to double exactly, so values read before and after can be compared with ==.
    if (const int* const* i = std::get_if<int*>(&entry.target)) return **i;
    return *std::get<float*>(entry.target);
}

TEST(RemoteTuning, TheRemoteSetInItsOrderOfApplication) {
    // Compared as a sequence, so moving an entry in the table fails as surely as dropping one. A
    // new key has to be added here at the same position.
    const std::vector<std::string> expected{
        "maColor",     "disColor",   "brColor",   "buColor",    "daColor",    "NATUSONG",
        "NSTUSONG",    "NTPGCSADS",  "TBTAVIDEO", "TBTAVIDEO2", "NTPGCSRATE", "MNBGEN",
        "TPGSCSA",     "MAXHEL",     "MAXHLNC",   "HINSAM",     "HDCSAM",     "ISOPNINTU",
        "ISSHADSPU",   "ISSHOWCHAR", "ISBINGAME", "ISUSEBSER",  "NUMBCFCHAR", "MAXWSIGAME",
        "ISSHCHSELEC", "ISCLLAPI",   "SDWEEKSRT", "CTSBTCHPL",  "NUMLVSBING", "TRYWEEKID",
        "DBSPEED",     "DBSIZE",     "DTPMUSIC",  "DTCDEF",     "MINTCF",     "MINDCF",
        "OBOXT",       "LINEPOSY",   "MINTSOAMN", "DGDMODE"};
    std::vector<std::string> keys;
    // Two keys that name the same field collapse into one element, which leaves the set smaller
    // than the 40 expected keys.
    std::set<std::string> fields;
    for (const RemoteTuningKey& entry : RemoteTuningKeys()) {
        keys.emplace_back(entry.key);
        fields.emplace(entry.field);
        EXPECT_LE(entry.key.size(), 12u) << entry.key;
        // The declared type is the type of the field written.
        EXPECT_EQ(static_cast<size_t>(entry.type), entry.target.index()) << entry.key;
        // Compares addresses: the lookup must return the table's own entry. A key listed twice
        // would fail as well, since one lookup cannot match both entries.
        EXPECT_EQ(FindRemoteTuningKey(entry.key), &entry);
    }
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(fields.size(), expected.size()) << "each key writes its own field";
    // The lookup is case-sensitive and gives null for an unknown key. The tests below dereference
    // its result directly, so their keys must exist in the table.
    EXPECT_EQ(FindRemoteTuningKey("dbspeed"), nullptr);
}

TEST(RemoteTuning, KeysWriteTheirFieldsByType) {
    TuningRestore restore;
    ASSERT_EQ(ApplyRemoteText(*FindRemoteTuningKey("DBSPEED"), "9.5"), RemoteApplyResult::Applied);
    EXPECT_FLOAT_EQ(GameConfig::defaultBoxSpeed, 9.5f);
    ASSERT_EQ(ApplyRemoteText(*FindRemoteTuningKey("SDWEEKSRT"), " 321 "),
              RemoteApplyResult::Applied);
    EXPECT_EQ(GameConfig::weekOrder, 321);
    ASSERT_EQ(ApplyRemoteText(*FindRemoteTuningKey("TRYWEEKID"), "-1"), RemoteApplyResult::Applied);
    EXPECT_EQ(GameConfig::tryWeekId, -1);
    // The digits are red, green, blue, alpha: FF gives 1.0 and 80 is 128, so alpha is 128 / 255,
    // about 0.5.
    ASSERT_EQ(ApplyRemoteText(*FindRemoteTuningKey("maColor"), "#FF000080"),
              RemoteApplyResult::Applied);
    EXPECT_EQ(GameConfig::mainColor, (Color{1.0f, 0.0f, 0.0f, 128 / 255.0f}));
    ASSERT_EQ(ApplyRemoteText(*FindRemoteTuningKey("LINEPOSY"), "-3"), RemoteApplyResult::Applied);
    EXPECT_FLOAT_EQ(GameConfig::linePositionY, -3.0f);
}

TEST(RemoteTuning, TextThatIsNotAValueLeavesTheFieldAsItWas) {
    TuningRestore restore;
    struct Case {
        const char* key;
        const char* text;
    };
    // Each row fails for its own reason: 99999999999 overflows an int, 1.5 is no integer, #12345
    // has five digits, and FFFFFF lacks the leading #.
    const std::vector<Case> cases{
        {"DBSPEED", ""},       {"DBSPEED", "fast"},       {"DBSPEED", "9,5"},
        {"DBSPEED", "NaN"},    {"DBSPEED", "1e39"},       {"SDWEEKSRT", "1.5"},
        {"SDWEEKSRT", ""},     {"MAXHEL", "99999999999"}, {"maColor", "red"},
        {"maColor", "#12345"}, {"maColor", "FFFFFF"},
    };
    for (const Case& c : cases) {
        const RemoteTuningKey& entry = *FindRemoteTuningKey(c.key);
        // All four fields are captured for every row, so a text that ends up in another of these
        // fields is noticed too. A row for a different field needs its own capture here.
        const float speed = GameConfig::defaultBoxSpeed;
        const int order = GameConfig::weekOrder;
        const int health = GameConfig::maxHealth;
        const Color main = GameConfig::mainColor;
        EXPECT_EQ(ApplyRemoteText(entry, c.text), RemoteApplyResult::NotAValue)
            << c.key << " = \"" << c.text << "\"";
        EXPECT_EQ(GameConfig::defaultBoxSpeed, speed);
        EXPECT_EQ(GameConfig::weekOrder, order);
        EXPECT_EQ(GameConfig::maxHealth, health);
        EXPECT_EQ(GameConfig::mainColor, main);
    }
}

TEST(RemoteTuning, ValuesThatWouldBreakPlayAreRefusedWithALogLine) {
    TuningRestore restore;
    struct Case {
        const char* key;
        const char* text;
        RemoteApplyResult result;
    };
    // The rows sit on both sides of the limits: a speed of 0 is refused but 0.01 is taken, MAXHEL
    // starts at 1, and DGDMODE runs from 0 to 2 with -1 and 3 outside.
    const std::vector<Case> cases{
        {"DBSPEED", "0", RemoteApplyResult::Refused},
        {"DBSPEED", "-2.5", RemoteApplyResult::Refused},
        {"DBSPEED", "0.01", RemoteApplyResult::Applied},
        {"DBSIZE", "0", RemoteApplyResult::Refused},
        {"DBSIZE", "-1.6", RemoteApplyResult::Refused},
        {"MAXHEL", "0", RemoteApplyResult::Refused},
        {"MAXHEL", "-30", RemoteApplyResult::Refused},
        {"MAXHEL", "1", RemoteApplyResult::Applied},
        {"MAXHLNC", "0", RemoteApplyResult::Refused},
        {"MAXHLNC", "-3", RemoteApplyResult::Refused},
        {"NUMBCFCHAR", "0", RemoteApplyResult::Refused},
        {"NUMBCFCHAR", "-4", RemoteApplyResult::Refused},
        {"CTSBTCHPL", "0", RemoteApplyResult::Refused},
        {"CTSBTCHPL", "-16", RemoteApplyResult::Refused},
        {"DGDMODE", "-1", RemoteApplyResult::Refused},
        {"DGDMODE", "3", RemoteApplyResult::Refused},
        {"DGDMODE", "0", RemoteApplyResult::Applied},
        {"DGDMODE", "2", RemoteApplyResult::Applied},
        // Keys without a rule take zero and negatives.
        {"HINSAM", "0", RemoteApplyResult::Applied},
        {"LINEPOSY", "-4", RemoteApplyResult::Applied},
    };
    for (const Case& c : cases) {
        // Puts the table back after every row, so an applied value, such as DGDMODE 0, is not the
        // starting point of the next one.
        const TuningRestore perCase;
        const RemoteTuningKey& entry = *FindRemoteTuningKey(c.key);
        const double before = NumberIn(entry);
        // A new capture for each row keeps a warning from an earlier row from satisfying this one.
        eng::LogCapture log;
        EXPECT_EQ(ApplyRemoteText(entry, c.text), c.result) << c.key << " = " << c.text;
        const double after = NumberIn(entry);
        const bool refused = c.result == RemoteApplyResult::Refused;
        if (refused) {
            EXPECT_EQ(after, before) << c.key << " keeps its value";
        }
        // Checked in both directions: a refused row must log the warning and an applied row must
        // not.
        EXPECT_EQ(log.Contains(eng::LogLevel::Warning,
                               "Remote tuning value refused :: " + std::string(c.key) + " = \"" +
                                   c.text + "\""),
                  refused)
            << c.key << " = " << c.text;
    }
}

TEST(RemoteTuning, ADecimalThatParsesIsLogged) {
    TuningRestore restore;
    eng::LogCapture log;
    ApplyRemoteText(*FindRemoteTuningKey("DBSPEED"), "9.5");
    ApplyRemoteText(*FindRemoteTuningKey("DTCDEF"), "junk");
    ApplyRemoteText(*FindRemoteTuningKey("SDWEEKSRT"), "12");
    // Three calls leave one line: "junk" does not parse, and the whole number 12 is applied
    // without logging.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "DBSPEED = 9.5");
}

}  // namespace
}  // namespace br
