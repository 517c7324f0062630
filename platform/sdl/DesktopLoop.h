#pragma once
// The desktop frame loop: SDL events to the engine (input, window size, going to the
// background and back), one engine frame per display frame at the game's frame interval
// (60 per second) with long pauses clamped, then the frame and the ad overlay drawn and shown.
// It ends when the window is closed (or the process is asked to end) or the game ends itself.
// A browser calls frame() once per display frame itself; run() is the desktop's own loop.
#include <functional>

#include "platform/ads/DesktopAdService.h"
#include "platform/sdl/DesktopWindow.h"
#include "platform/sdl/FrameClock.h"
#include "platform/sdl/InputMapper.h"
#include "platform/sdl/SceneRenderer.h"

namespace eng::sdl {

struct DesktopHooks {
  // Minimising or hiding the window, and bringing it back.
  std::function<void()> enterBackground;
  std::function<void()> enterForeground;
  // What the desktop ad service shows now (none when empty).
  std::function<AdScreenState()> ads;
};

class DesktopLoop {
 public:
  DesktopLoop(DesktopWindow& window, DesktopHooks hooks);
  ~DesktopLoop();
  DesktopLoop(const DesktopLoop&) = delete;
  DesktopLoop& operator=(const DesktopLoop&) = delete;

  void run();
  // One pass: the waiting events, then (unless the game is away) one engine frame drawn and
  // shown. False once the window was closed or the game ended.
  bool frame();
  // Draws the current frame without showing it (for a screenshot read back from the window).
  void drawFrame();
  SceneRenderer& sceneRenderer() { return renderer_; }
  bool inBackground() const { return background_; }

 private:
  void handle(const SDL_Event& e);
  void windowEvent(const SDL_WindowEvent& e);
  void goBackground();
  void goForeground();
  void resized();

  DesktopWindow& window_;
  DesktopHooks hooks_;
  SceneRenderer renderer_;
  InputMapper input_;
  FrameClock clock_;
  AdScreenState ads_;
  Uint64 last_ = 0;  // when the previous engine frame started (performance counter)
  bool firstFrame_ = true;
  bool quit_ = false;
  bool background_ = false;
};

}  // namespace eng::sdl
