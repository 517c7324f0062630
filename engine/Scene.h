#pragma once
// The root of what is on screen; the director runs one at a time.
#include <memory>

#include "engine/Node.h"

namespace eng {

class Scene : public Node {
 public:
  static std::shared_ptr<Scene> create();
  Scene();
};

using ScenePtr = std::shared_ptr<Scene>;

}  // namespace eng
