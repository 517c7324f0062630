/*
 * Starts SDL's video, opens the window and makes its renderer, in that order; the destructor
 * undoes it in reverse. create() is the way in, as the constructor is private: it rules out a
 * missing display first, then sets hints and GL attributes before the window they apply to exists.
 * The object owns both handles and its start of the video and event subsystems.
 */
#include "platform/sdl/DesktopWindow.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {

void applyRenderHints() {
  // Default priority: the environment (SDL_RENDER_BATCHING=0, ...) still wins.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_BATCHING, "1", SDL_HINT_DEFAULT);
  // SDL reads this hint when a texture is created, so it has to be set before the first one.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_SCALE_QUALITY, "linear", SDL_HINT_DEFAULT);
}

// Only shrinks, since the factor is capped at 1. A wanted 1000 x 2000 on a usable 1920 x 1080 gets
// k = 1040 * 0.95 / 2000 = 0.494, about 494 x 988.
Size DesktopWindow::fitToDisplay(Size wanted) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return wanted;
  // Leave room for the window's frame.
  float k = std::min({1.0f, usable.w * 0.95f / wanted.width, (usable.h - 40) * 0.95f / wanted.height});
  // A usable height of 40 or less leaves no room after the frame, and a factor of zero or below
  // would give no window.
  if (k <= 0) return wanted;
  return {std::floor(wanted.width * k), std::floor(wanted.height * k)};
}

std::unique_ptr<DesktopWindow> DesktopWindow::create(const std::string& title, Size size, const SurfaceAttributes& surface,
                                                     std::string& error, bool withRenderer) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return nullptr;
  }
  // Without a display SDL falls back to drivers that draw into memory: a window there would
  // run unseen until killed.
  const char* driver = SDL_GetCurrentVideoDriver();
  // True only for a non-null driver, which the message below relies on when it appends the name.
  if (isStandInVideoDriver(driver, SDL_getenv("SDL_VIDEODRIVER"))) {
    error = std::string("no display: SDL found none and fell back to its '") + driver +
            "' video driver, which shows nothing (set SDL_VIDEODRIVER=" + driver + " to want it)";
    // No object exists yet whose destructor would balance the start above.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  applyRenderHints();
  // Fingers are handled as fingers; the mouse stays the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");

  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, surface.multisampling > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, surface.multisampling);

  // From here an early return destroys w, and its destructor releases whatever was made so far and
  // stops the subsystems.
  std::unique_ptr<DesktopWindow> w(new DesktopWindow());
  const int width = std::max(1, static_cast<int>(size.width)), height = std::max(1, static_cast<int>(size.height));
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!w->window_) {
    // A display without the asked-for visual (no stencil, say) still gets a window.
    SDL_GL_ResetAttributes();
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  }
  if (!w->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  if (withRenderer && !w->makeRenderer(error)) return nullptr;
  return w;
}

bool DesktopWindow::makeRenderer(std::string& error) {
  if (renderer_) return true;
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  // The second try accepts a renderer without vsync; DesktopLoop::run() waits out the frame by
  // itself in that case.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  return true;
}

// For driver "dummy", asked "x11,dummy" matches on its second piece and gives false; a null asked,
// or "x11" alone, gives true.
bool isStandInVideoDriver(const char* driver, const char* asked) {
  if (!driver) return false;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy") return false;
  // SDL_VIDEODRIVER may name several drivers, separated by commas.
  const std::string list = asked ? asked : "";
  size_t start = 0;
  // An empty list still makes one pass, whose empty piece matches neither name; the last piece
  // sets start past the size and ends the loop.
  while (start <= list.size()) {
    size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    if (SDL_strcasecmp(list.substr(start, comma - start).c_str(), driver) == 0) return false;
    start = comma + 1;
  }
  return true;
}

DesktopWindow::~DesktopWindow() {
  // The renderer goes first because it draws into the window.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Size DesktopWindow::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

// A window still waiting for makeRenderer() also reads "unknown", because SDL refuses a null
// renderer.
std::string DesktopWindow::rendererName() const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) != 0) return "unknown";
  return info.name;
}

}  // namespace eng::sdl
