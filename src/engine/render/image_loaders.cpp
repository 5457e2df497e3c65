#include "engine/render/image_loaders.hpp"

#include <fstream>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/image_io.hpp"
#include "engine/render/sprite_atlas.hpp"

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

std::shared_ptr<SpriteAtlas> LoadAtlas(const fs::path& xml) {
    std::ifstream in(xml, std::ios::binary);
    if (!in) {
        Log::Error("Sprite atlas :: {} could not be read", xml.string());
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    fs::path sheet = xml;
    sheet.replace_extension(".png");
    std::error_code ec;
    if (!fs::is_regular_file(sheet, ec)) {
        Log::Error("Sprite atlas :: {} has no sheet {}", xml.string(), sheet.string());
        return nullptr;
    }
    std::shared_ptr<Texture> texture = LoadTexture(sheet);
    if (!texture) return nullptr;
    return SpriteAtlas::Cut(std::move(texture), text.str());
}

}  // namespace

void RegisterImageLoaders() {
    InitImageCodecs();
    const std::vector<std::string> images{".png", ".jpg", ".jpeg"};
    Resources::RegisterLoader<Texture>(images, LoadTexture, LoaderThreading::AnyThread);
    Resources::RegisterLoader<Sprite>(
        images,
        [](const fs::path& file) -> std::shared_ptr<Sprite> {
            std::shared_ptr<Texture> texture = LoadTexture(file);
            return texture ? Sprite::Whole(std::move(texture)) : nullptr;
        },
        LoaderThreading::AnyThread);
    Resources::RegisterLoader<SpriteAtlas>({".xml"}, LoadAtlas, LoaderThreading::AnyThread);
}

}  // namespace eng
