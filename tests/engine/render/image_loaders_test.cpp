/*
 * Writes small pictures and atlas texts into a temporary folder, loads them back through Resources
 * by path without an extension, and checks pixels, rectangles and logged errors. The roots, the
 * cache and the deterministic setting belong to Resources and not to the fixture, so whatever a
 * test changes there has to be put back for the tests that follow.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/image_io.hpp"
#include "engine/render/image_loaders.hpp"
#include "engine/render/render_fixture.hpp"
#include "engine/render/sprite_atlas.hpp"

namespace eng {
namespace {

namespace fs = std::filesystem;

class ImageLoadersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Named after the test, so tests run side by side in separate processes do not delete each
        // other's files.
        dir = fs::temp_directory_path() /
              ("br_images_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left.
        fs::remove_all(dir);
        fs::create_directories(dir / "chars");
        // Must be read before SetRoots replaces them; TearDown hands them back.
        previousRoots = Resources::Roots();
        Resources::SetRoots({dir});
        RegisterImageLoaders();
    }
    void TearDown() override {
        Resources::SetRoots(previousRoots);
        fs::remove_all(dir);
    }

    fs::path dir;
    std::vector<fs::path> previousRoots;
};

// 4 x 2 texels: the top row red, green, blue, white; the bottom row half-transparent black.
PixelImage Sample() {
    // The top texels all differ and the rows differ too, so a picture mirrored, flipped or with
    // swapped channels would not compare equal. The bottom row shows that partial alpha survives.
    return test::MakeImage(4, 2, [](int x, int y) -> std::uint32_t {
        if (y == 1) return 0x00000080;
        const std::uint32_t top[] = {test::kRed, test::kGreen, test::kBlue, test::kWhite};
        return top[x];
    });
}

TEST_F(ImageLoadersTest, PngRoundTripsThroughTextureAndSpriteLoads) {
    ASSERT_TRUE(SavePng(Sample(), dir / "chars" / "hero.png"));
    auto texture = Resources::Load<Texture>("chars/hero");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->Pixels().rgba, Sample().rgba);

    // The type asked for picks the loader: the same path now gives a sprite covering the whole
    // picture, with its pivot in the middle.
    auto sprite = Resources::Load<Sprite>("chars/hero");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect, (Rect{0, 0, 4, 2}));
    EXPECT_EQ(sprite->pivot, (Vec2{0.5f, 0.5f}));
}

TEST_F(ImageLoadersTest, AtlasLoadsItsSheetAndText) {
    ASSERT_TRUE(SavePng(Sample(), dir / "chars" / "sheet.png"));
    // The stream is a temporary that closes at the end of the statement, so the text is fully on
    // disk before the load.
    std::ofstream(dir / "chars" / "sheet.xml")
        << R"(<TextureAtlas><SubTexture name="f0" x="0" y="0" width="2" height="1"/>)"
        << R"(<SubTexture name="f1" x="2" y="1" width="2" height="1"/></TextureAtlas>)";
    auto atlas = Resources::Load<SpriteAtlas>("chars/sheet");
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->Sprites().size(), 2u);
    // The atlas text counts y from the top, the sprite's rect from the bottom: y = sheet height -
    // y - height, so f0 gets 2 - 0 - 1 = 1 and f1 gets 2 - 1 - 1 = 0.
    EXPECT_EQ(atlas->Find("f0")->rect, (Rect{0, 1, 2, 1}));
    EXPECT_EQ(atlas->Find("f1")->rect, (Rect{2, 0, 2, 1}));
    EXPECT_EQ(atlas->GetTexture()->Width(), 4);
}

TEST_F(ImageLoadersTest, DamagedOrMissingFilesLogAndGiveNothing) {
    std::ofstream(dir / "chars" / "broken.png") << "not a png";
    // An atlas text with no picture of the same name beside it.
    std::ofstream(dir / "chars" / "lonely.xml") << "<TextureAtlas/>";
    LogCapture log;
    EXPECT_EQ(Resources::Load<Texture>("chars/broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.png could not be decoded"));
    // A picture in a format the game does not use is not handed to that format's decoder.
    std::ofstream(dir / "chars" / "vector.png") << R"(<svg width="2" height="2"></svg>)";
    EXPECT_EQ(Resources::Load<Texture>("chars/vector"), nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "vector.png could not be decoded: not a PNG or JPEG"));
    EXPECT_EQ(Resources::Load<SpriteAtlas>("chars/lonely"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has no sheet"));
}

// Deterministic runs (headless, tests) load pictures without holding their pixels: they decode on
// first use, and a damaged file is refused at load in either kind of run.
TEST_F(ImageLoadersTest, DeterministicLoadsHoldNoPixelsUntilUsed) {
    ASSERT_TRUE(SavePng(Sample(), dir / "chars" / "sheet.png"));
    std::ofstream(dir / "chars" / "sheet.xml")
        << R"(<TextureAtlas><SubTexture name="f0" x="0" y="0" width="2" height="1"/></TextureAtlas>)";
    // Begins like a PNG but is not one, so a look at the first four bytes alone would let it
    // through.
    std::ofstream(dir / "chars" / "broken.png") << "\x89PNG damaged";
    const bool wasDeterministic = Resources::IsDeterministic();
    for (const bool deterministic : {false, true}) {
        SCOPED_TRACE(deterministic ? "deterministic" : "threaded");
        Resources::SetDeterministic(deterministic);
        // Without this the second pass would be handed the sheet that the first one decoded.
        Resources::ClearCache();
        auto atlas = Resources::Load<SpriteAtlas>("chars/sheet");
        ASSERT_TRUE(atlas);
        const std::shared_ptr<Texture>& sheet = atlas->GetTexture();
        // Has to come before Pixels() below, which decodes a sheet that holds none. The size and
        // f0's rect, which depends on the sheet's height, must be right before that.
        EXPECT_EQ(sheet->HoldsPixels(), !deterministic);
        EXPECT_EQ(sheet->Width(), 4);
        EXPECT_EQ(atlas->Find("f0")->rect, (Rect{0, 1, 2, 1}));
        EXPECT_EQ(sheet->Pixels().rgba, Sample().rgba);

        LogCapture log;
        EXPECT_EQ(Resources::Load<Texture>("chars/broken"), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.png could not be decoded"));
    }
    // Clearing the cache as well keeps textures loaded in this mode from reaching later tests.
    Resources::SetDeterministic(wasDeterministic);
    Resources::ClearCache();
}

TEST_F(ImageLoadersTest, AFailedPngWriteLeavesNoFile) {
    LogCapture log;
    fs::path target = dir / "missing-folder" / "shot.png";
    EXPECT_FALSE(SavePng(Sample(), target));
    EXPECT_FALSE(fs::exists(target));
    // Neither the target nor a partly written file under the .part name may stay behind.
    EXPECT_FALSE(fs::exists(target.string() + ".part"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not written"));
    // A picture without texels is refused even though its folder exists.
    EXPECT_FALSE(SavePng(PixelImage{}, dir / "empty.png"));
    EXPECT_FALSE(fs::exists(dir / "empty.png"));
}

}  // namespace
}  // namespace eng
