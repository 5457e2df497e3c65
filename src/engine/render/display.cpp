/*
 * Opens the game's output, either an offscreen picture or a resizable window, and passes SDL's
 * events on to listeners. Open chooses between the graphics device and the software canvas, and
 * the size queries then go through renderer_ whichever it got. PumpEvents hands each event to the
 * listeners in the order they were added and reports whether the game should go on.
 */
#include "engine/render/display.hpp"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/log.hpp"

namespace eng {
namespace {

// Whether a window should be drawn by the graphics device. Without one, GL is rasterized in
// software by a driver that costs far more memory (its shader compiler alone is tens of
// megabytes) and CPU than the game's own canvas, which is then used instead. A renderer named in
// SDL_RENDER_DRIVER is the user's choice ("software" meaning the canvas).
bool UseGraphicsDevice() {
    // A non-empty name other than "software" skips the device search below.
    if (const char* named = SDL_getenv("SDL_RENDER_DRIVER"); named && *named)
        return std::string(named) != "software";
#ifdef __linux__
    namespace fs = std::filesystem;
    std::error_code error;
    // With the error code passed in, a missing /dev/dri gives an empty loop instead of an
    // exception.
    for (const fs::directory_entry& node : fs::directory_iterator("/dev/dri", error)) {
        const std::string name = node.path().filename().string();
        // These are the kernel's names for graphics nodes, such as card0 and renderD128; other
        // entries, such as by-path, do not count.
        if (name.starts_with("card") || name.starts_with("renderD")) return true;
    }
    return fs::exists("/dev/nvidiactl", error);
#else
    return true;
#endif
}

}  // namespace

std::unique_ptr<Display> Display::Open(const DisplayOptions& options, std::string& error) {
    std::unique_ptr<Display> d(new Display());
    d->mode_ = options.mode;
    // This path leaves window_ and device_ null and does not start SDL's video; the destructor,
    // WindowToPixels and RefreshRate test for that.
    if (options.mode == DisplayMode::Headless) {
        d->renderer_ = Renderer::CreateSoftware(options.width, options.height);
        if (!d->renderer_) {
            error = "could not make an offscreen renderer";
            return nullptr;
        }
        return d;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() +
                "); run with --headless to play without one";
        return nullptr;
    }
    // SDL falls back to drivers that draw nowhere; a window there is no window at all, unless the
    // user asked for one of them by name.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error = "no display to open a window on; run with --headless to play without one";
        return nullptr;
    }
    d->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!d->window_) {
        error = std::string("could not open the window: ") + SDL_GetError();
        return nullptr;
    }
    if (UseGraphicsDevice()) {
        // -1 lets SDL take the first driver that supports the flags. Failure here is not fatal:
        // device_ stays null and the canvas is tried below.
        d->device_ = SDL_CreateRenderer(d->window_, -1,
                                        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!d->device_)
            Log::Warning("Display :: no accelerated renderer ({}); drawing in software",
                         SDL_GetError());
    }
    if (d->device_) {
        SDL_SetRenderDrawBlendMode(d->device_, SDL_BLENDMODE_BLEND);
        d->renderer_ = std::make_unique<Renderer>(d->device_);
        // Zeroed first, so that a failed query leaves the name null and the log shows "?".
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(d->device_, &info);
        Log::Info("Display :: drawn by the graphics device ({})", info.name ? info.name : "?");
    } else {
        d->renderer_ = Renderer::CreateForWindow(d->window_);
        if (d->renderer_) Log::Info("Display :: drawn by the software canvas");
    }
    if (!d->renderer_) {
        error = std::string("could not make a renderer: ") + SDL_GetError();
        return nullptr;
    }
    return d;
}

Display::~Display() {
    // The renderer must go before the device and the window it draws to, and SDL's video comes
    // last.
    renderer_.reset();
    if (device_) SDL_DestroyRenderer(device_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

int Display::Width() const {
    return static_cast<int>(renderer_->OutputSize().x);
}
int Display::Height() const {
    return static_cast<int>(renderer_->OutputSize().y);
}

Vec2 Display::WindowToPixels(Vec2 p) const {
    if (!window_) return p;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w <= 0 || h <= 0) return p;
    // Window points and output pixels differ on high-density screens: in a window 540 points wide
    // with 1080 pixels of output, x 100 becomes 200.
    Vec2 pixels = renderer_->OutputSize();
    return {p.x * pixels.x / static_cast<float>(w), p.y * pixels.y / static_cast<float>(h)};
}

int Display::RefreshRate() const {
    SDL_DisplayMode mode{};
    // 0 stands for unknown: no window, a failed query, or a mode for which SDL gives no rate.
    if (!window_ || SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
    return mode.refresh_rate;
}

bool Display::PumpEvents() {
    if (mode_ == DisplayMode::Headless) return !quit_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // quit_ is never reset, so later calls return false too. Listeners still receive the quit
        // event.
        if (e.type == SDL_QUIT) quit_ = true;
        for (std::size_t i = 0; i < listeners_.size(); ++i)
            if (listeners_[i].fn) listeners_[i].fn(e);
    }
    // Removed listeners are dropped only after the loop, since erasing during it would shift the
    // indices and skip one.
    std::erase_if(listeners_, [](const Listener& l) { return !l.fn; });
    return !quit_;
}

int Display::AddEventListener(std::function<void(const SDL_Event&)> listener) {
    listeners_.push_back({nextListenerId_, std::move(listener)});
    return nextListenerId_++;
}

void Display::RemoveEventListener(int id) {
    // Only empties the entry, which PumpEvents then skips and erases once its loop is done. An
    // unknown id changes nothing.
    for (auto& l : listeners_)
        if (l.id == id) l.fn = nullptr;
}

}  // namespace eng
