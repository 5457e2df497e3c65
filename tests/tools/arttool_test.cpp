// The art tool: the same description gives the same pictures, sheets are packed apart and
// named once, a character frame is drawn with its outline, and a bad description is refused
// with the member at fault.
#include <gtest/gtest.h>

#include <fstream>

#include "arttool/art_set.hpp"
#include "arttool/character_description.hpp"
#include "arttool/character_rig.hpp"
#include "arttool/glyphs.hpp"
#include "arttool/painter.hpp"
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

using tools_test::TemporaryFolder;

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
            for (const arttool::SheetOutput& output :
                 arttool::BuildArt(ArtDir() / description, palette))
                arttool::WriteSheet(output, root);
        }
        for (const arttool::SheetOutput& output :
             arttool::BuildArt(ArtDir() / description, palette)) {
            for (const char* extension : {".png", ".xml"}) {
                const std::string a =
                    tools_test::ReadFile(first.Path() / (output.path + extension));
                EXPECT_FALSE(a.empty());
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
    ASSERT_EQ(sheet.frames.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const arttool::PlacedFrame& a = sheet.frames[i];
        EXPECT_EQ(a.name, frames[i].name);
        EXPECT_EQ(a.width, frames[i].picture.Width());
        EXPECT_LE(a.x + a.width, sheet.picture.Width());
        EXPECT_LE(a.y + a.height, sheet.picture.Height());
        for (std::size_t j = i + 1; j < frames.size(); ++j) {
            const arttool::PlacedFrame& b = sheet.frames[j];
            const bool apart = a.x + a.width + arttool::kFramePadding <= b.x ||
                               b.x + b.width + arttool::kFramePadding <= a.x ||
                               a.y + a.height + arttool::kFramePadding <= b.y ||
                               b.y + b.height + arttool::kFramePadding <= a.y;
            EXPECT_TRUE(apart) << a.name << " and " << b.name;
        }
    }
    const std::string atlas = arttool::AtlasText(sheet, "sheet.png");
    EXPECT_LT(atlas.find("name=\"small\""), atlas.find("name=\"tall\""));
    EXPECT_NE(atlas.find("<SubTexture name=\"tall\" x=\"0\" y=\"0\" width=\"20\" height=\"40\"/>"),
              std::string::npos);
}

TEST(ArtTool, RefusesSheetsItCannotPack) {
    EXPECT_THROW(arttool::PackSheet({}), std::runtime_error);
    EXPECT_THROW(arttool::PackSheet({Filled("idle0000", 4, 4), Filled("idle0000", 4, 4)}),
                 std::runtime_error);
    EXPECT_THROW(arttool::PackSheet({Filled("huge", arttool::kMaxSheetSide + 1, 4)}),
                 std::runtime_error);
}

TEST(ArtTool, ACharacterFrameIsDrawnWithADarkOutline) {
    const arttool::Palette palette = ArtPalette();
    const std::vector<arttool::SheetOutput> outputs =
        arttool::BuildArt(ArtDir() / "chars/rico.json", palette);
    const arttool::Frame& idle = outputs.front().frames.front();
    ASSERT_EQ(idle.name, "idle0000");
    const arttool::Colour ink = *palette.Find("ink");
    const arttool::Canvas& picture = idle.picture;
    int opaque = 0, edge = 0, inkEdge = 0;
    for (int y = 1; y + 1 < picture.Height(); ++y) {
        for (int x = 1; x + 1 < picture.Width(); ++x) {
            if (picture.AlphaAt(x, y) < 0.99f) continue;
            ++opaque;
            // An opaque pixel next to a see-through one is on the silhouette's edge.
            const bool onEdge =
                picture.AlphaAt(x - 1, y) < 0.5f || picture.AlphaAt(x + 1, y) < 0.5f ||
                picture.AlphaAt(x, y - 1) < 0.5f || picture.AlphaAt(x, y + 1) < 0.5f;
            if (!onEdge) continue;
            ++edge;
            const arttool::Colour c = picture.At(x, y);
            if (std::abs(c.r - ink.r) + std::abs(c.g - ink.g) + std::abs(c.b - ink.b) < 0.1f)
                ++inkEdge;
        }
    }
    // The character covers a good part of its frame and is ringed in ink.
    EXPECT_GT(opaque, picture.Width() * picture.Height() / 8);
    ASSERT_GT(edge, 200);
    EXPECT_GT(inkEdge, edge * 95 / 100) << inkEdge << " of " << edge << " edge pixels are ink";
    // Its feet stand on the frame's bottom centre, the sprite's pivot.
    const int feetRow = picture.Height() - static_cast<int>(arttool::kFootMargin) - 8;
    EXPECT_GT(picture.AlphaAt(picture.Width() / 2 - 20, feetRow) +
                  picture.AlphaAt(picture.Width() / 2 + 20, feetRow),
              1.5f);
}

struct BadDescription {
    const char* folder;
    const char* text;
    const char* message;
};

TEST(ArtTool, BadDescriptionsNameTheMemberAtFault) {
    const std::string rico = tools_test::ReadFile(ArtDir() / "chars/rico.json");
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = rico;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::string misspelt = replaced("\"lean\": -9", "\"laen\": -9");
    const std::string badColour = replaced("\"hair\": \"ember\"", "\"hair\": \"embr\"");
    const std::string narrow = replaced("\"frame\": [420, 380]", "\"frame\": [200, 380]");
    const std::string badMouth = replaced("\"mouth\": \"wide\"", "\"mouth\": \"grin\"");
    auto edited = [](const char* description, const std::string& from, const std::string& to) {
        std::string text = tools_test::ReadFile(ArtDir() / description);
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::string skinStyle =
        edited("notes/paper.json", "\"style\": \"chevron\"", "\"style\": \"star\"");
    const std::string skylineStyle =
        edited("maps/night_market.json", "\"style\": \"peaked\"", "\"style\": \"igloo\"");
    const std::string propKind =
        edited("maps/night_market.json", "\"kind\": \"lantern\"", "\"kind\": \"kite\"");
    const std::string bannerNumber =
        edited("ui/menu.json", "\"number\": \"1\"", "\"number\": \"one\"");
    const std::string buttonSymbol =
        edited("ui/menu.json", "\"symbol\": \"play\"", "\"symbol\": \"jump\"");
    const BadDescription cases[] = {
        {"chars", "{", "not valid JSON"},
        {"chars", R"({"kind": "hat"})", "kind: expected character, noteSkin, stage, ui or menu"},
        {"notes", R"({"kind": "character"})",
         "a character description belongs in a folder named chars"},
        {"chars", misspelt.c_str(), "poses.left.laen: is not a member of this object"},
        {"chars", badColour.c_str(), "colours.hair: expected"},
        {"chars", badMouth.c_str(), "poses.up.mouth: expected one of"},
        {"chars", narrow.c_str(), "reaches the edge of its 200 x 380 px frame"},
        {"ui", R"({"kind": "ui", "outline": "ink"})", "light: is missing"},
        {"notes", skinStyle.c_str(), "style: expected one of arrow, chevron, round"},
        {"maps", skylineStyle.c_str(), "skylineFar.style: expected one of towers, peaked"},
        {"maps", propKind.c_str(), "props[0].kind: expected one of lamp, crate, lantern"},
        {"ui", bannerNumber.c_str(), "weekBanners.weeks[1].number: expected up to two digits"},
        {"ui", buttonSymbol.c_str(), "buttons[0].symbol: expected one of none, play"},
    };
    const arttool::Palette palette = ArtPalette();
    TemporaryFolder folder("bad");
    for (const BadDescription& bad : cases) {
        SCOPED_TRACE(bad.message);
        const fs::path path = folder.Path() / bad.folder / "sample.json";
        fs::create_directories(path.parent_path());
        std::ofstream(path) << bad.text;
        try {
            arttool::BuildArt(path, palette);
            ADD_FAILURE() << "accepted";
        } catch (const songtool::DescriptionError& error) {
            EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos)
                << error.what();
            EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos)
                << error.what();
        }
    }
}

// The frame of a built description by name.
const arttool::Frame& FrameNamed(const std::vector<arttool::SheetOutput>& outputs,
                                 const std::string& name) {
    for (const arttool::SheetOutput& output : outputs) {
        for (const arttool::Frame& frame : output.frames) {
            if (frame.name == name) return frame;
        }
    }
    throw std::out_of_range("no frame " + name);
}

// A description's text with `style` set, written where BuildArt expects it.
fs::path Restyled(const TemporaryFolder& folder, const char* description, const std::string& from,
                  const std::string& to) {
    std::string text = tools_test::ReadFile(ArtDir() / description);
    text.replace(text.find(from), from.size(), to);
    const fs::path path = folder.Path() / description;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
    return path;
}

TEST(ArtTool, NoteSkinStylesDrawTheirOwnHeadsAndAnIcon) {
    const arttool::Palette palette = ArtPalette();
    TemporaryFolder folder("styles");
    const char* styles[] = {"arrow", "chevron", "round"};
    std::vector<std::vector<std::uint8_t>> heads;
    for (const char* style : styles) {
        SCOPED_TRACE(style);
        const fs::path path = Restyled(folder, "notes/paper.json", "\"style\": \"chevron\"",
                                       std::string("\"style\": \"") + style + "\"");
        const std::vector<arttool::SheetOutput> outputs = arttool::BuildArt(path, palette);
        ASSERT_EQ(outputs.size(), 2u);
        EXPECT_EQ(outputs[1].path, "notes/icons/paper");
        ASSERT_EQ(outputs[1].frames.size(), 1u);
        EXPECT_EQ(outputs[1].frames[0].name, "icon");
        // The icon is the up head.
        EXPECT_TRUE(outputs[1].frames[0].picture.ToRgba8() ==
                    FrameNamed(outputs, "up note0000").picture.ToRgba8());
        heads.push_back(FrameNamed(outputs, "left note0000").picture.ToRgba8());
    }
    EXPECT_FALSE(heads[0] == heads[1]);
    EXPECT_FALSE(heads[1] == heads[2]);
    EXPECT_FALSE(heads[0] == heads[2]);
}

TEST(ArtTool, StagesDrawTheirSkylineStylesAndProps) {
    const arttool::Palette palette = ArtPalette();
    TemporaryFolder folder("skylines");
    std::vector<std::vector<std::uint8_t>> skylines;
    for (const char* style : {"towers", "peaked", "domes", "hills"}) {
        SCOPED_TRACE(style);
        const fs::path path = Restyled(folder, "maps/night_market.json", "\"style\": \"peaked\"",
                                       std::string("\"style\": \"") + style + "\"");
        const std::vector<arttool::SheetOutput> outputs = arttool::BuildArt(path, palette);
        skylines.push_back(FrameNamed(outputs, "skyline far0000").picture.ToRgba8());
        for (const char* prop : {"lantern0000", "lantern gold0000"})
            EXPECT_NO_THROW(FrameNamed(outputs, prop)) << prop;
    }
    for (std::size_t i = 0; i < skylines.size(); ++i) {
        for (std::size_t j = i + 1; j < skylines.size(); ++j)
            EXPECT_FALSE(skylines[i] == skylines[j]) << i << " and " << j;
    }
}

TEST(ArtTool, TheMenuSheetHoldsEveryButtonPanelAndWeekBanner) {
    const std::vector<arttool::SheetOutput> outputs =
        arttool::BuildArt(ArtDir() / "ui/menu.json", ArtPalette());
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].path, "ui/menu/sheet");
    const nlohmann::json menu =
        nlohmann::json::parse(tools_test::ReadFile(ArtDir() / "ui/menu.json"));
    std::vector<std::string> expected;
    for (const auto& button : menu.at("buttons"))
        expected.push_back("button " + button.at("name").get<std::string>() + "0000");
    for (const auto& panel : menu.at("panels"))
        expected.push_back("panel " + panel.at("name").get<std::string>() + "0000");
    for (const auto& week : menu.at("weekBanners").at("weeks"))
        expected.push_back(week.at("name").get<std::string>() + " banner0000");
    std::vector<std::string> names;
    for (const arttool::Frame& frame : outputs[0].frames)
        names.push_back(frame.name);
    EXPECT_EQ(names, expected);
    for (int week = 0; week <= 8; ++week)
        EXPECT_NO_THROW(FrameNamed(outputs, "week " + std::to_string(week) + " banner0000"));
}

TEST(ArtTool, EveryDigitHasAGlyph) {
    for (char digit = '0'; digit <= '9'; ++digit) {
        arttool::Canvas canvas(100, 100);
        arttool::Fill(canvas, arttool::Glyph(digit, {50, 50}, 60, 8), {1, 1, 1, 1});
        int top = 100, bottom = -1, left = 100, right = -1;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                if (canvas.AlphaAt(x, y) < 0.5f) continue;
                top = std::min(top, y), bottom = std::max(bottom, y);
                left = std::min(left, x), right = std::max(right, x);
            }
        }
        // Each digit is drawn about its one-unit height tall and narrower than it is tall.
        EXPECT_GT(bottom - top, 50) << digit;
        EXPECT_LT(bottom - top, 72) << digit;
        EXPECT_LT(right - left, bottom - top) << digit;
    }
    EXPECT_THROW(arttool::Glyph('x', {0, 0}, 10, 2), std::invalid_argument);
}

TEST(ArtTool, AFailedWriteLeavesNoFileBehind) {
    TemporaryFolder folder("blocked");
    // A folder where the picture should go makes the rename fail.
    fs::create_directories(folder.Path() / "ui/x/sheet.png/inside");
    const arttool::SheetOutput output{"ui/x/sheet", {Filled("a", 4, 4)}};
    EXPECT_THROW(arttool::WriteSheet(output, folder.Path()), std::runtime_error);
    EXPECT_FALSE(fs::exists(folder.Path() / "ui/x/sheet.png.part"));
    EXPECT_FALSE(fs::exists(folder.Path() / "ui/x/sheet.xml"));
}

}  // namespace
