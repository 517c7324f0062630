#pragma once
// A particle emitter node, loaded from a particle description file in Resources/.
//
// A new emitter is emitting; screens usually stop it at once and restart it later for one
// burst (a file with a duration) or a stream (duration -1). It simulates in update(dt), which
// runs only while it is in the running scene, like every timer. A missing or malformed file
// gives an emitter that emits nothing (the loader logs one line naming the file).
//
// Drawing: with a free position type the particles stay where they were born when the emitter
// moves; particleWorldPosition / particleWorldSize give where and how big each one is drawn in
// design (world) space, whatever the position type. The node's colour and opacity tint them.
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleSimulation.h"

namespace eng {

class ParticleSystem : public Node {
 public:
  // Seeded from eng::randomEngine() at creation.
  static std::shared_ptr<ParticleSystem> create(const std::string& file);
  static std::shared_ptr<ParticleSystem> create(const ParticleConfig& config);
  explicit ParticleSystem(const ParticleConfig& config, uint32_t seed);

  // Stops emitting at once; particles in the air finish their lives.
  void stopSystem() { simulation_.stopEmitting(); }
  // Restart: clears the particles and emits for the duration again (one burst, or endless).
  void resetSystem() { simulation_.resetSystem(); }
  // Still emitting.
  bool isActive() const { return simulation_.isActive(); }
  size_t liveParticleCount() const { return simulation_.liveCount(); }

  void setDuration(float seconds) { simulation_.setDuration(seconds); }  // negative: endless
  float duration() const { return simulation_.duration(); }
  void setStartColor(Color4F c) { simulation_.setStartColor(c); }
  void setEndColor(Color4F c) { simulation_.setEndColor(c); }
  Color4F startColor() const { return simulation_.config().startColor; }
  Color4F endColor() const { return simulation_.config().finishColor; }
  void setPositionVariance(Vec2 v) { simulation_.setPositionVariance(v); }
  void setTotalParticles(int n) { simulation_.setTotalParticles(n); }
  int totalParticles() const { return simulation_.totalParticles(); }

  const ParticleConfig& config() const { return simulation_.config(); }
  const std::string& file() const { return simulation_.config().name; }
  const std::string& texture() const { return simulation_.config().textureFileName; }
  ParticlePositionType positionType() const { return simulation_.config().positionType; }

  // --- For the renderer.
  const std::vector<Particle>& particles() const { return simulation_.particles(); }
  // True for free emitters: positions are in world space (divided by the emitter's world
  // scale, so a scaled emitter spreads its particles further); otherwise in the node's space.
  bool particlesInWorldSpace() const { return positionType() == ParticlePositionType::Free; }
  Vec2 particleWorldPosition(const Particle& p) const;
  float particleWorldSize(const Particle& p) const;

  void update(float dt) override;
  void onEnter() override;

 private:
  // The emitter's uniform world scale (the square root of the transform's area factor).
  float worldScale() const;

  ParticleSimulation simulation_;
  float simScale_ = 1;  // the world scale free particles were last simulated at
};

using ParticleSystemPtr = std::shared_ptr<ParticleSystem>;

}  // namespace eng
