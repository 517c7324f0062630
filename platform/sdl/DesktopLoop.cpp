#include "platform/sdl/DesktopLoop.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "platform/sdl/AdOverlay.h"

namespace eng::sdl {

DesktopLoop::DesktopLoop(DesktopWindow& window, DesktopHooks hooks)
    : window_(window), hooks_(std::move(hooks)), renderer_(window.renderer()) {
  resized();
}

DesktopLoop::~DesktopLoop() = default;

void DesktopLoop::resized() {
  Size s = window_.size();
  input_.setWindowSize(static_cast<int>(s.width), static_cast<int>(s.height));
  // Exact fit: the design space is stretched to the new size on each axis.
  Director::instance().setFrameSize(s);
}

void DesktopLoop::goBackground() {
  if (background_) return;
  background_ = true;
  input_.cancelTouch();
  if (hooks_.enterBackground) hooks_.enterBackground();
}

void DesktopLoop::goForeground() {
  if (!background_) return;
  background_ = false;
  if (hooks_.enterForeground) hooks_.enterForeground();
}

void DesktopLoop::windowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: resized(); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: goBackground(); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED: goForeground(); break;
    case SDL_WINDOWEVENT_LEAVE:
      break;  // the mouse is captured while its button is down, so its release still arrives
    default: break;
  }
}

void DesktopLoop::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: quit_ = true; return;
    case SDL_WINDOWEVENT: return windowEvent(e.window);
    case SDL_APP_WILLENTERBACKGROUND: return goBackground();
    case SDL_APP_DIDENTERFOREGROUND: return goForeground();
    default: input_.handle(e, adCoversGame(ads_)); return;
  }
}

void DesktopLoop::drawFrame() {
  renderer_.drawDirector();
  if (hooks_.ads) {
    ads_ = hooks_.ads();
    Size win = window_.size();
    float k = win.width > 0 ? static_cast<float>(renderer_.outputWidth()) / win.width : 1;
    drawAdOverlay(renderer_, ads_, k);
  }
}

bool DesktopLoop::frame() {
  auto& director = Director::instance();
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
  if (quit_ || director.hasEnded()) return false;
  const Uint64 start = SDL_GetPerformanceCounter();
  if (last_ == 0 || background_) {
    // Nothing runs while the game is away, and coming back is not a long step.
    last_ = start;
    if (background_) return true;
  }
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  clock_.setInterval(director.animationInterval());
  director.mainLoop(clock_.step(static_cast<double>(start - last_) / ticks));
  last_ = start;
  drawFrame();
  SDL_RenderPresent(window_.renderer());
  if (firstFrame_) Log::debug("startup", "first frame shown");  // bench/first_frame_bench waits for it
  firstFrame_ = false;
  return true;
}

void DesktopLoop::run() {
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  while (frame()) {
    if (background_) {
      // Wake for the event that brings the game back.
      SDL_Event e;
      if (SDL_WaitEventTimeout(&e, 250)) handle(e);
      continue;
    }
    // Wait out the rest of the frame (a display with vsync has mostly done so already).
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last_) / ticks;
    const double left = clock_.interval() - spent;
    if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
  }
  input_.cancelTouch();
}

}  // namespace eng::sdl
