#pragma once
// Touches, keys and the listeners that receive them.
#include <functional>

#include "engine/Geometry.h"

namespace eng {

// One finger (or the left mouse button). Locations are in design units (y up); the view
// location is in window pixels (y down), as the platform delivers it.
class Touch {
 public:
  Touch() = default;
  Touch(int id, Vec2 view, Vec2 design) : id_(id), view_(view), start_(design), previous_(design), location_(design) {}
  int id() const { return id_; }
  Vec2 location() const { return location_; }
  Vec2 previousLocation() const { return previous_; }
  Vec2 startLocation() const { return start_; }
  Vec2 locationInView() const { return view_; }
  void moveTo(Vec2 view, Vec2 design) {
    previous_ = location_;
    view_ = view;
    location_ = design;
  }

 private:
  int id_ = 0;
  Vec2 view_, start_, previous_, location_;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// A single-touch listener: the one whose onBegan returns true claims the touch and gets its
// moves and its end. A swallowing listener that claims a touch keeps it from the ones below.
struct TouchListener {
  std::function<bool(const Touch&)> onBegan;
  std::function<void(const Touch&)> onMoved;
  std::function<void(const Touch&)> onEnded;
  std::function<void(const Touch&)> onCancelled;
  bool swallow = false;
  bool enabled = true;
};

// Escape and Backspace on a desktop and the system back key on Android are all `Back`.
enum class KeyCode { Back, Other };

struct KeyListener {
  std::function<void(KeyCode)> onKeyPressed;
  std::function<void(KeyCode)> onKeyReleased;
  bool enabled = true;
};

}  // namespace eng
