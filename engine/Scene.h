#pragma once
// The root of what is on screen; the director runs one at a time.
#include <cstdint>
#include <memory>

#include "engine/Node.h"

namespace eng {

class Scene : public Node {
 public:
  static std::shared_ptr<Scene> create();
  Scene();

  // A number no other scene of this process has had (from 1, increasing). It tells one screen
  // from the next even when the new scene was made where the old one was.
  std::uint64_t serial() const { return serial_; }

  // Whether the director has been asked to replace this scene (see Node::onLeaving).
  bool isLeaving() const { return leaving_; }
  // Every looping sound this scene started stops when it starts to leave and when it exits,
  // however it goes: a sound no screen owns any more would play on for ever.
  void onLeaving() override;
  void onExit() override;

 private:
  friend class Director;
  std::uint64_t serial_;
  bool leaving_ = false;
};

using ScenePtr = std::shared_ptr<Scene>;

}  // namespace eng
