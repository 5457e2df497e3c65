#include "platform/files/data_folder.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/log.hpp"
#include "platform/files/temporary_data_folder.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

TEST(DataPath, OutsideNamesAreSingleSafeComponents) {
    struct Case {
        std::string_view name;
        bool safe;
    };
    const Case cases[] = {
        {"song-1", true},     {"Bài hát.json", true}, {".hidden", true}, {"a..b", true},
        {"week 2.dat", true}, {"..x", true},          {"../x", false},   {"a/b", false},
        {"", false},          {".", false},           {"..", false},     {"a\0b"sv, false},
        {"a\\b", false},      {"/x", false},          {"x/", false},     {"\0"sv, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(plat::IsSafeName(c.name), c.safe);
        const plat::DataPath path("MusicData", c.name);
        EXPECT_EQ(path.IsValid(), c.safe);
        if (c.safe) {
            EXPECT_EQ(path.Text(), "MusicData/" + std::string(c.name));
        }
    }
}

TEST(DataPath, OwnRelativePathsAreCheckedComponentByComponent) {
    struct Case {
        std::string_view path;
        bool valid;
        std::string_view normalised;
    };
    const Case cases[] = {
        {"/song.json", true, "song.json"},
        {"/MusicData/x.mp3", true, "MusicData/x.mp3"},
        {"a//b/", true, "a/b"},
        {"", true, ""},
        {"/", true, ""},
        {"/../x.json", false, ""},
        {"a/./b", false, ""},
        {"a/../../b", false, ""},
        {"a\\..\\b", false, ""},
        {"a/b\0c"sv, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path));
        const plat::DataPath path(c.path);
        EXPECT_EQ(path.IsValid(), c.valid);
        if (c.valid) {
            EXPECT_EQ(path.Text(), c.normalised);
        }
    }
    EXPECT_EQ(plat::DataPath("a/b/c.txt").Parent().Text(), "a/b");
    EXPECT_EQ(plat::DataPath("a/b/c.txt").Name(), "c.txt");
    EXPECT_TRUE(plat::DataPath("c.txt").Parent().IsRoot());
}

class DataFolderTest : public ::testing::Test {
protected:
    plat::TemporaryDataFolder temp_;
    const plat::DataFolder& folder_ = temp_.Folder();
};

TEST_F(DataFolderTest, WritesReadsListsAndDeletes) {
    EXPECT_EQ(plat::Data().Root(), folder_.Root());
    EXPECT_TRUE(folder_.WriteText("/song.json", "{\"a\":1}"));
    EXPECT_TRUE(folder_.WriteBytes({"MusicData", "song_Inst.mp3"},
                                   std::vector<std::uint8_t>{0, 1, 2, 255}));
    EXPECT_TRUE(folder_.Exists("song.json"));
    EXPECT_TRUE(folder_.Exists("/MusicData/song_Inst.mp3"));
    EXPECT_EQ(folder_.ReadText("song.json"), "{\"a\":1}");
    EXPECT_EQ(folder_.ReadBytes("MusicData/song_Inst.mp3"),
              (std::vector<std::uint8_t>{0, 1, 2, 255}));
    EXPECT_EQ(folder_.List(), (std::vector<std::string>{"MusicData", "song.json"}));
    EXPECT_EQ(folder_.List("MusicData"), std::vector<std::string>{"song_Inst.mp3"});

    EXPECT_TRUE(folder_.WriteText("song.json", "replaced"));
    EXPECT_EQ(folder_.ReadText("song.json"), "replaced");

    EXPECT_TRUE(folder_.Delete("song.json"));
    EXPECT_TRUE(folder_.Delete("song.json")) << "nothing left there is success";
    EXPECT_FALSE(folder_.Exists("song.json"));
    EXPECT_FALSE(folder_.ReadText("song.json").has_value());
    EXPECT_TRUE(folder_.MakeFolder("packs/week1"));
    EXPECT_TRUE(fs::is_directory(temp_.Root() / "packs" / "week1"));
}

TEST_F(DataFolderTest, RefusedNamesTouchNothingAndAreLogged) {
    fs::create_directories(temp_.Root() / "inner");
    eng::LogCapture capture;
    EXPECT_FALSE(folder_.WriteText({"", "../escaped.json"}, "x"));
    EXPECT_FALSE(folder_.WriteText("/../escaped.json", "x"));
    EXPECT_FALSE(folder_.WriteText({"MusicData", "a/b"}, "x"));
    EXPECT_FALSE(folder_.ReadText({"", ".."}).has_value());
    EXPECT_FALSE(folder_.Exists({"", std::string("x\0y", 3)}));
    EXPECT_FALSE(folder_.Delete({"inner", ".."}));
    EXPECT_TRUE(folder_.MakeFolder("inner"));
    EXPECT_EQ(capture.Count("refused the name"), 6);
    EXPECT_TRUE(capture.Contains("\"x?y\"")) << "a NUL is shown, not written raw";
    EXPECT_FALSE(fs::exists(temp_.Root().parent_path() / "escaped.json"));
    EXPECT_TRUE(fs::exists(temp_.Root()));
}

// A write that fails part way (the file-size limit cuts it off) leaves the old file as it was
// and no temporary file behind.
TEST_F(DataFolderTest, FailedWriteLeavesTheOldFileIntact) {
    ASSERT_TRUE(folder_.WriteText("list.dat", "old contents"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool written = folder_.WriteText("list.dat", std::string(64 * 1024, 'n'));
        ::_exit(written ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write reported failure";
    EXPECT_EQ(folder_.ReadText("list.dat"), "old contents");
    EXPECT_EQ(folder_.List(), std::vector<std::string>{"list.dat"});
    std::vector<std::string> everything;
    for (const auto& entry : fs::directory_iterator(temp_.Root()))
        everything.push_back(entry.path().filename().string());
    EXPECT_EQ(everything, std::vector<std::string>{"list.dat"});
}

TEST_F(DataFolderTest, WriteOverAFolderFailsWithoutLeavingATemporaryFile) {
    ASSERT_TRUE(folder_.MakeFolder("taken"));
    eng::LogCapture capture;
    EXPECT_FALSE(folder_.WriteText("taken", "x"));
    EXPECT_TRUE(capture.Contains("cannot write taken"));
    EXPECT_EQ(std::distance(fs::directory_iterator(temp_.Root()), fs::directory_iterator()), 1);
}

// Sets an environment variable for a scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (saved_)
            ::setenv(name_, saved_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(DataFolder, DefaultRootFollowsXdgDataHome) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/srv/data");
        EXPECT_EQ(plat::DataFolder::DefaultRoot(), fs::path("/srv/data/beatrival"));
    }
    // A relative value is ignored, as the XDG rules say.
    ScopedEnv xdg("XDG_DATA_HOME", "relative");
    ScopedEnv home("HOME", "/home/player");
    EXPECT_EQ(plat::DataFolder::DefaultRoot(), fs::path("/home/player/.local/share/beatrival"));
}

}  // namespace
