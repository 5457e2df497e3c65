#include "engine/render/software_canvas.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <thread>

#include "engine/core/log.hpp"

namespace eng {
namespace {

// Corners farther out than this are a broken transform, not a picture: nothing is drawn.
constexpr float kFarthest = 1.0e7f;
constexpr double kFixedOne = 65536.0;  // texel positions step in 16.16 fixed point

// Pixels and texels are RGBA8 in memory, read and written as one 32-bit word; the alpha
// channel's place in the word follows the machine's byte order.
constexpr int kAlphaShift = std::endian::native == std::endian::little ? 24 : 0;
constexpr std::uint32_t kAlpha = 0xffu << kAlphaShift;
constexpr std::uint32_t kEvenLanes = 0x00ff00ffu;  // channels 0 and 2 of the word

std::uint32_t Channel(float v) {
    return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// x / 255, rounded, exact for every x up to 255 * 255.
constexpr std::uint32_t Div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Div255 on both 16-bit lanes at once.
constexpr std::uint32_t Div255Lanes(std::uint32_t x) {
    x += 0x00800080u;
    return (x + ((x >> 8) & kEvenLanes)) >> 8;
}

std::uint32_t Pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                   static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a)};
    std::uint32_t word;
    std::memcpy(&word, bytes, 4);
    return word;
}

std::uint32_t Load(const std::uint8_t* p) {
    std::uint32_t word;
    std::memcpy(&word, p, 4);
    return word;
}

// The word `source` (its own alpha ignored) with alpha a drawn over `pixel`:
// out = source * a + pixel * (1 - a) for each colour, and a + alpha * (1 - a) for the alpha,
// which is the same sum with the source's alpha taken as full.
inline void Over(std::uint32_t& pixel, std::uint32_t source, std::uint32_t a) {
    if (a == 0) return;
    if (a == 255) {
        pixel = source | kAlpha;
        return;
    }
    const std::uint32_t s = source | kAlpha, d = pixel, keep = 255 - a;
    const std::uint32_t even = (s & kEvenLanes) * a + (d & kEvenLanes) * keep;
    const std::uint32_t odd = ((s >> 8) & kEvenLanes) * a + ((d >> 8) & kEvenLanes) * keep;
    pixel = (Div255Lanes(even) & kEvenLanes) | ((Div255Lanes(odd) & kEvenLanes) << 8);
}

using Tint = SoftwareCanvas::Tint;
using Sampler = SoftwareCanvas::Sampler;

constexpr std::size_t kMostWaiting = 1u << 16;  // draws gathered before they are carried out
constexpr std::size_t kReservedQuads = 512;     // draws a frame has room for from the start

// Frames at least this large are drawn in bands side by side, in this many.
constexpr long kBandedPixels = 256 * 256;
const int kBands = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));

inline const std::uint8_t* Row(const Sampler& in, std::int64_t t) {
    const int y = std::clamp(static_cast<int>(t >> 16), in.minY, in.maxY);
    return in.pixels + static_cast<std::size_t>(y) * in.width * 4;
}

inline std::uint32_t Texel(const Sampler& in, const std::uint8_t* row, std::int64_t s) {
    return Load(row + std::clamp(static_cast<int>(s >> 16), in.minX, in.maxX) * 4);
}

// One span of a textured quad. White: the colour is opaque white, so texels are drawn as they
// are. OneRow: the texel row does not change along the span (a quad that is not turned).
template <bool White, bool OneRow>
void TexturedSpan(std::uint32_t* __restrict out, int count, const Sampler& in, Tint tint) {
    std::int64_t s = in.s, t = in.t;
    const std::uint8_t* row = Row(in, t);
    for (int i = 0; i < count; ++i, s += in.dsdx, t += in.dtdx) {
        if constexpr (!OneRow) row = Row(in, t);
        const std::uint32_t texel = Texel(in, row, s);
        if constexpr (White) {
            Over(out[i], texel, texel >> kAlphaShift & 0xff);
        } else {
            std::uint8_t c[4];
            std::memcpy(c, &texel, 4);
            Over(out[i],
                 Pack(Div255(c[0] * tint.r), Div255(c[1] * tint.g), Div255(c[2] * tint.b), 0),
                 Div255(c[3] * tint.a));
        }
    }
}

void FilledSpan(std::uint32_t* __restrict out, int count, Tint c) {
    const std::uint32_t colour = Pack(c.r, c.g, c.b, 255);
    if (c.a == 255) {
        std::fill(out, out + count, colour);
        return;
    }
    for (int i = 0; i < count; ++i)
        Over(out[i], colour, c.a);
}

// The texel rectangle [lo, hi] that the uv range [a, b] of a side of `size` texels covers. The
// bounds are atlas cuts, whole texels up to float rounding.
void TexelRange(float a, float b, int size, int& lo, int& hi) {
    const double from = std::min(a, b) * static_cast<double>(size);
    const double to = std::max(a, b) * static_cast<double>(size);
    lo = std::clamp(static_cast<int>(std::floor(from + 1e-3)), 0, size - 1);
    hi = std::clamp(static_cast<int>(std::ceil(to - 1e-3)) - 1, lo, size - 1);
}

// A blank RGBA surface of the size given (at least 1 x 1), copied as it is, or null (logged).
SDL_Surface* NewSurface(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("Renderer :: no {}x{} canvas: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    return surface;
}

}  // namespace

std::unique_ptr<SoftwareCanvas> SoftwareCanvas::Create(int width, int height) {
    SDL_Surface* surface = NewSurface(width, height);
    if (!surface) return nullptr;
    return std::unique_ptr<SoftwareCanvas>(new SoftwareCanvas(surface));
}

SoftwareCanvas::SoftwareCanvas(SDL_Surface* surface) : surface_(surface) {
    SetClip(nullptr);
    // Room for a busy frame's draws from the start, so that a frame with more of them than any
    // before (a burst of notes and effects) does not allocate in the middle of a song.
    quads_.reserve(kReservedQuads);
    shown_.reserve(kReservedQuads);
}

SoftwareCanvas::~SoftwareCanvas() {
    SDL_FreeSurface(surface_);
}

bool SoftwareCanvas::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == Width() && height == Height()) return true;
    SDL_Surface* surface = NewSurface(width, height);
    if (!surface) return false;
    SDL_FreeSurface(surface_);
    surface_ = surface;
    quads_.clear();
    clear_.reset();
    shownClear_.reset();
    SetClip(nullptr);
    return true;
}

void SoftwareCanvas::Clear(Color color) {
    // Whatever was asked for before is painted over.
    quads_.clear();
    clear_ = Pack(Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
}

void SoftwareCanvas::SetClip(const SDL_Rect* clip) {
    const SDL_Rect whole{0, 0, Width(), Height()};
    if (!clip || !SDL_IntersectRect(clip, &whole, &clip_)) clip_ = clip ? SDL_Rect{} : whole;
}

bool SoftwareCanvas::Quad::operator==(const Quad& o) const {
    return corners == o.corners && tint == o.tint && textured == o.textured && in == o.in &&
           s0 == o.s0 && dsdx == o.dsdx && dsdy == o.dsdy && t0 == o.t0 && dtdx == o.dtdx &&
           dtdy == o.dtdy && stamp == o.stamp && (!textured || stamp.serial != 0) &&
           clip.x == o.clip.x && clip.y == o.clip.y && clip.w == o.clip.w && clip.h == o.clip.h &&
           firstRow == o.firstRow && endRow == o.endRow;
}

void SoftwareCanvas::DrawQuad(const PixelImage* picture, PictureStamp stamp, Rect uv,
                              const std::array<Vec2, 4>& corners, Color color) {
    Quad q{};
    q.stamp = stamp;
    q.tint = {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    if (q.tint.a == 0 || clip_.w <= 0 || clip_.h <= 0) return;
    float top = corners[0].y, bottom = corners[0].y;
    for (const Vec2& c : corners) {
        if (!(std::fabs(c.x) < kFarthest && std::fabs(c.y) < kFarthest)) return;  // NaN too
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    // The screen-to-quad map, from the corner at bottom-left along its two sides.
    const Vec2 p0 = corners[0];
    const double e1x = corners[1].x - p0.x, e1y = corners[1].y - p0.y;
    const double e3x = corners[3].x - p0.x, e3y = corners[3].y - p0.y;
    const double det = e1x * e3y - e1y * e3x;
    q.textured =
        picture && picture->width > 0 && picture->height > 0 &&
        picture->rgba.size() >= static_cast<std::size_t>(picture->width) * picture->height * 4;
    // A picture without pixels draws nothing, and one cannot be mapped onto a quad without area
    // along its sides (a colour fill only needs the outline).
    if (picture && (!q.textured || std::fabs(det) < 1e-6)) return;
    if (q.textured) {
        const double w = picture->width, h = picture->height;
        const double su = uv.width * w, tv = -uv.height * h;  // v runs up the quad from its bottom
        q.dsdx = su * e3y / det;
        q.dsdy = -su * e3x / det;
        q.dtdx = -tv * e1y / det;
        q.dtdy = tv * e1x / det;
        q.s0 = uv.x * w - q.dsdx * p0.x - q.dsdy * p0.y;
        q.t0 = (uv.y + uv.height) * h - q.dtdx * p0.x - q.dtdy * p0.y;
        q.in.pixels = picture->rgba.data();
        q.in.width = picture->width;
        TexelRange(uv.x, uv.x + uv.width, picture->width, q.in.minX, q.in.maxX);
        TexelRange(uv.y, uv.y + uv.height, picture->height, q.in.minY, q.in.maxY);
        q.in.dsdx = std::llround(q.dsdx * kFixedOne);
        q.in.dtdx = std::llround(q.dtdx * kFixedOne);
    }
    q.corners = corners;
    q.clip = clip_;
    // Rows whose centre lies in the quad, within the clip.
    q.firstRow = std::max(clip_.y, static_cast<int>(std::ceil(top - 0.5f)));
    q.endRow = std::min(clip_.y + clip_.h, static_cast<int>(std::ceil(bottom - 0.5f)));
    if (q.firstRow >= q.endRow) return;
    // A caller that never flushes (drawing outside a frame) does not make the list grow forever.
    if (quads_.size() >= kMostWaiting) Flush();
    quads_.push_back(q);
}

void SoftwareCanvas::Flush() {
    drew_ = false;
    if (!clear_ && quads_.empty()) return;
    // A menu at rest asks for the same frame again and again; the pixels already show it.
    const bool unchanged = clear_ && shownClear_ == clear_ && shown_ == quads_;
    if (!unchanged) {
        const auto draw = [this](int first, int end) { DrawRows(first, end); };
        if (static_cast<long>(Width()) * Height() < kBandedPixels) {
            draw(0, Height());
        } else {
            if (!bands_) bands_ = std::make_unique<BandWorkers>(kBands);
            bands_->Run(Height(), draw);
        }
        drew_ = true;
    }
    // Only a whole frame, from its clear, can be told apart from the next; draws added over it
    // (a flush part-way through a frame) leave nothing to compare with.
    if (clear_) {
        std::swap(shown_, quads_);
        shownClear_ = clear_;
    } else {
        shownClear_.reset();
    }
    quads_.clear();
    clear_.reset();
}

void SoftwareCanvas::DrawRows(int firstRow, int endRow) const {
    auto row = [this](int y) {
        return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface_->pixels) +
                                                static_cast<std::ptrdiff_t>(y) * surface_->pitch);
    };
    if (clear_ && firstRow < endRow) {
        // One row filled, the others copied from it: a copy moves wider words than a fill does.
        const std::uint32_t* filled = row(firstRow);
        std::fill(row(firstRow), row(firstRow) + Width(), *clear_);
        for (int y = firstRow + 1; y < endRow; ++y)
            std::memcpy(row(y), filled, static_cast<std::size_t>(Width()) * 4);
    }
    for (const Quad& q : quads_) {
        const bool white = q.tint.r == 255 && q.tint.g == 255 && q.tint.b == 255 && q.tint.a == 255;
        const bool oneRow = q.in.dtdx == 0;
        Sampler in = q.in;
        const int last = std::min(q.endRow, endRow);
        for (int y = std::max(q.firstRow, firstRow); y < last; ++y) {
            const double yc = y + 0.5;
            double left = 1e30, right = -1e30;
            for (int i = 0; i < 4; ++i) {
                const Vec2 a = q.corners[i], b = q.corners[(i + 1) % 4];
                // Half-open in y, so a row through a corner meets each side once.
                if (!((a.y <= yc && yc < b.y) || (b.y <= yc && yc < a.y))) continue;
                const double x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
            if (!(left < right)) continue;
            const int first = std::max(q.clip.x, static_cast<int>(std::ceil(left - 0.5)));
            const int end = std::min(q.clip.x + q.clip.w, static_cast<int>(std::ceil(right - 0.5)));
            if (first >= end) continue;
            std::uint32_t* out = row(y) + first;
            const int count = end - first;
            if (!q.textured) {
                FilledSpan(out, count, q.tint);
                continue;
            }
            const double xc = first + 0.5;
            in.s = std::llround((q.s0 + q.dsdx * xc + q.dsdy * yc) * kFixedOne);
            in.t = std::llround((q.t0 + q.dtdx * xc + q.dtdy * yc) * kFixedOne);
            if (white)
                oneRow ? TexturedSpan<true, true>(out, count, in, q.tint)
                       : TexturedSpan<true, false>(out, count, in, q.tint);
            else
                oneRow ? TexturedSpan<false, true>(out, count, in, q.tint)
                       : TexturedSpan<false, false>(out, count, in, q.tint);
        }
    }
}

SDL_Surface* SoftwareCanvas::Surface() {
    Flush();
    return surface_;
}

PixelImage SoftwareCanvas::ReadPixels() {
    Flush();
    PixelImage img;
    img.width = Width();
    img.height = Height();
    img.rgba.resize(static_cast<std::size_t>(img.width) * img.height * 4);
    for (int y = 0; y < img.height; ++y)
        std::memcpy(&img.rgba[static_cast<std::size_t>(y) * img.width * 4],
                    static_cast<const std::uint8_t*>(surface_->pixels) +
                        static_cast<std::ptrdiff_t>(y) * surface_->pitch,
                    static_cast<std::size_t>(img.width) * 4);
    return img;
}

}  // namespace eng
