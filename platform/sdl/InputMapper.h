#pragma once
// SDL input to the engine's: the left mouse button and touch fingers as the single touch (the
// first finger down owns it until it lifts), Escape, Backspace and the Android back key as the
// back key. Positions go to the engine in window pixels (y down), as the engine expects.
#include <SDL2/SDL.h>

#include "engine/Input.h"

namespace eng::sdl {

class InputMapper {
 public:
  // The window's size in the units SDL reports mouse positions in; fingers come as fractions.
  void setWindowSize(int width, int height);
  // Sends a touch or key event to the engine's dispatcher. `newTouchesBlocked` (an ad covers the
  // game) drops touches that would begin now. Returns true when the event was input.
  bool handle(const SDL_Event& e, bool newTouchesBlocked = false);
  // Ends a touch in progress as cancelled (the window lost the pointer, the game went away).
  void cancelTouch();
  bool touching() const { return source_ != Source::None; }

  static KeyCode keyFor(SDL_Keycode key);

 private:
  enum class Source { None, Mouse, Finger };
  void touch(TouchPhase phase, float x, float y);

  Source source_ = Source::None;
  SDL_FingerID finger_ = 0;
  float lastX_ = 0, lastY_ = 0;
  int width_ = 1, height_ = 1;
};

}  // namespace eng::sdl
