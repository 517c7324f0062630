/*
 * Cuts textured triangles into pieces small enough for the software renderer, then draws them.
 * renderTriangles() derives the area limit from the texture's larger side and passes it to
 * splitLargeTriangles(), which quarters each triangle recursively until its pieces fit. Other
 * renderers and untextured triangles go straight to SDL.
 */
#include "platform/sdl/TriangleGeometry.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {
namespace {

// The absolute value makes either winding count the same; a degenerate triangle has area 0 and is
// not split.
double area(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  const double cross = (static_cast<double>(b.position.x) - a.position.x) * (static_cast<double>(c.position.y) - a.position.y) -
                       (static_cast<double>(b.position.y) - a.position.y) * (static_cast<double>(c.position.x) - a.position.x);
  return std::fabs(cross) / 2;
}

SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
  auto mid = [](float p, float q) { return (p + q) / 2; };
  // The sum is an int, so it cannot overflow a byte; halves round up, as 0 and 255 give 128.
  auto midByte = [](Uint8 p, Uint8 q) { return static_cast<Uint8>((p + q + 1) / 2); };
  return {{mid(a.position.x, b.position.x), mid(a.position.y, b.position.y)},
          {midByte(a.color.r, b.color.r), midByte(a.color.g, b.color.g), midByte(a.color.b, b.color.b),
           midByte(a.color.a, b.color.a)},
          {mid(a.tex_coord.x, b.tex_coord.x), mid(a.tex_coord.y, b.tex_coord.y)}};
}

void addSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, double maxArea, int depth,
              std::vector<SDL_Vertex>& out) {
  // Each level quarters the area; 12 levels cover any triangle a 16384-pixel frame can hold.
  if (depth >= 12 || !(area(a, b, c) > maxArea)) {
    out.insert(out.end(), {a, b, c});
    return;
  }
  // With a limit of 65536, a triangle of 1280000 pixels goes through 320000 and 80000 to 20000:
  // three levels, 64 pieces. All four parts keep the winding of the original.
  const SDL_Vertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
  addSplit(a, ab, ca, maxArea, depth + 1, out);
  addSplit(ab, b, bc, maxArea, depth + 1, out);
  addSplit(ca, bc, c, maxArea, depth + 1, out);
  addSplit(ab, bc, ca, maxArea, depth + 1, out);
}

}  // namespace

double safeTriangleArea(int textureSide) {
  // SDL multiplies the texture coordinate by the area in half pixels, doubled: 8 x area.
  constexpr double kLimit = 2147483648.0 / 8 / 2;
  // A 2048-pixel side allows 65536 pixels of area; a side of 0 counts as 1 to avoid dividing by
  // zero.
  return kLimit / std::max(1, textureSide);
}

std::vector<SDL_Vertex> splitLargeTriangles(const SDL_Vertex* vertices, int vertexCount, const int* indices,
                                            int indexCount, double maxArea) {
  std::vector<SDL_Vertex> out;
  const int count = indices ? indexCount : vertexCount;
  out.reserve(static_cast<size_t>(count));
  auto at = [&](int i) -> const SDL_Vertex& { return vertices[indices ? indices[i] : i]; };
  // One or two vertices left over after the last full three are dropped.
  for (int i = 0; i + 2 < count; i += 3) addSplit(at(i), at(i + 1), at(i + 2), maxArea, 0, out);
  return out;
}

int renderTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                    const int* indices, int indexCount) {
  SDL_RendererInfo info{};
  if (!texture || SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE))
    return SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  std::vector<SDL_Vertex> pieces = splitLargeTriangles(vertices, vertexCount, indices, indexCount, safeTriangleArea(std::max(w, h)));
  // The pieces are already a flat list in drawing order, so no indices go with them.
  return SDL_RenderGeometry(renderer, texture, pieces.data(), static_cast<int>(pieces.size()), nullptr, 0);
}

}  // namespace eng::sdl
