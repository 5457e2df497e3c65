#pragma once
// The display: the game's window and its renderer (the graphics device's, or the software canvas
// on a machine without one), or, headless, the software canvas offscreen at the same size. It pumps
// the platform's events once a frame and hands each to its listeners (input, window resize). Main
// thread only; Open before the first frame.
#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.hpp"

namespace eng {

enum class DisplayMode { Window, Headless };

struct DisplayOptions {
    DisplayMode mode = DisplayMode::Window;
    int width = 540;  // portrait by default
    int height = 960;
    std::string title = "Beat Rival";
};

class Display {
public:
    // The display, or null with the reason in `error` (for example, no display to open a window
    // on).
    static std::unique_ptr<Display> Open(const DisplayOptions& options, std::string& error);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    DisplayMode Mode() const { return mode_; }
    Renderer& GetRenderer() { return *renderer_; }
    // Size of the drawing area in pixels.
    int Width() const;
    int Height() const;
    // A point in window coordinates (mouse events) in drawing-area pixels; they differ on
    // high-density screens.
    Vec2 WindowToPixels(Vec2 windowPoint) const;

    // The window's display refresh rate in hertz; 0 when unknown or headless.
    int RefreshRate() const;

    // Reads every pending event; false once the window has been closed.
    bool PumpEvents();
    int AddEventListener(std::function<void(const SDL_Event&)> listener);
    void RemoveEventListener(int id);

private:
    Display() = default;

    DisplayMode mode_ = DisplayMode::Window;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* device_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    struct Listener {
        int id;
        std::function<void(const SDL_Event&)> fn;
    };
    std::vector<Listener> listeners_;
    int nextListenerId_ = 1;
    bool quit_ = false;
};

}  // namespace eng
