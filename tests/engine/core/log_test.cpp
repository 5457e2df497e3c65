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
