// The art tool: the same description gives the same pictures, sheets are packed apart and
// named once, a character frame is drawn with its outline, and a bad description is refused
// with the member at fault.
#include <gtest/gtest.h>

#include <fstream>

#include "arttool/art_set.hpp"
#include "arttool/character_description.hpp"
#include "arttool/character_rig.hpp"
#include "arttool/png_file.hpp"
#include "songtool/song_description.hpp"
#include "tools_test_support.hpp"

namespace {

namespace fs = std::filesystem;

fs::path ArtDir() {
    return tools_test::SourceDir() / "tools/art";
}

arttool::Palette ArtPalette() {
    return arttool::Palette::Load(ArtDir() / "palette.json");
}

// A fresh folder under the system's temporary folder, removed with the object.
class TemporaryFolder {
public:
    // The folder is emptied before use, so files left by a run that ended early can't be mistaken
    // for this run's output. The path depends on the name alone: two objects with the same name
    // would delete each other's files, so each test picks its own.
    explicit TemporaryFolder(const std::string& name)
        : path_(fs::temp_directory_path() / ("arttool_test_" + name)) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TemporaryFolder() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// Paints the whole picture, edge to edge, in one colour. The tests that use it depend on the
// frame's name and size, not on what it shows.
arttool::Frame Filled(const std::string& name, int width, int height) {
    arttool::Frame frame{name, arttool::Canvas(width, height)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            frame.picture.Blend(x, y, {1, 0, 0, 1}, 1);
    }
    return frame;
}

TEST(ArtTool, TheSameDescriptionWritesTheSameFiles) {
    const arttool::Palette palette = ArtPalette();
    TemporaryFolder first("first"), second("second");
    for (const char* description : {"chars/rico.json", "notes/bright.json", "maps/rooftop.json"}) {
        SCOPED_TRACE(description);
        for (const fs::path& root : {first.Path(), second.Path()}) {
            // The art is built anew for each root, so the two folders hold the results of separate
            // builds, not one result written twice.
            for (const arttool::SheetOutput& output :
                 arttool::BuildArt(ArtDir() / description, palette))
                arttool::WriteSheet(output, root);
        }
        // This further build only supplies the output paths to compare; its pictures are not
        // written.
        for (const arttool::SheetOutput& output :
             arttool::BuildArt(ArtDir() / description, palette)) {
            for (const char* extension : {".png", ".xml"}) {
                const std::string a =
                    tools_test::ReadFile(first.Path() / (output.path + extension));
                // Two empty files would compare equal, so emptiness is checked first.
                EXPECT_FALSE(a.empty());
                // EXPECT_TRUE with == is used because EXPECT_EQ would print both files, PNG bytes
                // included, when they differ.
                EXPECT_TRUE(a == tools_test::ReadFile(second.Path() / (output.path + extension)))
                    << output.path << extension;
            }
        }
    }
}

TEST(ArtTool, PackedFramesKeepTheirPaddingAndOrder) {
    const std::vector<arttool::Frame> frames = {Filled("small", 10, 12), Filled("tall", 20, 40),
                                                Filled("wide", 60, 8), Filled("square", 30, 30)};
    const arttool::Sheet sheet = arttool::PackSheet(frames);
    // The loop indexes the sheet's frames by the input's index, so a differing count must end the
    // test here.
    ASSERT_EQ(sheet.frames.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const arttool::PlacedFrame& a = sheet.frames[i];
        EXPECT_EQ(a.name, frames[i].name);
        EXPECT_EQ(a.width, frames[i].picture.Width());
        EXPECT_LE(a.x + a.width, sheet.picture.Width());
        EXPECT_LE(a.y + a.height, sheet.picture.Height());
        // Starting at i + 1 compares each pair once and no frame with itself.
        for (std::size_t j = i + 1; j < frames.size(); ++j) {
            const arttool::PlacedFrame& b = sheet.frames[j];
            // Two frames are apart when the padding fits between them on at least one axis. With
            // "tall" at 0, 0 and 20 x 40 px, a neighbour has to start at x >= 20 + padding or at y
            // >= 40 + padding; overlap on the other axis is then fine.
            const bool apart = a.x + a.width + arttool::kFramePadding <= b.x ||
                               b.x + b.width + arttool::kFramePadding <= a.x ||
                               a.y + a.height + arttool::kFramePadding <= b.y ||
                               b.y + b.height + arttool::kFramePadding <= a.y;
            EXPECT_TRUE(apart) << a.name << " and " << b.name;
        }
    }
    const std::string atlas = arttool::AtlasText(sheet, "sheet.png");
    // The atlas lists frames in the order given, whatever their places. A missing "small" gives
    // npos, the largest value, and fails here; a missing "tall" would pass here but fails the next
    // check.
    EXPECT_LT(atlas.find("name=\"small\""), atlas.find("name=\"tall\""));
    // "tall" is second in the list but has the greatest height, and it is expected in the top left
    // corner: places don't follow the list's order.
    EXPECT_NE(atlas.find("<SubTexture name=\"tall\" x=\"0\" y=\"0\" width=\"20\" height=\"40\"/>"),
              std::string::npos);
}

TEST(ArtTool, RefusesSheetsItCannotPack) {
    EXPECT_THROW(arttool::PackSheet({}), std::runtime_error);
    // Frames are looked up by name in the atlas, so a second "idle0000" could not be told from the
    // first.
    EXPECT_THROW(arttool::PackSheet({Filled("idle0000", 4, 4), Filled("idle0000", 4, 4)}),
                 std::runtime_error);
    // Only the width is over the limit, by one pixel.
    EXPECT_THROW(arttool::PackSheet({Filled("huge", arttool::kMaxSheetSide + 1, 4)}),
                 std::runtime_error);
}

TEST(ArtTool, ACharacterFrameIsDrawnWithADarkOutline) {
    const arttool::Palette palette = ArtPalette();
    const std::vector<arttool::SheetOutput> outputs =
        arttool::BuildArt(ArtDir() / "chars/rico.json", palette);
    const arttool::Frame& idle = outputs.front().frames.front();
    ASSERT_EQ(idle.name, "idle0000");
    // The palette must have an entry named "ink", since the result is dereferenced straight away.
    const arttool::Colour ink = *palette.Find("ink");
    const arttool::Canvas& picture = idle.picture;
    int opaque = 0, edge = 0, inkEdge = 0;
    // The outermost rows and columns are left out because the loop reads all four neighbours of a
    // pixel.
    for (int y = 1; y + 1 < picture.Height(); ++y) {
        for (int x = 1; x + 1 < picture.Width(); ++x) {
            // Partly transparent pixels are skipped, so the colour test sees only pixels that are
            // practically solid. A solid pixel beside one of alpha 0.7 doesn't count as edge
            // either, since its neighbour is not below 0.5.
            if (picture.AlphaAt(x, y) < 0.99f) continue;
            ++opaque;
            // An opaque pixel next to a see-through one is on the silhouette's edge.
            const bool onEdge =
                picture.AlphaAt(x - 1, y) < 0.5f || picture.AlphaAt(x + 1, y) < 0.5f ||
                picture.AlphaAt(x, y - 1) < 0.5f || picture.AlphaAt(x, y + 1) < 0.5f;
            if (!onEdge) continue;
            ++edge;
            const arttool::Colour c = picture.At(x, y);
            // The limit is on the sum of the three channel differences: 0.03 off in each gives
            // 0.09 and counts as ink, 0.04 in each gives 0.12 and doesn't.
            if (std::abs(c.r - ink.r) + std::abs(c.g - ink.g) + std::abs(c.b - ink.b) < 0.1f)
                ++inkEdge;
        }
    }
    // The character covers a good part of its frame and is ringed in ink.
    EXPECT_GT(opaque, picture.Width() * picture.Height() / 8);
    // Without a fair number of edge pixels the share below would say little. The share is worked
    // out in whole numbers: of 201 edge pixels, 201 * 95 / 100 = 190, so at least 191 must be ink.
    ASSERT_GT(edge, 200);
    EXPECT_GT(inkEdge, edge * 95 / 100) << inkEdge << " of " << edge << " edge pixels are ink";
    // Its feet stand on the frame's bottom centre, the sprite's pivot.
    const int feetRow = picture.Height() - static_cast<int>(arttool::kFootMargin) - 8;
    // Alpha is at most 1, so a sum above 1.5 needs both points covered by more than half. One
    // solid foot and one missing foot give 1.0 and fail.
    EXPECT_GT(picture.AlphaAt(picture.Width() / 2 - 20, feetRow) +
                  picture.AlphaAt(picture.Width() / 2 + 20, feetRow),
              1.5f);
}

// Holds pointers only, so the strings behind them have to outlive the table. The folder is part of
// the case because a description's kind is checked against the folder it lies in.
struct BadDescription {
    const char* folder;
    const char* text;
    const char* message;
};

TEST(ArtTool, BadDescriptionsNameTheMemberAtFault) {
    const std::string rico = tools_test::ReadFile(ArtDir() / "chars/rico.json");
    // Works on a copy and changes the first match only, so each text has a single fault. If
    // rico.json no longer contains the searched text, find gives npos and replace throws
    // std::out_of_range, which fails the test instead of trying an unchanged description.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = rico;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::string misspelt = replaced("\"lean\": -9", "\"laen\": -9");
    const std::string badColour = replaced("\"hair\": \"ember\"", "\"hair\": \"embr\"");
    const std::string narrow = replaced("\"frame\": [420, 380]", "\"frame\": [200, 380]");
    const std::string badMouth = replaced("\"mouth\": \"wide\"", "\"mouth\": \"grin\"");
    const BadDescription cases[] = {
        {"chars", "{", "not valid JSON"},
        {"chars", R"({"kind": "hat"})", "kind: expected character, noteSkin, stage or ui"},
        {"notes", R"({"kind": "character"})",
         "a character description belongs in a folder named chars"},
        {"chars", misspelt.c_str(), "poses.left.laen: is not a member of this object"},
        {"chars", badColour.c_str(), "colours.hair: expected"},
        {"chars", badMouth.c_str(), "poses.up.mouth: expected one of"},
        {"chars", narrow.c_str(), "reaches the edge of its 200 x 380 px frame"},
        {"ui", R"({"kind": "ui", "outline": "ink"})", "light: is missing"},
    };
    const arttool::Palette palette = ArtPalette();
    TemporaryFolder folder("bad");
    for (const BadDescription& bad : cases) {
        SCOPED_TRACE(bad.message);
        const fs::path path = folder.Path() / bad.folder / "sample.json";
        fs::create_directories(path.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before BuildArt reads it.
        std::ofstream(path) << bad.text;
        try {
            // Returning normally is a failure. An exception of a type other than DescriptionError
            // passes the handler, and gtest reports it as a failure too.
            arttool::BuildArt(path, palette);
            ADD_FAILURE() << "accepted";
        } catch (const songtool::DescriptionError& error) {
            // The message is searched for as a part, because the error text also has to carry the
            // file's path.
            EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos)
                << error.what();
            EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos)
                << error.what();
        }
    }
}

TEST(ArtTool, AFailedWriteLeavesNoFileBehind) {
    TemporaryFolder folder("blocked");
    // A folder where the picture should go makes the rename fail.
    fs::create_directories(folder.Path() / "ui/x/sheet.png/inside");
    // The output path plus ".png" is exactly the folder made above.
    const arttool::SheetOutput output{"ui/x/sheet", {Filled("a", 4, 4)}};
    EXPECT_THROW(arttool::WriteSheet(output, folder.Path()), std::runtime_error);
    EXPECT_FALSE(fs::exists(folder.Path() / "ui/x/sheet.png.part"));
    // An atlas must not be left without the picture it describes.
    EXPECT_FALSE(fs::exists(folder.Path() / "ui/x/sheet.xml"));
}

}  // namespace
