/*
 * Connects image files to the resource system: each loader decodes a picture into a Texture, wraps
 * it as the requested type and queues the texture for upload. LoadTexture is the shared first step
 * and chooses between decoding now and keeping the encoded bytes. Queuing comes last, so a texture
 * whose sprite or atlas could not be made is never queued.
 */
#include "engine/render/image_loaders.hpp"

#include <fstream>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/image_io.hpp"
#include "engine/render/sprite_atlas.hpp"
#include "engine/render/texture_uploads.hpp"

namespace eng {
namespace fs = std::filesystem;
namespace {

std::shared_ptr<Texture> LoadTexture(const fs::path& file) {
    // Deterministic runs (headless, tests) draw at most the frames they picture: their pictures
    // hold only the file's bytes until one is drawn or read.
    if (Resources::IsDeterministic()) return LoadTextureDecodedOnUse(file);
    std::optional<PixelImage> pixels = DecodeImageFile(file);
    if (!pixels) return nullptr;
    return std::make_shared<Texture>(file.stem().string(), std::move(*pixels));
}

// Queued for the window's upload once its loader has done with it.
template <class T>
std::shared_ptr<T> QueueUpload(std::shared_ptr<T> loaded, const std::shared_ptr<Texture>& texture) {
    // `loaded` may be the texture itself or something built on it; when it is null, nothing is
    // queued and the null goes back to the caller.
    if (loaded) TextureUploads::Shared().Add(texture);
    return loaded;
}

std::shared_ptr<SpriteAtlas> LoadAtlas(const fs::path& xml) {
    std::ifstream in(xml, std::ios::binary);
    if (!in) {
        Log::Error("Sprite atlas :: {} could not be read", xml.string());
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    fs::path sheet = xml;
    // The sheet is found by name alone: "hero.xml" needs "hero.png" in the same directory.
    sheet.replace_extension(".png");
    std::error_code ec;
    // With an error code, a failed lookup counts as a missing sheet instead of throwing.
    if (!fs::is_regular_file(sheet, ec)) {
        Log::Error("Sprite atlas :: {} has no sheet {}", xml.string(), sheet.string());
        return nullptr;
    }
    std::shared_ptr<Texture> texture = LoadTexture(sheet);
    if (!texture) return nullptr;
    return QueueUpload(SpriteAtlas::Cut(texture, text.str()), texture);
}

}  // namespace

void RegisterImageLoaders() {
    // Must come before the registrations, since the loaders may decode on any thread.
    InitImageCodecs();
    const std::vector<std::string> images{".png", ".jpg", ".jpeg"};
    Resources::RegisterLoader<Texture>(
        images,
        [](const fs::path& file) {
            std::shared_ptr<Texture> texture = LoadTexture(file);
            return QueueUpload(texture, texture);
        },
        LoaderThreading::AnyThread);
    Resources::RegisterLoader<Sprite>(
        images,
        [](const fs::path& file) -> std::shared_ptr<Sprite> {
            std::shared_ptr<Texture> texture = LoadTexture(file);
            return texture ? QueueUpload(Sprite::Whole(texture), texture) : nullptr;
        },
        LoaderThreading::AnyThread);
    Resources::RegisterLoader<SpriteAtlas>({".xml"}, LoadAtlas, LoaderThreading::AnyThread);
}

}  // namespace eng
