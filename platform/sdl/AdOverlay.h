#pragma once
// What the desktop ad service shows, drawn over the game in output pixels: the banner strip at
// the top (its height in window pixels, as the service reports it), the rectangle banner, the
// interstitial over everything with its close mark and the seconds until it closes itself, and
// the rewarded video with a visible countdown.
#include "platform/ads/DesktopAdService.h"
#include "platform/sdl/SceneRenderer.h"

namespace eng::sdl {

// `pixelsPerWindowPixel` is the renderer's output size over the window size (2 on a HiDPI screen).
void drawAdOverlay(SceneRenderer& renderer, const AdScreenState& ads, float pixelsPerWindowPixel = 1);

// An interstitial or a rewarded video covers the game: touches do not reach it.
bool adCoversGame(const AdScreenState& ads);

// The rectangle banner's place for a position code (4, the one the game uses, is the bottom
// centre; any other code is the centre), in output pixels.
SDL_Rect rectangleBannerRect(int position, int outputWidth, int outputHeight, float pixelsPerWindowPixel);

}  // namespace eng::sdl
