#include "platform/app/app_services.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/log.hpp"
#include "platform/app/web_link.hpp"
#include "platform/http/address_for_log.hpp"
#include "platform/service_slot.hpp"

namespace plat {

DesktopAppServices::DesktopAppServices(std::string applicationId, LinkOpener opener)
    : applicationId_(std::move(applicationId)), opener_(std::move(opener)) {}

bool DesktopAppServices::OpenWithSdl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    eng::Log::Warning("Links :: no browser could be started: {}", SDL_GetError());
    return false;
}

bool DesktopAppServices::OpenURL(std::string_view url) {
    if (!IsWebLink(url)) {
        // Only the scheme is shown: the rest is outside text of any form.
        const std::size_t colon = url.find(':');
        const std::string_view scheme = url.substr(0, std::min<std::size_t>(colon, 16));
        const bool plain = !scheme.empty() && std::all_of(scheme.begin(), scheme.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
        });
        eng::Log::Warning(
            "Links :: refused a link with the scheme \"{}\": only http and https open",
            plain && colon != std::string_view::npos ? scheme : "?");
        return false;
    }
    eng::Log::Info("Links :: opening {}", AddressForLog(url));
    return opener_ && opener_(std::string(url));
}

bool DesktopAppServices::LogOnly(const std::string&) {
    eng::Log::Info("Links :: a headless run opens no browser");
    return true;
}

void DesktopAppServices::SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond <= 0) {
        eng::Log::Warning("App :: target frame rate {} ignored", framesPerSecond);
        return;
    }
    frameRate_ = framesPerSecond;
}

FakeAppServices::FakeAppServices(std::string applicationId)
    : DesktopAppServices(std::move(applicationId), [this](const std::string& url) {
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
