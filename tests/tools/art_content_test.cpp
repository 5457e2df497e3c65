// Checks the art that this build drew from tools/art/: every sheet is there, its atlas parses,
// its frames lie inside it with unique names, and the files hold exactly what the art tool draws
// from the committed descriptions.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <set>

#include "arttool/art_set.hpp"
#include "arttool/png_file.hpp"
#include "tools_test_support.hpp"

namespace {

namespace fs = std::filesystem;

// A description and the asset root its sheets were drawn into: the build's for the game's art, the
// pack's content folder for a content pack's.
struct ArtDescription {
    fs::path path;
    fs::path root;
};

// Collects the game's own descriptions and those of each content pack, pairing each with the
// folder its sheets were drawn into, so the tests can treat both kinds alike.
std::vector<ArtDescription> ArtDescriptions() {
    std::vector<ArtDescription> descriptions;
    auto add = [&](const fs::path& source, const fs::path& root) {
        for (const char* folder : {"chars", "notes", "maps", "ui"}) {
            // A source need not have all four folders, and directory_iterator would throw on one
            // that is absent.
            if (!fs::is_directory(source / folder)) continue;
            for (const auto& entry : fs::directory_iterator(source / folder)) {
                if (entry.path().extension() == ".json")
                    descriptions.push_back({entry.path(), root});
            }
        }
    };
    add(tools_test::SourceDir() / "tools/art", tools_test::BuildAssetsDir());
    for (const std::string& pack : tools_test::PackIds())
        add(tools_test::SourceDir() / "packs" / pack / "art", tools_test::PackContentDir() / pack);
    // Directories are listed in no fixed order; sorting by path makes the tests visit the
    // descriptions in the same order on each run.
    std::sort(descriptions.begin(), descriptions.end(),
              [](const ArtDescription& a, const ArtDescription& b) { return a.path < b.path; });
    return descriptions;
}

arttool::Palette ArtPalette() {
    return arttool::Palette::Load(tools_test::SourceDir() / "tools/art/palette.json");
}

TEST(ArtContent, TheFirstArtSetIsDescribed) {
    std::set<std::string> ids;
    // The id is the parent folder and the file name without its extension:
    // tools/art/chars/rico.json becomes chars/rico.
    for (const ArtDescription& description : ArtDescriptions())
        ids.insert(description.path.parent_path().filename().string() + "/" +
                   description.path.stem().string());
    // Only asks that these are present, so further art can be added without touching the list.
    for (const char* id :
         {"chars/rico", "chars/lumi", "chars/kestrel", "notes/bright", "maps/rooftop", "ui/battle"})
        EXPECT_TRUE(ids.contains(id)) << id;
}

TEST(ArtContent, EveryAtlasParsesAndItsFramesLieInsideTheSheetWithUniqueNames) {
    const arttool::Palette palette = ArtPalette();
    for (const ArtDescription& description : ArtDescriptions()) {
        // One description may give several sheets. Each output path has no extension; the picture
        // and its atlas sit side by side as .png and .xml.
        for (const arttool::SheetOutput& output : arttool::BuildArt(description.path, palette)) {
            SCOPED_TRACE(output.path);
            const fs::path base = description.root / output.path;
            const arttool::Rgba8Image image = arttool::ReadPng(base.string() + ".png");
            pugi::xml_document atlas;
            // ASSERT ends the whole test at the first atlas that does not parse, while the EXPECT
            // checks below go on to the next frame.
            ASSERT_TRUE(atlas.load_file((base.string() + ".xml").c_str()));
            std::set<std::string> names;
            std::size_t count = 0;
            for (const pugi::xpath_node& node : atlas.select_nodes("//SubTexture")) {
                const pugi::xml_node frame = node.node();
                const std::string name = frame.attribute("name").value();
                EXPECT_TRUE(names.insert(name).second) << "repeated frame name " << name;
                // The defaults are values the check below rejects, so a missing or unreadable
                // attribute fails instead of passing as a valid 0.
                const int x = frame.attribute("x").as_int(-1), y = frame.attribute("y").as_int(-1);
                const int w = frame.attribute("width").as_int(0);
                const int h = frame.attribute("height").as_int(0);
                // A frame may touch the edge but not cross it: on a sheet 128 wide, x 96 with
                // width 32 ends at 128 and passes, while x 97 fails.
                EXPECT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= image.width &&
                            y + h <= image.height)
                    << name << " at " << x << "," << y << " " << w << "x" << h << " on a sheet of "
                    << image.width << "x" << image.height;
                ++count;
            }
            // Counts entries rather than distinct names, so a repeated name does not hide here; a
            // frame that the tool built but the atlas lacks shows as a lower count.
            EXPECT_EQ(count, output.frames.size());
        }
    }
}

// Draws and packs each sheet again in memory and compares it with the files, so art that was
// edited without being rebuilt, or changed by hand in the output, fails here.
TEST(ArtContent, GeneratedSheetsHoldWhatTheToolDrawsFromTheDescriptions) {
    const arttool::Palette palette = ArtPalette();
    for (const ArtDescription& description : ArtDescriptions()) {
        for (const arttool::SheetOutput& output : arttool::BuildArt(description.path, palette)) {
            SCOPED_TRACE(output.path);
            const arttool::Sheet sheet = arttool::PackSheet(output.frames, output.trim);
            const fs::path base = description.root / output.path;
            const arttool::Rgba8Image image = arttool::ReadPng(base.string() + ".png");
            // The sizes are compared separately because the pixel data alone does not tell the
            // shape: 4 by 2 and 2 by 4 are both 32 bytes.
            EXPECT_EQ(image.width, sheet.picture.Width());
            EXPECT_EQ(image.height, sheet.picture.Height());
            // Comparing inside EXPECT_TRUE keeps a failure from printing the pixel buffers.
            EXPECT_TRUE(image.pixels == sheet.picture.ToRgba8());
            // The atlas must match as text, byte for byte, including the picture's file name,
            // which is passed in here.
            EXPECT_EQ(tools_test::ReadFile(base.string() + ".xml"),
                      arttool::AtlasText(sheet, base.filename().string() + ".png"));
        }
    }
}

// Each committed animator controller beside the art names only frames its sheets have.
TEST(ArtContent, ControllersNameFramesOfTheirSheets) {
    std::size_t controllers = 0;
    // Controllers are read from the source tree, but the atlases they name are looked up in the
    // build's assets, where the sheets are drawn.
    for (const auto& entry : fs::recursive_directory_iterator(tools_test::SourceDir() / "assets")) {
        const std::string file = entry.path().filename().string();
        if (!file.ends_with(".controller.json")) continue;
        SCOPED_TRACE(file);
        ++controllers;
        // Malformed JSON, or a key missing in the at() calls below, throws and so fails the test.
        const nlohmann::json controller = nlohmann::json::parse(tools_test::ReadFile(entry.path()));
        for (const nlohmann::json& clip : controller.at("clips")) {
            const std::string atlasPath = clip.at("atlas").get<std::string>();
            pugi::xml_document atlas;
            ASSERT_TRUE(atlas.load_file(
                (tools_test::BuildAssetsDir() / (atlasPath + ".xml")).string().c_str()))
                << atlasPath;
            // Gathered afresh for each clip, since each names its own atlas and a frame found in
            // another sheet must not count.
            std::set<std::string> names;
            for (const pugi::xpath_node& node : atlas.select_nodes("//SubTexture"))
                names.insert(node.node().attribute("name").value());
            for (const nlohmann::json& frame : clip.at("frames"))
                EXPECT_TRUE(names.contains(frame.get<std::string>()))
                    << frame << " in " << atlasPath;
        }
    }
    // Without a lower bound, a walk that found no controllers would check nothing and still pass.
    EXPECT_GE(controllers, 7u);  // three characters and the four receptors of the note skin
}

}  // namespace
