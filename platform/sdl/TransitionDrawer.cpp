/*
 * Paints one frame of a running scene change. draw() picks a painter by the transition's kind, and
 * each one works from the progress in the state it is given, drawing scenes through the
 * SceneRenderer. The tile kinds need the outgoing scene as a picture, so they render it into a
 * texture that is kept between frames and made again when the output size changes.
 */
#include "platform/sdl/TransitionDrawer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <random>

#include "engine/Random.h"
#include "platform/sdl/SceneRenderer.h"

namespace eng::sdl {
namespace {
constexpr int kRows = 12;
constexpr uint32_t kTileOrderSeed = 0x7115u;  // any fixed value: the order is part of the look

// The pixel where tile k begins. Neighbours share the rounded edge, so tiles leave no gap or
// overlap: 12 tiles over 100 pixels start at 0, 8, 17, 25 and so on.
int edge(int k, int count, int length) { return static_cast<int>(std::lround(static_cast<double>(k) * length / count)); }
}  // namespace

// SDL frees a renderer's textures along with it, so the drawer must be destroyed before its
// renderer.
TransitionDrawer::~TransitionDrawer() {
  if (target_) SDL_DestroyTexture(target_);
}

SDL_Point TransitionDrawer::gridFor(int width, int height) {
  // A 1600x900 output gives 21.33, so 21 columns; a zero height falls back to 12.
  int cols = height > 0 ? static_cast<int>(std::lround(kRows * static_cast<double>(width) / height)) : kRows;
  return {std::clamp(cols, 1, 64), kRows};
}

const std::vector<int>& TransitionDrawer::shuffledOrder(int tiles) {
  // One order is kept per tile count. Map entries do not move, so references handed out stay good
  // when other counts are added.
  static std::map<int, std::vector<int>> orders;
  auto& order = orders[tiles];
  if (order.empty() && tiles > 0) {
    order.resize(static_cast<size_t>(tiles));
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 rng(kTileOrderSeed);
    eng::shuffleInPlace(order, rng);  // the same tiles on every standard library
  }
  return order;
}

float TransitionDrawer::waveScale(int column, int rowFromBottom, SDL_Point grid, float progress) {
  float reach = (static_cast<float>(grid.x) + static_cast<float>(grid.y)) * progress;
  if (reach <= 0) return 1;
  // On a 12x12 grid at half progress reach is 12: a tile whose column and row add up to 6 has
  // scale 0.016, and one at 12 or beyond is whole.
  return std::pow(static_cast<float>(column + rowFromBottom) / reach, 6.0f);
}

void TransitionDrawer::draw(const TransitionState& t) {
  switch (t.kind) {
    case TransitionKind::Fade: return fade(t);
    case TransitionKind::ProgressInOut: return progressInOut(t);
    case TransitionKind::FadeTowardsTopRight:
    case TransitionKind::TurnOffTiles: return tiles(t);
    case TransitionKind::None: break;
  }
  renderer_.drawTree(t.incoming);
}

void TransitionDrawer::fade(const TransitionState& t) {
  const bool firstHalf = t.progress < 0.5f;
  renderer_.drawTree(firstHalf ? t.outgoing : t.incoming);
  // Reaches 1 at the midpoint, so the scenes are swapped under full black; a progress of 0.25
  // gives alpha 128.
  float dark = firstHalf ? t.progress * 2 : (1 - t.progress) * 2;
  SDL_Renderer* r = renderer_.renderer();
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, 0, 0, 0, static_cast<Uint8>(std::lround(std::clamp(dark, 0.0f, 1.0f) * 255)));
  SDL_RenderFillRect(r, nullptr);
}

void TransitionDrawer::progressInOut(const TransitionState& t) {
  renderer_.drawTree(t.outgoing);
  const int w = renderer_.outputWidth(), h = renderer_.outputHeight();
  const int rw = static_cast<int>(std::lround(w * t.progress)), rh = static_cast<int>(std::lround(h * t.progress));
  if (rw <= 0 || rh <= 0) return;
  // At progress 0.25 an 800x600 output shows 200x150 pixels at (300, 225).
  SDL_Rect clip{(w - rw) / 2, (h - rh) / 2, rw, rh};
  renderer_.drawTree(t.incoming, &clip);
}

SDL_Texture* TransitionDrawer::drawOutgoingToTexture(Scene* outgoing) {
  SDL_Renderer* r = renderer_.renderer();
  if (!SDL_RenderTargetSupported(r)) return nullptr;
  const int w = renderer_.outputWidth(), h = renderer_.outputHeight();
  if (!target_ || targetW_ != w || targetH_ != h) {
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    targetW_ = w, targetH_ = h;
    if (!target_) return nullptr;
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
  }
  // The current target may itself be a texture, so it is remembered and put back.
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  if (SDL_SetRenderTarget(r, target_) != 0) return nullptr;
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  renderer_.drawTree(outgoing);
  SDL_SetRenderTarget(r, previous);
  return target_;
}

void TransitionDrawer::tiles(const TransitionState& t) {
  SDL_Texture* outgoing = t.outgoing ? drawOutgoingToTexture(t.outgoing) : nullptr;
  renderer_.drawTree(t.incoming);
  if (!outgoing) {
    if (t.outgoing && t.progress < 0.5f) renderer_.drawTree(t.outgoing);  // no render targets: a plain cut
    return;
  }
  SDL_Renderer* r = renderer_.renderer();
  const int w = renderer_.outputWidth(), h = renderer_.outputHeight();
  const SDL_Point grid = gridFor(w, h);
  const int count = grid.x * grid.y;
  std::vector<bool> on(static_cast<size_t>(count), true);
  if (t.kind == TransitionKind::TurnOffTiles) {
    const auto& order = shuffledOrder(count);
    // Rounded down, so a tile goes only when its whole share of progress has passed: 252 tiles at
    // 0.5 lose 126.
    int off = std::min(count, static_cast<int>(std::floor(t.progress * static_cast<float>(count))));
    for (int i = 0; i < off; ++i) on[static_cast<size_t>(order[static_cast<size_t>(i)])] = false;
  }
  for (int row = 0; row < grid.y; ++row) {
    for (int col = 0; col < grid.x; ++col) {
      if (!on[static_cast<size_t>(row * grid.x + col)]) continue;
      SDL_Rect src{edge(col, grid.x, w), edge(row, grid.y, h), 0, 0};
      src.w = edge(col + 1, grid.x, w) - src.x;
      src.h = edge(row + 1, grid.y, h) - src.y;
      SDL_FRect dst{static_cast<float>(src.x), static_cast<float>(src.y), static_cast<float>(src.w), static_cast<float>(src.h)};
      if (t.kind == TransitionKind::FadeTowardsTopRight) {
        // Rows here count from the top, the wave's from the bottom.
        float k = waveScale(col, grid.y - 1 - row, grid, t.progress);
        if (k <= 0) continue;
        if (k < 1) {
          // Shrinks about the tile's centre: at k = 0.25 a 40-pixel tile is 10 wide, moved in by
          // 15.
          dst = {dst.x + dst.w * (1 - k) / 2, dst.y + dst.h * (1 - k) / 2, dst.w * k, dst.h * k};
        }
      }
      SDL_RenderCopyF(r, outgoing, &src, &dst);
    }
  }
}

}  // namespace eng::sdl
