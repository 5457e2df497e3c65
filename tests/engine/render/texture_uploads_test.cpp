/*
 * Decoded textures wait in a queue and are moved to the graphics device a few at a time, within a
 * byte budget for each Upload call. The first test works through the budget on a queue of its own,
 * the second switches a queue on and off, and the last follows an image from the resource loader
 * through the shared queue to a drawn frame. A queue takes textures only while enabled, and it
 * does not keep them alive: one released by its owners is skipped.
 */
#include "engine/render/texture_uploads.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/resources.hpp"
#include "engine/render/image_io.hpp"
#include "engine/render/image_loaders.hpp"
#include "engine/render/render_fixture.hpp"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Textures of side x side texels cost side * side * 4 bytes: 4 -> 64, 8 -> 256.
struct UploadCase {
    // Printed when a check fails, to tell which case it was.
    const char* name;
    std::vector<int> sides;
    // Bytes one Upload call may spend, except that a texture larger than this still goes when it
    // is first in line.
    std::size_t budget;
    std::vector<int> released;              // indices dropped before any upload
    std::vector<int> drawnFirst;            // indices drawn (uploaded) before the queue's turn
    std::vector<std::vector<int>> perCall;  // the indices each Upload call puts on the device
};

TEST(TextureUploadsTest, UploadsInOrderWithinTheBudgetAndSkipsWhatIsGoneOrThere) {
    // In the first case 64 + 64 = 128 meets the budget exactly, so two go together. In the third
    // 64 + 256 = 320 exceeds 300, so the big one waits, and the small one behind it does not jump
    // ahead.
    const std::vector<UploadCase> cases{
        {"two fit, then the third", {4, 4, 4}, 128, {}, {}, {{0, 1}, {2}}},
        {"larger than the budget goes alone", {8, 4, 8}, 100, {}, {}, {{0}, {1}, {2}}},
        {"a big one waits for the next frame", {4, 8, 4}, 300, {}, {}, {{0}, {1}, {2}}},
        {"released before its turn costs nothing", {4, 4, 4}, 128, {1}, {}, {{0, 2}}},
        {"all released", {4, 4}, 64, {0, 1}, {}, {{}}},
        {"already drawn costs nothing", {4, 4, 4}, 128, {}, {0}, {{1, 2}}},
    };
    const test::DeviceRenderer renderer(16, 16);
    ASSERT_TRUE(renderer);
    SDL_Renderer* device = renderer->Device();
    for (const UploadCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextureUploads uploads;
        uploads.SetEnabled(true);
        // After Add this list holds the owning references, so resetting an element really releases
        // the texture.
        std::vector<std::shared_ptr<Texture>> textures;
        for (int side : c.sides) {
            textures.push_back(test::SolidTexture(test::kRed, side, side));
            uploads.Add(textures.back());
        }
        for (int i : c.released)
            textures[i].reset();
        // Asking for the device texture uploads it directly, outside the queue, which still lists
        // it.
        for (int i : c.drawnFirst)
            textures[i]->DeviceTexture(device);
        // Builds up over the calls: once a texture is on the device it is expected to stay there.
        std::vector<bool> expected(textures.size());
        for (int i : c.drawnFirst)
            expected[i] = true;
        for (const std::vector<int>& call : c.perCall) {
            // Released or already drawn textures keep their place until an Upload call passes
            // them, so even the "all released" queue is not empty yet.
            ASSERT_FALSE(uploads.Empty());
            std::size_t bytes = 0;
            for (int i : call) {
                bytes += textures[i]->UploadBytes();
                expected[i] = true;
            }
            // The return value counts only what this call uploaded; skipped entries add 0.
            EXPECT_EQ(uploads.Upload(device, c.budget), bytes);
            for (std::size_t i = 0; i < textures.size(); ++i) {
                if (!textures[i]) continue;
                EXPECT_EQ(textures[i]->OnDevice(), expected[i]) << "texture " << i;
                // Uploaded pixels leave the CPU; the size stays readable.
                EXPECT_EQ(textures[i]->Pixels().rgba.empty(), expected[i]) << "texture " << i;
                EXPECT_EQ(textures[i]->Width(), c.sides[i]);
            }
        }
        EXPECT_TRUE(uploads.Empty());
        EXPECT_EQ(uploads.Upload(device, c.budget), 0u);
    }
}

TEST(TextureUploadsTest, QueuesNothingWhileOffAndTurningOffEmptiesIt) {
    const test::DeviceRenderer renderer(16, 16);
    ASSERT_TRUE(renderer);
    TextureUploads uploads;
    const auto texture = test::SolidTexture(test::kBlue);
    // The queue is still off here, so this Add is dropped.
    uploads.Add(texture);
    EXPECT_TRUE(uploads.Empty());
    uploads.SetEnabled(true);
    uploads.Add(texture);
    EXPECT_FALSE(uploads.Empty());
    uploads.SetEnabled(false);
    EXPECT_TRUE(uploads.Empty());
    // The budget of 1048576 bytes is far more than this texture needs, so 0 can only mean that
    // nothing was queued.
    EXPECT_EQ(uploads.Upload(renderer->Device(), 1u << 20), 0u);
    EXPECT_FALSE(texture->OnDevice());
    EXPECT_FALSE(texture->Pixels().rgba.empty());
}

// The loaders queue what they decode, and a drawn frame uploads it before its passes.
TEST(TextureUploadsTest, LoadedImagesReachTheDeviceOnTheNextDrawnFrame) {
    const fs::path dir = fs::temp_directory_path() / "br_texture_uploads";
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The roots are shared by the whole process, so they are kept here and put back at the end.
    const std::vector<fs::path> previousRoots = Resources::Roots();
    Resources::SetRoots({dir});
    RegisterImageLoaders();
    ASSERT_TRUE(
        SavePng(test::MakeImage(4, 2, [](int, int) { return test::kGreen; }), dir / "sheet.png"));
    TextureUploads& shared = TextureUploads::Shared();
    // Has to come before Load, since a texture decoded while the queue is off would not be queued.
    shared.SetEnabled(true);
    const auto texture = Resources::Load<Texture>("sheet");
    ASSERT_TRUE(texture);
    EXPECT_FALSE(shared.Empty());
    const test::DeviceRenderer renderer(16, 16);
    ASSERT_TRUE(renderer);
    // No pass draws the texture, so only the queue can have put it on the device.
    renderer->DrawFrame();
    EXPECT_TRUE(shared.Empty());
    EXPECT_TRUE(texture->OnDevice());
    shared.SetEnabled(false);
    // The cache is emptied so that later tests do not find this "sheet" after its folder is gone.
    Resources::ClearCache();
    Resources::SetRoots(previousRoots);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace eng
