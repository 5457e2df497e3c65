/*
 * Draws one textured quad through SDL_RenderGeometry, choosing among three ways by its area times
 * the texture size. Small or untextured quads go out as two triangles, and large axis-aligned ones
 * do too, but with a chosen diagonal. Any other large quad is interpolated into a grid of smaller
 * quads.
 */
#include "engine/render/software_geometry.hpp"

#include <cmath>

namespace eng {
namespace {

// Half of the product at which the filler overflows (2^31), for rounding to spare.
constexpr double kSafeProduct = 1073741824.0;
constexpr int kDiagonal02[6] = {0, 1, 2, 0, 2, 3};
constexpr int kDiagonal13[6] = {1, 2, 3, 1, 3, 0};

// The comparison is exact, so a large quad turned even slightly is cut up instead. The second case
// is a quad lying on its side, with corners 0 and 1 on a vertical edge.
bool AxisAligned(const SDL_Vertex (&q)[4]) {
    auto same = [](float a, float b) { return a == b; };
    return (same(q[0].position.y, q[1].position.y) && same(q[2].position.y, q[3].position.y) &&
            same(q[0].position.x, q[3].position.x) && same(q[1].position.x, q[2].position.x)) ||
           (same(q[0].position.x, q[1].position.x) && same(q[2].position.x, q[3].position.x) &&
            same(q[0].position.y, q[3].position.y) && same(q[1].position.y, q[2].position.y));
}

// The colour is taken from a alone, which is enough because the corners share one.
SDL_Vertex Lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    SDL_Vertex v = a;
    v.position = {a.position.x + (b.position.x - a.position.x) * t,
                  a.position.y + (b.position.y - a.position.y) * t};
    v.tex_coord = {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t,
                   a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t};
    return v;
}

// The point at (s, t) across the quad: s from the left edge to the right, t from bottom to top.
SDL_Vertex At(const SDL_Vertex (&q)[4], float s, float t) {
    return Lerp(Lerp(q[0], q[1], s), Lerp(q[3], q[2], s), t);
}

}  // namespace

void DrawSoftwareQuad(SDL_Renderer* device, SDL_Texture* texture, int textureSize,
                      const SDL_Vertex (&q)[4]) {
    const float ax = q[1].position.x - q[0].position.x, ay = q[1].position.y - q[0].position.y;
    const float bx = q[3].position.x - q[0].position.x, by = q[3].position.y - q[0].position.y;
    const double area = std::fabs(static_cast<double>(ax) * by - static_cast<double>(ay) * bx);
    const double product = 4.0 * area * textureSize;
    if (!texture || product < kSafeProduct) {
        SDL_RenderGeometry(device, texture, q, 4, kDiagonal02, 6);
        return;
    }
    if (AxisAligned(q)) {
        // SDL copies a rectangle whose shared edge runs from top-left to bottom-right.
        const float dx = q[2].position.x - q[0].position.x, dy = q[2].position.y - q[0].position.y;
        // Screen y runs down: corner 0 at (0, 100) and corner 2 at (200, 0) give 200 * -100 < 0,
        // so corners 1 and 3 are joined; a mirrored quad joins 0 and 2.
        SDL_RenderGeometry(device, texture, q, 4, dx * dy > 0 ? kDiagonal02 : kDiagonal13, 6);
        return;
    }
    // Cutting both ways divides the area by cuts squared, hence the root. A turned 2000 x 1000
    // quad on a 4096 texture is 30.5 times the limit, so it gets 6 cuts a side, each piece at
    // about 0.85 of the limit.
    const int cuts = static_cast<int>(std::ceil(std::sqrt(product / kSafeProduct)));
    for (int row = 0; row < cuts; ++row)
        for (int col = 0; col < cuts; ++col) {
            const float s0 = static_cast<float>(col) / cuts,
                        s1 = static_cast<float>(col + 1) / cuts;
            const float t0 = static_cast<float>(row) / cuts,
                        t1 = static_cast<float>(row + 1) / cuts;
            const SDL_Vertex piece[4] = {At(q, s0, t0), At(q, s1, t0), At(q, s1, t1),
                                         At(q, s0, t1)};
            SDL_RenderGeometry(device, texture, piece, 4, kDiagonal02, 6);
        }
}

}  // namespace eng
