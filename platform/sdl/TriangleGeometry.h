#pragma once
// Textured triangles that SDL 2.26's software renderer draws without reading outside the
// texture.
//
// Its triangle blitter (SDL_triangle.c) keeps "texture coordinate x twice the triangle's area in
// half pixels" in a 32-bit int. Once the larger side of the texture times the triangle's area in
// output pixels passes 2^28, that product wraps, the source position it yields lies outside the
// texture, and SDL reads freed or unmapped memory (a crash, or garbage pixels). Large frames hit
// it first: a skewed 1400-pixel background at 1600x1600 is far past it. Splitting each triangle
// at its edge midpoints is exact for an affine mapping, so a triangle too large is split until
// every piece is below the limit, with a margin. Other renderers draw the triangles as given.
#include <SDL2/SDL.h>

#include <vector>

namespace eng::sdl {

// The largest triangle area, in output pixels, the software blitter is given for a texture
// whose larger side is `textureSide` pixels (half of what it can hold, for rounding).
double safeTriangleArea(int textureSide);

// The triangles (`indices` in threes, or the vertices in threes when `indices` is empty),
// split where needed so that no triangle is larger than `maxArea`: a flat list of vertices.
std::vector<SDL_Vertex> splitLargeTriangles(const SDL_Vertex* vertices, int vertexCount, const int* indices,
                                            int indexCount, double maxArea);

// SDL_RenderGeometry with the split applied when `renderer` is the software one.
int renderTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                    const int* indices, int indexCount);

}  // namespace eng::sdl
