/*
 * Pins down how ParseCommandLine chooses the log level: the --log-level option beats the
 * variable's text, passed as the third argument, and that beats the default of Warning. An unknown
 * word from either source fails the whole parse.
 */
#include <gtest/gtest.h>

#include "app/command_line.hpp"

namespace br {
namespace {

using eng::LogLevel;

struct LevelCase {
    std::vector<std::string> args;
    // Null stands for a variable that is not set.
    const char* variable;
    LogLevel expected;
};

TEST(LogLevelOptionTest, WarningsByDefaultTheVariableAndThenTheOptionRaiseOrLowerIt) {
    const LevelCase cases[] = {
        {{}, nullptr, LogLevel::Warning},
        {{}, "", LogLevel::Warning},
        {{}, "info", LogLevel::Info},
        {{}, "ERROR", LogLevel::Error},
        {{"--log-level", "info"}, nullptr, LogLevel::Info},
        {{"--log-level", "Off"}, "info", LogLevel::Off},
        {{"--log-level", "warning"}, "error", LogLevel::Warning},
    };
    for (const LevelCase& c : cases) {
        std::string error;
        auto cl = ParseCommandLine(c.args, error, c.variable);
        ASSERT_TRUE(cl) << error;
        EXPECT_EQ(cl->logLevel, c.expected) << (c.variable ? c.variable : "(unset)");
    }
}

TEST(LogLevelOptionTest, AnUnknownLevelIsRefusedWithTheWordsThatWork) {
    std::string error;
    EXPECT_FALSE(ParseCommandLine({"--log-level", "loud"}, error));
    EXPECT_NE(error.find("info, warning, error or off"), std::string::npos) << error;
    // The option comes last here, with no value after it.
    EXPECT_FALSE(ParseCommandLine({"--log-level"}, error));
    EXPECT_FALSE(ParseCommandLine({}, error, "chatty"));
    // Naming the variable tells the user that the bad word came from the environment, as no option
    // was given.
    EXPECT_NE(error.find("BEATRIVAL_LOG_LEVEL"), std::string::npos) << error;
}

}  // namespace
}  // namespace br
