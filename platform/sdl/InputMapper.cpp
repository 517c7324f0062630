/*
 * Turns SDL events into touches and keys queued on the Director's dispatcher. source_ holds the
 * state: None until a press is accepted, then Mouse or Finger until the matching release or
 * cancelTouch(). Meanwhile other presses are swallowed, so the engine gets a single touch, always
 * with id 0, that begins once and ends once.
 */
#include "platform/sdl/InputMapper.h"

#include "engine/Director.h"

namespace eng::sdl {

void InputMapper::setWindowSize(int width, int height) {
  // A size with an empty side is ignored, so fingers keep scaling by the last usable one.
  if (width > 0 && height > 0) width_ = width, height_ = height;
}

KeyCode InputMapper::keyFor(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK: return KeyCode::Back;
    default: return KeyCode::Other;
  }
}

void InputMapper::touch(TouchPhase phase, float x, float y) {
  // Remembered for cancelTouch(), which has no event to take a position from.
  lastX_ = x, lastY_ = y;
  Director::instance().dispatcher().queueTouch(phase, {x, y}, 0);
}

void InputMapper::cancelTouch() {
  if (source_ == Source::None) return;
  source_ = Source::None;
  touch(TouchPhase::Cancelled, lastX_, lastY_);
}

bool InputMapper::handle(const SDL_Event& e, bool newTouchesBlocked) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Mouse events that SDL makes from a finger are refused, or that finger would count twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      // A blocked press leaves source_ at None, so its moves and release are dropped too; a touch
      // already under way goes on.
      if (source_ != Source::None || newTouchesBlocked) return true;
      source_ = Source::Mouse;
      touch(TouchPhase::Began, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || source_ != Source::Mouse) return false;
      touch(TouchPhase::Moved, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || source_ != Source::Mouse) return false;
      source_ = Source::None;
      touch(TouchPhase::Ended, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      return true;
    case SDL_FINGERDOWN:
      if (source_ != Source::None || newTouchesBlocked) return true;
      source_ = Source::Finger;
      finger_ = e.tfinger.fingerId;
      // A finger at (0.25, 0.5) in an 800 x 600 window begins at (200, 300).
      touch(TouchPhase::Began, e.tfinger.x * static_cast<float>(width_), e.tfinger.y * static_cast<float>(height_));
      return true;
    case SDL_FINGERMOTION:
      if (source_ != Source::Finger || e.tfinger.fingerId != finger_) return true;
      touch(TouchPhase::Moved, e.tfinger.x * static_cast<float>(width_), e.tfinger.y * static_cast<float>(height_));
      return true;
    case SDL_FINGERUP:
      if (source_ != Source::Finger || e.tfinger.fingerId != finger_) return true;
      source_ = Source::None;
      touch(TouchPhase::Ended, e.tfinger.x * static_cast<float>(width_), e.tfinger.y * static_cast<float>(height_));
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key is queued as one press, without its repeats.
      if (e.key.repeat) return true;
      Director::instance().dispatcher().queueKey(keyFor(e.key.keysym.sym), e.type == SDL_KEYDOWN);
      return true;
    }
    default: return false;
  }
}

}  // namespace eng::sdl
