/*
 * Opens web links for the game and keeps its target frame rate. OpenURL refuses everything but web
 * links, then passes the address to the opener given at construction: SDL, a log line only, or the
 * fake's recorder. Whatever that opener returns is the caller's answer.
 */
#include "platform/app/app_services.hpp"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/core/log.hpp"
#include "platform/app/web_link.hpp"
#include "platform/http/address_for_log.hpp"
#include "platform/service_slot.hpp"

namespace plat {
namespace {

// The desktop's link opener, looked up as the system would: SDL starts it in a process of its
// own and reports success whether or not it exists.
bool HasLinkOpener() {
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "";
    while (!folders.empty()) {
        const std::size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        // Steps past the colon, so "/a:/b" gives "/a" and then "/b". Without a further colon the
        // rest becomes empty and the loop ends.
        folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
        // An empty entry would otherwise turn into a relative path and look in the current folder.
        if (folder.empty()) continue;
        const std::filesystem::path program = std::filesystem::path(folder) / "xdg-open";
        if (::access(program.c_str(), X_OK) == 0) return true;
    }
    return false;
}

}  // namespace

DesktopAppServices::DesktopAppServices(std::string applicationId, LinkOpener opener)
    : applicationId_(std::move(applicationId)), opener_(std::move(opener)) {}

bool DesktopAppServices::OpenWithSdl(const std::string& url) {
    // Checked before SDL is asked, because its success alone does not show that an opener exists.
    if (!HasLinkOpener()) {
        eng::Log::Warning("Links :: no browser could be started: xdg-open is not installed");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    eng::Log::Warning("Links :: no browser could be started: {}", SDL_GetError());
    return false;
}

bool DesktopAppServices::OpenURL(std::string_view url) {
    if (!IsWebLink(url)) {
        // Only the scheme is shown: the rest is outside text of any form.
        const std::size_t colon = url.find(':');
        // At most 16 characters are shown. With no colon the position is the largest value, so the
        // limit of 16 applies here too.
        const std::string_view scheme = url.substr(0, std::min<std::size_t>(colon, 16));
        // Only letters, digits, plus, minus and dot reach the log. The cast is needed because
        // isalnum is undefined for negative char values.
        const bool plain = !scheme.empty() && std::all_of(scheme.begin(), scheme.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
        });
        eng::Log::Warning(
            "Links :: refused a link with the scheme \"{}\": only http and https open",
            plain && colon != std::string_view::npos ? scheme : "?");
        return false;
    }
    eng::Log::Info("Links :: opening {}", AddressForLog(url));
    // An empty opener gives false instead of throwing when called.
    return opener_ && opener_(std::string(url));
}

bool DesktopAppServices::LogOnly(const std::string&) {
    // Success is reported although nothing opens, so callers proceed as they would with a browser.
    eng::Log::Info("Links :: a headless run opens no browser");
    return true;
}

void DesktopAppServices::SetTargetFrameRate(int framesPerSecond) {
    // Zero or a negative rate leaves the previous one in force.
    if (framesPerSecond <= 0) {
        eng::Log::Warning("App :: target frame rate {} ignored", framesPerSecond);
        return;
    }
    frameRate_ = framesPerSecond;
}

FakeAppServices::FakeAppServices(std::string applicationId)
    : DesktopAppServices(std::move(applicationId), [this](const std::string& url) {
          // The lambda is made before opened_ is constructed, but touches it only when a link is
          // opened. Refused links never get here, so they are not recorded.
          opened_.push_back(url);
          return true;
      }) {}

AppServices& App() {
    return SlotOf<AppServices, DesktopAppServices>().Get();
}

std::unique_ptr<AppServices> InstallApp(std::unique_ptr<AppServices> services) {
    return SlotOf<AppServices, DesktopAppServices>().Install(std::move(services));
}

}  // namespace plat
