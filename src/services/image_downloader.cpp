/*
 * Fetches files over HTTP into the data folder and reads them back as sprites or text. Both
 * download overloads go through StartDownload, which sends the request and, once the reply is in,
 * hands the body to Store; they differ in what happens to a file that already exists. Reading goes
 * the other way: ReadPicture turns a stored file into a texture, which loadSprite and loadImage
 * wrap in a sprite. LoadImgFromURL fetches and decodes without touching the folder. Nothing is
 * cached here between calls.
 */
#include "services/image_downloader.hpp"

#include <span>

#include "engine/core/log.hpp"
#include "engine/render/image_io.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/image.hpp"
#include "platform/app/web_link.hpp"
#include "platform/files/data_folder.hpp"
#include "platform/http/address_for_log.hpp"

namespace br {
namespace {

// What a finished download does with a file that already has its name.
enum class Existing { Replace, Keep };

// A view, not a copy: the text must outlive the span. The reply bodies passed here are decoded or
// written while their handler is still running.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Writes a finished download by its kind; false, with the reason logged, when nothing was stored.
bool Store(const plat::DataPath& name, std::string_view kind, const std::string& body) {
    if (kind == ImageDownloader::kImage) {
        // Called ahead of each decode in this code, so no caller has to set the codecs up first.
        eng::InitImageCodecs();
        const auto picture = eng::DecodeImageBytes(Bytes(body), name.Text());
        if (!picture) {
            eng::Log::Error("Download failed :: {} is not a picture; nothing stored", name.Text());
            return false;
        }
        // The file holds PNG whatever format arrived. A picture that cannot be encoded gives false
        // before anything is written.
        const auto png = eng::EncodePng(*picture);
        return png && plat::Data().WriteBytes(name, *png);
    }
    if (kind == ImageDownloader::kJson) return plat::Data().WriteBytes(name, Bytes(body));
    return true;
}

// The callback is not tied to a component here, so a caller that may be gone when the reply
// arrives has to guard it, for example with WhileAlive.
plat::HttpRequestId StartDownload(const std::string& url, const plat::DataPath& name,
                                  std::string_view kind, Existing existing,
                                  std::function<void(bool)> callback) {
    eng::Log::Info("Downloading...");
    if (!plat::IsWebLink(url)) {
        eng::Log::Error("Download refused :: only http and https addresses are fetched");
        return 0;
    }
    // The reply comes after this function has returned, so the handler owns what it needs. kind
    // becomes a string because the view may point at text that is gone by then.
    return plat::Http().Send(
        {plat::HttpMethod::Get, url, {}, {}},
        [name, kind = std::string(kind), existing,
         callback = std::move(callback)](const plat::HttpResponse& reply) {
            if (!reply.Succeeded()) {
                eng::Log::Error("Download failed :: {} :: {}", name.Text(), reply.error);
                return;
            }
            // Only for the log lines; the existence test and the write go through name.
            const std::string path = (plat::Data().Root() / name.Text()).string();
            // Tested when the reply is in rather than before sending, so a file written while the
            // request was under way is kept as well.
            if (existing == Existing::Keep && plat::Data().Exists(name)) {
                eng::Log::Info("File exists :: {}", path);
                return;
            }
            eng::Log::Info("Download 100%, save image to disc ...");
            if (!Store(name, kind, reply.body)) return;
            if (callback) callback(true);
            eng::Log::Info("Downloaded finish{}", path);
        });
}

std::shared_ptr<eng::Texture> ReadPicture(const plat::DataPath& name) {
    auto bytes = plat::Data().ReadBytes(name);
    if (!bytes) {
        eng::Log::Info("Could not read picture :: {}", name.Text());
        return nullptr;
    }
    // An empty file is not handed to the decoder; the result is null, as for an undecodable one.
    if (bytes->empty()) return nullptr;
    eng::InitImageCodecs();
    auto picture = eng::DecodeImageBytes(*bytes, name.Text());
    if (!picture) return nullptr;
    // The decoded pixels are moved into the texture, which takes the file's name.
    return std::make_shared<eng::Texture>(std::string(name.Text()), std::move(*picture));
}

}  // namespace

plat::HttpRequestId ImageDownloader::download(const std::string& url, const plat::DataPath& name,
                                              std::string_view kind,
                                              std::function<void(bool)> callback, bool /*flag*/) {
    eng::Log::Info("URL :: {}", plat::AddressForLog(url));
    return StartDownload(url, name, kind, Existing::Replace, std::move(callback));
}

plat::HttpRequestId ImageDownloader::download(const std::string& url, const plat::DataPath& name,
                                              std::string_view kind) {
    return StartDownload(url, name, kind, Existing::Keep, {});
}

bool ImageDownloader::isFileExist(const plat::DataPath& name) {
    return plat::Data().Exists(name);
}

// Each call reads and decodes the file again, so a caller that needs the sprite often should hold
// on to it.
std::shared_ptr<eng::Sprite> ImageDownloader::loadSprite(const plat::DataPath& name) {
    auto texture = ReadPicture(name);
    return texture ? eng::Sprite::Whole(std::move(texture)) : nullptr;
}

// The target is touched only after a successful read; on failure it keeps the sprite it had.
bool ImageDownloader::loadImage(eng::ui::Image& target, const plat::DataPath& path) {
    auto texture = ReadPicture(path);
    if (!texture) return false;
    target.SetSprite(eng::Sprite::Whole(std::move(texture)));
    return true;
}

// An empty file and a missing one give the same text, so a caller that must tell them apart asks
// isFileExist.
std::string ImageDownloader::loadText(const plat::DataPath& name) {
    // The data folder logs a file it cannot read or a refused name; a missing file is quiet
    // there, so it is logged here.
    if (name.IsValid() && !plat::Data().Exists(name)) {
        eng::Log::Info("Could not find file :: {}", name.Text());
        return {};
    }
    return plat::Data().ReadText(name).value_or(std::string());
}

bool ImageDownloader::writeText(const plat::DataPath& name, std::string_view text) {
    return plat::Data().WriteText(name, text);
}

// A refused address, a failed reply and an undecodable body all end without the callback, so a
// caller cannot wait on it to learn of a failure.
void ImageDownloader::LoadImgFromURL(const std::string& url,
                                     std::function<void(std::shared_ptr<eng::Texture>)> callback) {
    if (!plat::IsWebLink(url)) {
        eng::Log::Error("Download refused :: only http and https addresses are fetched");
        return;
    }
    // url is captured by value because the handler still needs it for the log line and the
    // texture's name after the caller's string may be gone.
    plat::Http().Send({plat::HttpMethod::Get, url, {}, {}}, [url, callback = std::move(callback)](
                                                                const plat::HttpResponse& reply) {
        if (!reply.Succeeded()) {
            eng::Log::Error("Download failed :: {} :: {}", plat::AddressForLog(url), reply.error);
            return;
        }
        eng::InitImageCodecs();
        // The address in its log form serves as the picture's name, which keeps a password or
        // query out of it.
        auto picture = eng::DecodeImageBytes(Bytes(reply.body), plat::AddressForLog(url));
        if (!picture) return;
        if (callback)
            callback(std::make_shared<eng::Texture>(plat::AddressForLog(url), std::move(*picture)));
    });
}

}  // namespace br
