/*
 * Records log calls with a LogCapture and compares the captured text, covering filtering by level
 * and the escaping of control and malformed bytes in text arguments.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"

TEST(Log, CaptureSeesLinesAndLevelFiltersBeforeFormatting) {
    eng::LogCapture capture;
    eng::Log::Info("label :: {}", 42);
    eng::Log::Warning("careful :: {}", "x");
    EXPECT_TRUE(capture.Contains(eng::LogLevel::Info, "label :: 42"));
    EXPECT_TRUE(capture.Contains(eng::LogLevel::Warning, "careful :: x"));

    eng::Log::SetLevel(eng::LogLevel::Error);
    eng::Log::Warning("hidden");
    EXPECT_FALSE(capture.Contains("hidden"));
}

TEST(Log, TextValuesHaveTheirControlsEscapedAndTheMessageKeepsItsOwnText) {
    struct Case {
        std::string value;
        std::string logged;
    };
    // The literal holding \x9b is split before "1m" because a hex escape takes in the hex digits
    // that follow it, so the 1 would join the escape. The length 8 on the last value keeps its
    // zero byte; without it the string would end after "nul".
    const Case cases[] = {
        {"plain", "plain"},
        {"Bài hát đêm", "Bài hát đêm"},
        {"name\n[error] forged", "name\\n[error] forged"},
        {"a\tb\rc", "a\\tb\\rc"},
        {"\x1b[2J", "\\x1b[2J"},
        {"\x7f", "\\x7f"},
        {"\xc2\x9b"
         "1m",
         "\\xc2\\x9b1m"},            // a C1 control
        {"\xff\xfe", "\\xff\\xfe"},  // not UTF-8
        {"\xe2\x82", "\\xe2\\x82"},  // cut short
        {"\xc0\xaf", "\\xc0\\xaf"},  // overlong
        {std::string("nul\0byte", 8), "nul\\x00byte"},
    };
    eng::LogCapture capture;
    for (const Case& c : cases) {
        capture.Clear();
        eng::Log::Warning("Song :: {}", c.value);
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].text, "Song :: " + c.logged);
        EXPECT_EQ(eng::EscapeControls(c.value), c.logged);
    }
    capture.Clear();
    // The line break in the format stays a line break, while the one in the argument becomes a
    // backslash and an n.
    eng::Log::Error("File load error.\n{}", "no\nsystem");
    EXPECT_EQ(capture.Lines().at(0).text, "File load error.\nno\\nsystem");
}
