#include "engine/ParticleSystem.h"

#include <cmath>

#include "engine/Assets.h"
#include "engine/Random.h"

namespace eng {
namespace {
// Below this world scale a free emitter keeps its last simulation scale (it draws nothing).
constexpr float kMinScale = 1e-4f;
}  // namespace

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& file) {
  return create(Assets::instance().particleConfig(file));
}

std::shared_ptr<ParticleSystem> ParticleSystem::create(const ParticleConfig& config) {
  return std::make_shared<ParticleSystem>(config, static_cast<uint32_t>(randomEngine()()));
}

ParticleSystem::ParticleSystem(const ParticleConfig& config, uint32_t seed)
    : Node(NodeKind::ParticleSystem), simulation_(config, seed) {
  setAnchorPoint({0.5f, 0.5f});
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  scheduleUpdate();  // again on every entry: removing a node cancels its timers
}

namespace {
float uniformScale(const Affine& w) {
  float s = std::sqrt(std::fabs(w.a * w.d - w.b * w.c));
  return std::isfinite(s) ? s : 0;
}
}  // namespace

float ParticleSystem::worldScale() const { return uniformScale(nodeToWorldTransform()); }

void ParticleSystem::update(float dt) {
  // A stopped emitter with nothing in the air (most of them, most of the time) does no work:
  // not even its world transform, which walks its parents.
  if (simulation_.isIdle()) return;
  const Affine world = nodeToWorldTransform();  // once a frame: where it is and how big
  Vec2 origin = world.apply({0, 0});
  if (particlesInWorldSpace()) {
    float s = uniformScale(world);
    if (s > kMinScale) simScale_ = s;
    origin = origin * (1 / simScale_);
    simulation_.setBirthScale(simScale_);
  }
  simulation_.update(dt, origin);
}

Vec2 ParticleSystem::particleWorldPosition(const Particle& p) const {
  // A particle stays where it was born even when the emitter's scale changes later.
  if (particlesInWorldSpace()) return p.position * p.birthScale;
  return nodeToWorldTransform().apply(p.position);
}

float ParticleSystem::particleWorldSize(const Particle& p) const { return p.size * worldScale(); }

}  // namespace eng
