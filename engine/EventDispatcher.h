#pragma once
// Queues touches and keys as the platform delivers them and hands them to listeners at the
// start of the next frame: top-most node first, claim and swallow, one touch at a time.
#include <memory>
#include <optional>
#include <vector>

#include "engine/Input.h"

namespace eng {

class Node;

class EventDispatcher {
 public:
  // The global switch: while off, no touch or key reaches any handler (queued ones are dropped).
  void setEnabled(bool on) { enabled_ = on; }
  bool isEnabled() const { return enabled_; }

  // From the platform: a view point in window pixels (y down).
  void queueTouch(TouchPhase phase, Vec2 view, int id = 0);
  // From a script, the autoplay or a test: a point in design units (y up). It reaches the game
  // at exactly that point, whatever the window's size; taken through window pixels and back
  // it could land a rounding step beside an object's edge and miss it.
  void queueTouchAt(TouchPhase phase, Vec2 design, int id = 0);
  void queueKey(KeyCode key, bool pressed);

  // Sends the queued events to the listeners under `root`; drops them when `blocked`.
  void dispatchQueued(Node* root, bool blocked);
  // Forgets queued events and the claimed touch (a scene change, a test reset).
  void clear();

 private:
  struct Queued {
    bool isKey;
    TouchPhase phase;
    Vec2 view;
    std::optional<Vec2> design;  // given by the sender; else found from `view`
    int id;
    KeyCode key;
    bool pressed;
  };
  static Vec2 designPoint(const Queued& e);
  void dispatchTouch(Node* root, const Queued& e);
  void dispatchKey(Node* root, const Queued& e);

  bool enabled_ = true;
  std::vector<Queued> queue_;
  std::optional<Touch> touch_;
  std::vector<std::weak_ptr<TouchListener>> claimed_;
  // Claimers whose touch ended while input was off: they hear a cancel once input is back on,
  // so a pressed button or a dragged item is never left waiting for a release.
  std::vector<std::weak_ptr<TouchListener>> owedCancel_;
  Touch owedTouch_;
};

// Every touch listener under `root` whose node is running, in draw order front to back.
std::vector<std::pair<Node*, std::shared_ptr<TouchListener>>> touchListenersFrontToBack(Node* root);

}  // namespace eng
