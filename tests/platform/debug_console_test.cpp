#include "platform/console/debug_console.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/log.hpp"
#include "platform/console/fd_line_reader.hpp"

namespace {

TEST(DebugConsole, RunsCommandsByNameWithTheirArgumentText) {
    plat::DebugConsole console;
    std::vector<std::string> calls;
    console.Register("cl", "Change level",
                     [&](std::string_view arg) { calls.push_back("cl:" + std::string(arg)); });
    console.Register("sc", "Swap Character",
                     [&](std::string_view arg) { calls.push_back("sc:" + std::string(arg)); });

    EXPECT_TRUE(console.Execute("cl 3"));
    EXPECT_FALSE(console.Execute("  cli   week 1 \r\n")) << "\"cli\" is not \"cl\"";
    EXPECT_TRUE(console.Execute("  cl   week 1 \r\n"));
    EXPECT_TRUE(console.Execute("sc"));
    EXPECT_FALSE(console.Execute("   "));
    EXPECT_EQ(calls, (std::vector<std::string>{"cl:3", "cl:week 1", "sc:"}));
}

TEST(DebugConsole, UnknownCommandsLogOneLine) {
    plat::DebugConsole console;
    eng::LogCapture capture;
    EXPECT_FALSE(console.Execute("nope 1"));
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("unknown command \"nope\""));
}

TEST(DebugConsole, RegisterReplacesAndUnregisterRemoves) {
    plat::DebugConsole console;
    int first = 0, second = 0;
    console.Register("kc", "Khong chet", [&](std::string_view) { ++first; });
    console.Register("kc", "Khong chet", [&](std::string_view) { ++second; });
    console.Register("uw", "Unlock week", [](std::string_view) {});
    console.Execute("kc 0");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    ASSERT_EQ(console.Commands().size(), 2u);
    EXPECT_EQ(console.Commands()[0].name, "kc");
    EXPECT_EQ(console.Commands()[0].description, "Khong chet");

    console.Unregister("kc");
    EXPECT_FALSE(console.Has("kc"));
    EXPECT_FALSE(console.Execute("kc 0"));
    // A handler may remove its own command while it runs.
    console.Register("once", "", [&](std::string_view) { console.Unregister("once"); });
    EXPECT_TRUE(console.Execute("once"));
    EXPECT_FALSE(console.Has("once"));
}

class Pipe {
public:
    Pipe() { EXPECT_EQ(::pipe(fds_), 0); }
    ~Pipe() {
        ::close(fds_[0]);
        CloseWriteEnd();
    }
    int ReadEnd() const { return fds_[0]; }
    void Write(std::string_view text) {
        ASSERT_EQ(::write(fds_[1], text.data(), text.size()), ssize_t(text.size()));
    }
    void CloseWriteEnd() {
        if (fds_[1] >= 0) ::close(fds_[1]);
        fds_[1] = -1;
    }

private:
    int fds_[2] = {-1, -1};
};

TEST(FdLineReader, SplitsLinesAndNeverWaits) {
    Pipe pipe;
    plat::FdLineReader reader(pipe.ReadEnd());
    std::vector<std::string> lines;
    reader.ReadLines(lines);  // nothing has arrived: returns at once
    EXPECT_TRUE(lines.empty());

    pipe.Write("cl 1\nnl\r\ncw 2");
    reader.ReadLines(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"cl 1", "nl"}));
    lines.clear();
    pipe.Write(" more\n\n");
    reader.ReadLines(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"cw 2 more", ""}));
    lines.clear();

    pipe.Write("uw 3");
    pipe.CloseWriteEnd();
    reader.ReadLines(lines);
    EXPECT_EQ(lines, std::vector<std::string>{"uw 3"}) << "the last line counts at the end";
    EXPECT_TRUE(reader.IsClosed());
    lines.clear();
    reader.ReadLines(lines);
    EXPECT_TRUE(lines.empty());
}

TEST(FdLineReader, OverlongLineIsDroppedAndTheNextOneRead) {
    Pipe pipe;
    plat::FdLineReader reader(pipe.ReadEnd());
    eng::LogCapture capture;
    pipe.Write(std::string(plat::FdLineReader::kMaxLineLength + 10, 'x') + "\nsc\n");
    std::vector<std::string> lines;
    reader.ReadLines(lines);
    EXPECT_EQ(lines, std::vector<std::string>{"sc"});
    EXPECT_EQ(capture.Count("dropped"), 1);
}

TEST(DebugConsole, PollExecutesLinesFromAnAttachedPipe) {
    Pipe pipe;
    plat::DebugConsole console;
    std::vector<std::string> args;
    console.Register("cl", "Change level", [&](std::string_view arg) { args.emplace_back(arg); });
    console.AttachSource(std::make_unique<plat::FdLineReader>(pipe.ReadEnd()));

    console.Poll();
    pipe.Write("cl 4\ncl 5\n");
    console.Poll();
    EXPECT_EQ(args, (std::vector<std::string>{"4", "5"}));
}

}  // namespace
