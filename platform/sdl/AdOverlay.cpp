/*
 * Paints the ads described by an AdScreenState snapshot, using plain SDL rectangles and lines plus
 * cached text. drawAdOverlay goes in a fixed order, banner, rectangle, interstitial, rewarded
 * video, so a later one lies over an earlier one. The countdowns are only read here, and the two
 * that drive the full-screen ads also decide in adCoversGame whether new touches are kept from the
 * game.
 */
#include "platform/sdl/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace eng::sdl {
namespace {

constexpr int kRectangleW = 300, kRectangleH = 250;  // the usual medium rectangle, window pixels

// Opaque colours overwrite the pixels; the full-screen veils (alpha 240 and 245) need blending to
// let a little of the game show through.
void fill(SDL_Renderer* r, const SDL_Rect& rect, SDL_Color c) {
  SDL_SetRenderDrawBlendMode(r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(r, &rect);
}

// The border grows inwards and stays inside rect: width 3 on a 300 x 250 box ends with a 296 x 246
// outline.
void frame(SDL_Renderer* r, const SDL_Rect& rect, SDL_Color c, int width) {
  for (int i = 0; i < width; ++i) {
    SDL_Rect edge{rect.x + i, rect.y + i, rect.w - 2 * i, rect.h - 2 * i};
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderDrawRect(r, &edge);
  }
}

// Centred text at (cx, cy); `height` is the wanted line height in output pixels.
void text(SceneRenderer& sr, const std::string& s, int cx, int cy, int height, SDL_Color c) {
  // A height of 20 asks for 16 points; the floor of 6 keeps a tiny output from asking for a font
  // of size zero.
  int points = std::max(6, static_cast<int>(std::lround(height * 0.8)));
  CachedTexture& t = sr.textures().text(engineFontPath(), 0, points, false, s);
  if (!t.texture) return;
  // The texture comes from a cache that is not told the colour, so the colour is set at each draw.
  t.modulate(c.r, c.g, c.b, c.a);
  SDL_Rect dst{cx - t.width / 2, cy - t.height / 2, t.width, t.height};
  SDL_RenderCopy(sr.renderer(), t.texture, nullptr, &dst);
}

void disc(SDL_Renderer* r, int cx, int cy, int radius, SDL_Color c) {
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  for (int dy = -radius; dy <= radius; ++dy) {
    // Half the width of this row, by Pythagoras: radius 10 at dy 6 gives 8.
    int dx = static_cast<int>(std::sqrt(static_cast<double>(radius * radius - dy * dy)));
    SDL_RenderDrawLine(r, cx - dx, cy + dy, cx + dx, cy + dy);
  }
}

// Rounds up, so 0.2 s left still reads 1 and the count does not show 0 while the ad is up.
std::string secondsText(double s) { return std::to_string(static_cast<int>(std::ceil(s))); }

}  // namespace

bool adCoversGame(const AdScreenState& ads) { return ads.interstitialSecondsLeft > 0 || ads.rewardVideoSecondsLeft > 0; }

// With k 2 on a 1280 x 1440 output the box is 600 x 500 and the margin 24, so position 4 lands at
// (340, 916). The box shrinks to a smaller output, and its top stays on screen.
SDL_Rect rectangleBannerRect(int position, int outputWidth, int outputHeight, float k) {
  int w = std::min(outputWidth, static_cast<int>(std::lround(kRectangleW * k)));
  int h = std::min(outputHeight, static_cast<int>(std::lround(kRectangleH * k)));
  int margin = static_cast<int>(std::lround(12 * k));
  if (position == 4) return {(outputWidth - w) / 2, std::max(0, outputHeight - h - margin), w, h};
  return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

void drawAdOverlay(SceneRenderer& sr, const AdScreenState& ads, float k) {
  SDL_Renderer* r = sr.renderer();
  const int W = sr.outputWidth(), H = sr.outputHeight();
  const SDL_Color white{255, 255, 255, 255}, ink{40, 48, 66, 255};

  if (ads.bannerShown && ads.bannerHeight > 0) {
    // A banner of 50 window pixels at k 2 becomes a strip 100 high with a border of 6.
    int h = std::min(H, static_cast<int>(std::lround(ads.bannerHeight * k)));
    SDL_Rect strip{0, 0, W, h};
    fill(r, strip, {47, 62, 70, 255});
    frame(r, strip, {255, 209, 102, 255}, std::max(1, h / 16));
    text(sr, "Ad  -  banner", W / 2, h / 2, h / 2, white);
  }
  if (ads.rectangleShown) {
    SDL_Rect box = rectangleBannerRect(ads.rectanglePosition, W, H, k);
    fill(r, box, {255, 255, 255, 255});
    frame(r, box, {47, 62, 70, 255}, std::max(2, box.w / 60));
    text(sr, "Ad", box.x + box.w / 2, box.y + box.h * 2 / 5, box.h / 4, ink);
    text(sr, "rectangle banner", box.x + box.w / 2, box.y + box.h * 7 / 10, box.h / 9, ink);
  }
  if (ads.interstitialSecondsLeft > 0) {
    fill(r, {0, 0, W, H}, {29, 45, 68, 240});
    SDL_Rect panel{W / 6, H / 6, W * 2 / 3, H * 2 / 3};
    fill(r, panel, {240, 235, 216, 255});
    frame(r, panel, {255, 209, 102, 255}, std::max(2, H / 120));
    text(sr, "Advertisement", W / 2, panel.y + panel.h * 2 / 5, H / 10, ink);
    text(sr, "closes by itself in " + secondsText(ads.interstitialSecondsLeft) + " s", W / 2,
         panel.y + panel.h * 3 / 5, H / 22, ink);
    // Its own close mark, top right of the panel.
    int radius = std::max(8, H / 28);
    // The centre sits one and a half radii in from both edges, which leaves half a radius of panel
    // around the disc.
    int cx = panel.x + panel.w - radius - radius / 2, cy = panel.y + radius + radius / 2;
    disc(r, cx, cy, radius, {47, 62, 70, 255});
    text(sr, "X", cx, cy, radius * 3 / 2, white);
  }
  if (ads.rewardVideoSecondsLeft > 0) {
    fill(r, {0, 0, W, H}, {12, 12, 20, 245});
    text(sr, "Reward video", W / 2, H * 3 / 10, H / 12, white);
    int radius = std::max(12, H / 7);
    disc(r, W / 2, H / 2 + H / 20, radius, {255, 209, 102, 255});
    text(sr, secondsText(ads.rewardVideoSecondsLeft), W / 2, H / 2 + H / 20, radius * 3 / 2, ink);
    text(sr, "the reward comes when the video ends", W / 2, H * 8 / 10, H / 26, white);
  }
}

}  // namespace eng::sdl
