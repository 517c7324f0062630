#pragma once
// Screenshots without a display: the current frame drawn by the same SceneRenderer through
// SDL's software renderer on an SDL_Surface of the frame size, saved as PNG (SDL2_image). The
// surface, renderer and textures are kept between shots.
#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/sdl/SceneRenderer.h"

namespace eng::sdl {

class SoftwareShot {
 public:
  SoftwareShot() = default;
  ~SoftwareShot();
  SoftwareShot(const SoftwareShot&) = delete;
  SoftwareShot& operator=(const SoftwareShot&) = delete;

  // Draws what the director shows now at the director's frame size and writes `path`.
  bool save(const std::string& path, std::string& error);
  // The surface last drawn (nullptr before the first shot).
  SDL_Surface* surface() const { return surface_; }
  // Draws the current frame without saving it (the renderer is made on first use).
  bool draw(std::string& error);
  SceneRenderer* sceneRenderer() const { return scene_.get(); }
  // Drawn over each shot's frame (the desktop ad service's screens).
  void setOverlay(std::function<void(SceneRenderer&)> overlay) { overlay_ = std::move(overlay); }

 private:
  void release();

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
  std::function<void(SceneRenderer&)> overlay_;
};

// Writes `surface` as a PNG file; false with `error` set when any byte did not reach the disk.
bool savePng(SDL_Surface* surface, const std::string& path, std::string& error);

// Reads back what `renderer` drew (before it is presented) and writes it as PNG.
bool saveRendererPng(SDL_Renderer* renderer, const std::string& path, std::string& error);

}  // namespace eng::sdl
