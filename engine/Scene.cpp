/*
 * Sizes each new scene to the director's design area and numbers it from a shared atomic counter;
 * both ways out run Node's own step before silencing the scene's loops.
 */
#include "engine/Scene.h"

#include <atomic>

#include "engine/Audio.h"
#include "engine/Director.h"

namespace eng {
namespace {
std::atomic<std::uint64_t> nextSerial{1};
}  // namespace

std::shared_ptr<Scene> Scene::create() { return std::make_shared<Scene>(); }

Scene::Scene() : Node(NodeKind::Scene), serial_(nextSerial++) {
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
