#pragma once
// The moving part of a particle emitter: emits, moves, ages and removes particles for one
// ParticleConfig. No drawing and no scene graph; an emitter node owns one of these and draws
// particles(). Deterministic for a given seed; memory is reserved once, at the file's
// maxParticles, and never grows.
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/Geometry.h"
#include "engine/particles/ParticleConfig.h"

namespace eng {

struct Particle {
  // What is drawn. position is in the world for Free emitters (where the particle was born
  // plus how far it has moved), relative to the emitter's origin for Relative and Grouped ones.
  Vec2 position;
  float size = 0;      // design units, the picture's side
  Color4F color;
  float rotation = 0;  // degrees
  float timeToLive = 0;
  float birthScale = 1;  // the emitter's world scale when the particle was born (Free only)

  // Motion state, only for the simulation.
  Vec2 origin;  // emitter position at birth (Free only), plus the position variance in radius mode
  Vec2 offset;  // from origin
  Vec2 velocity;
  float radialAcceleration = 0, tangentialAcceleration = 0;
  float angle = 0, radiansPerSecond = 0, radius = 0, radiusPerSecond = 0;
  Color4F colorPerSecond{0, 0, 0, 0};
  float sizePerSecond = 0, rotationPerSecond = 0;
};

class ParticleSimulation {
 public:
  // A new simulation is emitting, like a freshly created emitter; call stop() to keep it quiet.
  ParticleSimulation(const ParticleConfig& config, uint32_t seed);

  // The emitter's world scale given to the particles born from now on.
  void setBirthScale(float scale) { birthScale_ = scale; }

  // Advances by dt seconds (negative or non-finite steps are ignored; one step counts at most
  // an hour). emitterWorldPosition is where the emitter is now; Free particles are born there.
  void update(double dt, Vec2 emitterWorldPosition = {});

  // Stops emitting at once and removes every live particle.
  void stop();
  // Stops emitting; live particles finish their lives.
  void stopEmitting();
  // Restart: removes live particles and emits for the duration again (endless when it is -1).
  void resetSystem();

  bool isActive() const { return active_ && total_ > 0 && config_.emissionRate() > 0; }  // still emitting
  size_t liveCount() const { return particles_.size(); }
  // Stopped with no particle left: an update would change nothing that matters until a reset
  // (which starts the clock again).
  bool isIdle() const { return !active_ && particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }
  const ParticleConfig& config() const { return config_; }

  // What the game changes after loading. Values are clamped like the file's.
  void setDuration(float seconds);  // negative: endless
  float duration() const { return config_.duration; }
  void setStartColor(Color4F c);
  void setEndColor(Color4F c);
  void setPositionVariance(Vec2 v);
  // At most the file's maxParticles (the reserved memory); extra live particles are removed.
  void setTotalParticles(int n);
  int totalParticles() const { return total_; }

 private:
  // A particle born `age` seconds before the end of the current step.
  void emitOne(Vec2 emitterWorldPosition, float age);
  void advance(Particle& p, float dt) const;
  float random11();  // uniform in [-1, 1]

  ParticleConfig config_;
  std::mt19937 random_;
  std::vector<Particle> particles_;
  int capacity_;
  int total_;
  bool active_ = true;
  double elapsed_ = 0;
  double emitCounter_ = 0;  // the fraction of a particle owed to the emission rate
  float birthScale_ = 1;
};

}  // namespace eng
