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

 private:
  std::uint64_t serial_;
};

using ScenePtr = std::shared_ptr<Scene>;

}  // namespace eng
