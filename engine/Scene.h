#pragma once
// The root of what is on screen; the director runs one at a time.
#include <memory>

#include "engine/Node.h"

namespace eng {

class Scene : public Node {
 public:
  static std::shared_ptr<Scene> create();
  Scene();

  // Whether the director has been asked to replace this scene (see Node::onLeaving).
  bool isLeaving() const { return leaving_; }
  // Every looping sound this scene started stops when it starts to leave and when it exits,
  // however it goes: a sound no screen owns any more would play on for ever.
  void onLeaving() override;
  void onExit() override;

 private:
  friend class Director;
  bool leaving_ = false;
};

using ScenePtr = std::shared_ptr<Scene>;

}  // namespace eng
