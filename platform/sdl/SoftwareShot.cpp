#include "platform/sdl/SoftwareShot.h"

#include <SDL2/SDL_image.h>

#include <cmath>

#include "engine/Director.h"
#include "platform/sdl/DesktopWindow.h"

namespace eng::sdl {

SoftwareShot::~SoftwareShot() { release(); }

void SoftwareShot::release() {
  scene_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = nullptr;
}

bool SoftwareShot::draw(std::string& error) {
  Size frame = Director::instance().frameSize();
  int w = std::max(1, static_cast<int>(std::lround(frame.width)));
  int h = std::max(1, static_cast<int>(std::lround(frame.height)));
  if (!surface_ || surface_->w != w || surface_->h != h) {
    release();
    applyRenderHints();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!surface_ || !renderer_) {
      error = std::string("cannot draw off screen: ") + SDL_GetError();
      release();
      return false;
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_);
  }
  scene_->drawDirector();
  if (overlay_) overlay_(*scene_);
  SDL_RenderPresent(renderer_);  // the software renderer writes the surface here
  return true;
}

bool SoftwareShot::save(const std::string& path, std::string& error) {
  if (!draw(error)) return false;
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    error = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

bool saveRendererPng(SDL_Renderer* renderer, const std::string& path, std::string& error) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    error = std::string("cannot read the window: ") + SDL_GetError();
    return false;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
  if (!ok) error = std::string("cannot read the window: ") + SDL_GetError();
  if (ok && IMG_SavePNG(s, path.c_str()) != 0) {
    error = "cannot write " + path + ": " + IMG_GetError();
    ok = false;
  }
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace eng::sdl
