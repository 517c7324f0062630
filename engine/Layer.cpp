/*
 * Creates layers in two steps: the constructor sets the geometry, then create() calls init(),
 * which subclasses can override.
 */
#include "engine/Layer.h"

#include "engine/Director.h"

namespace eng {

std::shared_ptr<Layer> Layer::create() {
  auto l = std::make_shared<Layer>();
  l->init();
  return l;
}

Layer::Layer() : Node(NodeKind::Layer) {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(Director::instance().designSize());
}

bool Layer::init() { return true; }

}  // namespace eng
