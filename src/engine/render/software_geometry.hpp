#pragma once
// Textured quads handed to SDL's software renderer in a form it draws correctly. Its triangle
// filler keeps a texel coordinate times the triangle's area (in half pixels) in a 32-bit integer,
// which overflows on large quads cut from far into a big sheet: it then reads far outside the
// texture (a crash on large pictures). Axis-aligned quads are given the diagonal that SDL turns
// into a scaled copy, which has no such limit; other quads are cut into pieces small enough.
#include <SDL2/SDL.h>

namespace eng {

// quad: bottom-left, bottom-right, top-right, top-left as Renderer::DrawQuad builds them, one
// colour. textureSize: the texture's larger side in texels.
void DrawSoftwareQuad(SDL_Renderer* device, SDL_Texture* texture, int textureSize,
                      const SDL_Vertex (&quad)[4]);

}  // namespace eng
