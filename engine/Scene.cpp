#include "engine/Scene.h"

#include "engine/Audio.h"
#include "engine/Director.h"

namespace eng {

std::shared_ptr<Scene> Scene::create() { return std::make_shared<Scene>(); }

Scene::Scene() : Node(NodeKind::Scene) {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(Director::instance().designSize());
}

void Scene::onLeaving() {
  Node::onLeaving();
  Audio::instance().stopLoopsOf(this);
}

void Scene::onExit() {
  Node::onExit();
  Audio::instance().stopLoopsOf(this);
}

}  // namespace eng
