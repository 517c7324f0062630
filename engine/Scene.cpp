#include "engine/Scene.h"

#include "engine/Director.h"

namespace eng {

std::shared_ptr<Scene> Scene::create() { return std::make_shared<Scene>(); }

Scene::Scene() : Node(NodeKind::Scene) {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(Director::instance().designSize());
}

}  // namespace eng
