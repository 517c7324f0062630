#include "engine/Scene.h"

#include <atomic>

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

}  // namespace eng
