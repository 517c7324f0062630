#pragma once
// A full-screen node that screens are built on: it spans the design size and is placed by its
// lower-left corner, while its anchor stays the pivot for scale.
#include <memory>

#include "engine/Node.h"

namespace eng {

class Layer : public Node {
 public:
  static std::shared_ptr<Layer> create();
  Layer();
  // The engine's own set-up of a layer; screens run their building steps after it.
  virtual bool init();
};

using LayerPtr = std::shared_ptr<Layer>;

}  // namespace eng
