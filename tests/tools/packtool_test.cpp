// The pack tool: a pack holds every file of its roots with an index of paths, sizes and SHA-256,
// and a pack that cannot be built leaves the previous one in place.
#include <gtest/gtest.h>

#include <fstream>

#include "packtool/pack_builder.hpp"
#include "tools_test_support.hpp"

namespace {

namespace fs = std::filesystem;

// A temporary folder to write small files into.
class Scratch : public tools_test::TemporaryFolder {
public:
    explicit Scratch(const std::string& name) : TemporaryFolder("packtool_" + name) {}

    // Creates the parent folders first, since opening a stream does not. The temporary stream
    // closes at the end of the statement, so the file is complete on return, and binary mode keeps
    // the byte counts exact.
    void Write(const std::string& name, const std::string& text) const {
        fs::create_directories((Path() / name).parent_path());
        std::ofstream(Path() / name, std::ios::binary) << text;
    }
};

TEST(PackTool, KnownDigests) {
    Scratch scratch("digests");
    const std::pair<const char*, const char*> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    };
    for (const auto& [text, digest] : cases) {
        scratch.Write("file", text);
        EXPECT_EQ(packtool::FileSha256(scratch.Path() / "file"), digest) << '"' << text << '"';
    }
    EXPECT_THROW(packtool::FileSha256(scratch.Path() / "missing"), std::runtime_error);
}

TEST(PackTool, APackHoldsEveryFileOfItsRootsAndAnIndexOfThem) {
    // Two separate roots show that their files are merged into one pack, with paths relative to
    // the root they came from.
    Scratch committed("committed"), made("made"), out("out");
    committed.Write("Level/song.json", "{}");
    committed.Write("maps/song.stage.json", "{\"art\": \"maps/x/sheet\"}");
    made.Write("MusicData/song_Inst.mp3", "abc");
    const fs::path pack = out.Path() / "week";
    const std::vector<packtool::PackAsset> assets =
        packtool::BuildPack("week", {committed.Path(), made.Path()}, pack);

    const nlohmann::json index = nlohmann::json::parse(tools_test::ReadFile(pack / "index.json"));
    EXPECT_EQ(index.at("pack"), "week");
    // Entries are in byte order, so the capital "MusicData" comes before "maps". The path drops
    // only the last extension: "maps/song.stage.json" becomes "maps/song.stage". The third entry
    // has no digest here because the loop compares it with the packed file's own.
    const nlohmann::json expected = nlohmann::json::parse(R"([
      {"path": "Level/song", "file": "Level/song.json", "size": 2,
       "sha256": "44136fa355b3678a1146ad16f7e8649e94fb4fc21fe77e8310c060f61caaff8a"},
      {"path": "MusicData/song_Inst", "file": "MusicData/song_Inst.mp3", "size": 3,
       "sha256": "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"path": "maps/song.stage", "file": "maps/song.stage.json", "size": 23}
    ])");
    // Both sizes are asserted before the loop, which indexes the two lists by the position in the
    // expected one.
    ASSERT_EQ(index.at("assets").size(), expected.size());
    ASSERT_EQ(assets.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const nlohmann::json& asset = index.at("assets")[i];
        EXPECT_EQ(asset.at("path"), expected[i].at("path"));
        EXPECT_EQ(asset.at("file"), expected[i].at("file"));
        EXPECT_EQ(asset.at("size"), expected[i].at("size"));
        // Hashing the file inside the pack ties the index to what was really copied, not to the
        // source.
        EXPECT_EQ(asset.at("sha256"), packtool::FileSha256(pack / assets[i].file));
        EXPECT_EQ(tools_test::ReadFile(pack / assets[i].file).size(), assets[i].size);
    }
    // The loop compares two results of the same hashing code; these fixed digests would also catch
    // an error common to both.
    EXPECT_EQ(index.at("assets")[0].at("sha256"), expected[0].at("sha256"));
    EXPECT_EQ(index.at("assets")[1].at("sha256"), expected[1].at("sha256"));
}

TEST(PackTool, APackThatCannotBeBuiltLeavesThePreviousOne) {
    Scratch first("first"), clash("clash"), out("kept");
    first.Write("Level/song.json", "{}");
    // Same relative path as in the first root but different content, so neither file could stand
    // in for the other.
    clash.Write("Level/song.json", "[]");
    const fs::path pack = out.Path() / "week";
    packtool::BuildPack("week", {first.Path()}, pack);
    // Kept as text, so the later comparison notices any rewrite of the index, even a change of
    // formatting.
    const std::string index = tools_test::ReadFile(pack / "index.json");

    struct Case {
        std::vector<fs::path> roots;
        const char* message;
    };
    // One row fails because two roots supply the same file, the other because a root does not
    // exist.
    const Case cases[] = {
        {{first.Path(), clash.Path()}, "would both be Level/song.json"},
        {{first.Path() / "missing"}, "not a folder"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.message);
        // A plain try block is used because the message is checked as well as the type. The
        // failure recorded after the call does not throw, so it cannot land in the handler.
        try {
            packtool::BuildPack("week", bad.roots, pack);
            ADD_FAILURE() << "built";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos)
                << error.what();
        }
        EXPECT_EQ(tools_test::ReadFile(pack / "index.json"), index);
        // No partly built folder may remain beside the pack after a failed build.
        EXPECT_FALSE(fs::exists(out.Path() / "week.part"));
    }
}

}  // namespace
