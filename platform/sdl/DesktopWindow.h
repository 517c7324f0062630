#pragma once
// The desktop window: resizable, made with the drawing surface the game asked for (colour,
// depth and stencil bits, multisampling), and its renderer. The renderer is SDL's default for
// the machine (OpenGL where there is one) with batching kept on even when SDL_RENDER_DRIVER
// names a driver.
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/Director.h"
#include "engine/Geometry.h"

namespace eng::sdl {

class DesktopWindow {
 public:
  // Starts SDL's video; nullptr with `error` set when there is no display or no renderer. With
  // `withRenderer` false the window comes without its renderer, made later by makeRenderer()
  // (making it is most of a window's set-up: a launch decodes its first pictures meanwhile).
  static std::unique_ptr<DesktopWindow> create(const std::string& title, Size size, const SurfaceAttributes& surface,
                                               std::string& error, bool withRenderer = true);
  // Makes the renderer unless there is one; false with `error` set when it cannot be made.
  bool makeRenderer(std::string& error);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // In the units mouse positions come in (the engine's window pixels).
  Size size() const;
  std::string rendererName() const;

  // A window size that fits the desktop's usable area, keeping the requested shape.
  static Size fitToDisplay(Size wanted);

 private:
  DesktopWindow() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// SDL's `offscreen` and `dummy` video drivers show nothing: with one of them as `driver`, there
// is no display, unless `asked` (SDL_VIDEODRIVER, a comma-separated list) names it.
bool isStandInVideoDriver(const char* driver, const char* asked);

// Sets the render hints every renderer of the game uses (batching, smooth scaling).
void applyRenderHints();

}  // namespace eng::sdl
