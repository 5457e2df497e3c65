#pragma once
// The software canvas: the game's own drawing of textured quads into memory, for headless
// pictures and for windows on machines without a graphics device. A 2D game needs little of a 3D
// rasterizer: quads mapped affinely (the corners of a moved, scaled or turned sprite), the nearest
// texel (what the window's renderer samples too), a colour that multiplies it, and the usual
// "over" blend; so it draws them itself, a scanline at a time, instead of loading a software GL
// driver (tens of megabytes of compiler and a thread per core) to do it. Pixels are RGBA8 with
// straight alpha, the pictures' own layout, so a texel is moved as one word; a frame takes the
// window's layout as it is copied onto it. Draws are gathered and carried out together, in bands
// side by side, when the frame is flushed (or read): the pictures drawn must keep their pixels
// until then. Main thread only.
#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/band_workers.hpp"
#include "engine/render/texture.hpp"

namespace eng {

class SoftwareCanvas {
public:
    // A canvas of the size given (at least 1 x 1), or null when its memory cannot be had.
    static std::unique_ptr<SoftwareCanvas> Create(int width, int height);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    // Makes the canvas the size given (a window that was resized); its pixels are then undefined.
    // False, with the old size kept, when the memory cannot be had.
    bool Resize(int width, int height);

    // Paints the whole canvas with the colour, ignoring the clip.
    void Clear(Color color);
    // Limits later draws to the rectangle (pixels), or to the whole canvas when null.
    void SetClip(const SDL_Rect* clip);
    // Which picture, and which state of its pixels (changed in place, the stamp changes too); a
    // serial of 0 is a picture without one, never taken for the same picture again.
    struct PictureStamp {
        std::uint64_t serial = 0;
        unsigned version = 0;
        bool operator==(const PictureStamp&) const = default;
    };
    // Draws a quad, corners bottom-left, bottom-right, top-right, top-left in pixels, with the
    // part uv (0..1, y down) of the picture, each texel times the colour; without a picture the
    // quad is filled with the colour. A pixel is drawn when its centre lies inside the quad.
    void DrawQuad(const PixelImage* picture, PictureStamp stamp, Rect uv,
                  const std::array<Vec2, 4>& corners, Color color);

    // Carries out the draws asked for so far. A frame (a clear and its draws) asked for exactly
    // as the one before, with the same pictures in the same state, is left as it stands.
    void Flush();
    // Whether the last flush drew anything.
    bool Drew() const { return drew_; }
    // The pixels as straight RGBA8, rows from the top, once flushed.
    PixelImage ReadPixels();
    // The pixels as a surface, once flushed, to copy onto a window's.
    SDL_Surface* Surface();

    // How a quad is drawn (public for the drawing code's helpers).
    struct Tint {
        std::uint32_t r, g, b, a;  // 0..255
        bool operator==(const Tint&) const = default;
    };
    // Where a span's texels come from: the picture, the texel rectangle the quad's uv covers
    // (samples are kept inside it, so a sprite never shows its neighbour on the sheet), and the
    // texel position at the span's first pixel with its step per pixel, in 16.16 fixed point.
    struct Sampler {
        const std::uint8_t* pixels;
        int width;
        int minX, maxX, minY, maxY;
        std::int64_t s, t, dsdx, dtdx;
        bool operator==(const Sampler&) const = default;
    };

private:
    // A draw waiting for the flush, with its screen-to-texel map (texels per pixel along x and y,
    // and the texel at the origin).
    struct Quad {
        std::array<Vec2, 4> corners;
        Tint tint;
        bool textured;
        Sampler in;
        double s0, dsdx, dsdy, t0, dtdx, dtdy;
        PictureStamp stamp;
        SDL_Rect clip;
        int firstRow, endRow;
        bool operator==(const Quad& o) const;
    };

    explicit SoftwareCanvas(SDL_Surface* surface);
    void DrawRows(int firstRow, int endRow) const;

    SDL_Surface* surface_;
    SDL_Rect clip_{};
    std::optional<std::uint32_t> clear_;  // a clear waiting for the flush
    std::vector<Quad> quads_;
    // The whole frame the pixels show (a clear and its draws), to tell an unchanged frame.
    std::optional<std::uint32_t> shownClear_;
    std::vector<Quad> shown_;
    bool drew_ = false;
    std::unique_ptr<BandWorkers> bands_;  // made for the first frame large enough
};

}  // namespace eng
