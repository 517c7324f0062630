#pragma once
// The stand-in look of a picture that only the asset manifest knows, drawn so a child can still
// read the screen: a soft rounded shape (rounded box, ellipse, star) in the picture's colour with
// a darker outline and a short label, a calm vertical gradient for full-screen backgrounds, a
// see-through tint for overlays, and nothing at all for invisible hit boxes.
#include <SDL2/SDL.h>

#include "engine/Assets.h"
#include "platform/sdl/SdlText.h"

namespace eng::sdl {

// The longest side a placeholder surface gets; larger pictures are drawn at this size and
// stretched (their look has no detail to lose).
inline constexpr int kMaxPlaceholderSide = 2048;

// A new ARGB surface for the picture (the caller frees it), or nullptr for an invisible one.
SDL_Surface* drawPlaceholder(const PictureInfo& info, FontCache& fonts);

// True for pictures that draw nothing (the "invisible" shape, or a size of 0).
bool isInvisiblePlaceholder(const PictureInfo& info);

}  // namespace eng::sdl
