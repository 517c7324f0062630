/*
 * Moves one emitter's particles forward in time. An update first ages, removes and moves the live
 * particles, then creates those the emission rate owes, then advances the clock that ends a timed
 * emission. A birth draws random start and end values and turns them into per-second rates, which
 * the same stepping code applies to newborn and older particles alike. Results for a seed depend
 * on the order of the random draws, so adding or moving a draw changes what follows it.
 */
#include "engine/particles/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr double kMaxStep = 3600;
constexpr float kRadiansPerDegree = 3.14159265358979f / 180;


// clamp01 of each channel; a colour already in range (every frame of a fade between two
// clamped colours) costs four compares.
inline Color4F clampColor(Color4F c) {
  // NaN fails both comparisons, so it goes on to clamp01 instead of passing through the shortcut.
  auto in = [](float v) { return v >= 0.0f && v <= 1.0f; };
  if (in(c.r) && in(c.g) && in(c.b) && in(c.a)) return c;
  return {clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)};
}

Color4F add(Color4F c, Color4F d, float t) { return {c.r + d.r * t, c.g + d.g * t, c.b + d.b * t, c.a + d.a * t}; }

}  // namespace

// total_ is initialised from capacity_, so capacity_ must stay declared before it in the class.
ParticleSimulation::ParticleSimulation(const ParticleConfig& config, uint32_t seed)
    : config_(config),
      random_(seed),
      capacity_(std::clamp(config.maxParticles, 0, ParticleConfig::kMaxParticles)),
      total_(capacity_) {
  particles_.reserve(static_cast<size_t>(capacity_));
}

// The generator gives 0 to 4294967295, which map to exactly -1 and 1.
float ParticleSimulation::random11() {
  return static_cast<float>(random_() * (2.0 / 4294967295.0) - 1.0);
}

void ParticleSimulation::stop() {
  active_ = false;
  particles_.clear();
  emitCounter_ = 0;
}

void ParticleSimulation::stopEmitting() {
  active_ = false;
  emitCounter_ = 0;
}

// Without zeroing elapsed_, a timed emitter whose duration has run out would switch off again in
// its first update. The generator is not reseeded, so a restarted run differs from the one before.
void ParticleSimulation::resetSystem() {
  active_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
  particles_.clear();
}

void ParticleSimulation::update(double dt, Vec2 emitterWorldPosition) {
  if (!(dt > 0) || !std::isfinite(dt)) return;
  dt = std::min(dt, kMaxStep);

  const float step = static_cast<float>(dt);
  // Runs before the births below, because emitOne already moves a newborn by its own age and it
  // would otherwise be moved twice.
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.timeToLive -= step;
    if (p.timeToLive <= 0) {
      p = particles_.back();  // order does not matter; keeps removal O(1)
      particles_.pop_back();
      // i stays put, since the particle just moved into this slot has not been aged yet.
      continue;
    }
    advance(p, step);
    ++i;
  }

  const double rate = config_.emissionRate();
  if (active_ && rate > 0) {
    // Only the part of this step that is still inside the duration emits. Particle k of this
    // step is due when owed + rate * t reaches k, and has aged by the rest of the step.
    double emitTime = dt;
    // With a duration of 2, 1.9 s elapsed and a step of 0.5, only 0.1 s emits.
    if (config_.duration >= 0) emitTime = std::clamp(config_.duration - elapsed_, 0.0, dt);
    const double owed = emitCounter_;
    const double due = std::floor(std::min(owed + emitTime * rate, 1e15));
    // Keeps the fraction for the next step. With 0.4 owed, 10 per second and a step of 0.25, the
    // sum is 2.9: two are due, at 0.06 s and 0.16 s, and 0.9 carries over. Particles left out for
    // lack of slots count as emitted and are not made up later.
    emitCounter_ = owed + emitTime * rate - due;
    // At most as many as there are free slots, the youngest of those due: a long step cannot
    // make the loop (or memory) grow.
    const double freeSlots = static_cast<double>(total_) - static_cast<double>(particles_.size());
    // With 50 due and 3 free slots, k runs from 48 to 50.
    for (double k = std::max(1.0, due - freeSlots + 1); k <= due; k += 1) {
      double bornAt = std::clamp((k - owed) / rate, 0.0, dt);
      emitOne(emitterWorldPosition, static_cast<float>(dt - bornAt));
    }
  }
  elapsed_ += dt;
  // Tested after emitting, so the last partial step still gives its particles. A duration of 0
  // ends in the first update with none.
  if (config_.duration >= 0 && elapsed_ >= config_.duration) active_ = false;
}

void ParticleSimulation::emitOne(Vec2 emitterWorldPosition, float age) {
  const ParticleConfig& c = config_;
  float life = c.life + c.lifeVariance * random11();
  // The lower bound also keeps the divisions by life below away from zero.
  if (!(life >= ParticleConfig::kMinLife) || life <= age) return;  // would never be seen

  Particle p;
  p.timeToLive = life;
  // All births in one step share this position, whatever their age. Relative and Grouped particles
  // keep the default origin, so their positions stay relative to the emitter.
  if (c.positionType == ParticlePositionType::Free) p.origin = emitterWorldPosition;
  p.birthScale = birthScale_;
  p.offset = {c.positionVariance.x * random11(), c.positionVariance.y * random11()};

  Color4F start = clampColor({c.startColor.r + c.startColorVariance.r * random11(),
                              c.startColor.g + c.startColorVariance.g * random11(),
                              c.startColor.b + c.startColorVariance.b * random11(),
                              c.startColor.a + c.startColorVariance.a * random11()});
  Color4F end = clampColor({c.finishColor.r + c.finishColorVariance.r * random11(),
                            c.finishColor.g + c.finishColorVariance.g * random11(),
                            c.finishColor.b + c.finishColorVariance.b * random11(),
                            c.finishColor.a + c.finishColorVariance.a * random11()});
  p.color = start;
  // Both ends are clamped, so the straight fade between them stays in range apart from rounding.
  p.colorPerSecond = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                      (end.a - start.a) / life};

  float startSize = std::max(0.0f, c.startSize + c.startSizeVariance * random11());
  float endSize = startSize;
  // The marker value is compared exactly, and it skips a random draw.
  if (c.finishSize != ParticleConfig::kSizeSameAsStart)
    endSize = std::max(0.0f, c.finishSize + c.finishSizeVariance * random11());
  p.size = startSize;
  // Going from 10 to 40 over a life of 2 s gives 15 per second.
  p.sizePerSecond = (endSize - startSize) / life;

  float startSpin = c.rotationStart + c.rotationStartVariance * random11();
  float endSpin = c.rotationEnd + c.rotationEndVariance * random11();
  p.rotation = startSpin;
  p.rotationPerSecond = (endSpin - startSpin) / life;

  float direction = (c.angle + c.angleVariance * random11()) * kRadiansPerDegree;
  if (c.mode == EmitterMode::Gravity) {
    float speed = c.speed + c.speedVariance * random11();
    p.velocity = Vec2(std::cos(direction), std::sin(direction)) * speed;
    p.radialAcceleration = c.radialAcceleration + c.radialAccelerationVariance * random11();
    p.tangentialAcceleration = c.tangentialAcceleration + c.tangentialAccelerationVariance * random11();
  } else {
    float startRadius = c.maxRadius + c.maxRadiusVariance * random11();
    float endRadius = c.minRadius + c.minRadiusVariance * random11();
    p.angle = direction;
    p.radius = startRadius;
    p.radiusPerSecond = (endRadius - startRadius) / life;
    p.radiansPerSecond = (c.rotatePerSecond + c.rotatePerSecondVariance * random11()) * kRadiansPerDegree;
    // The particle circles its own centre: the emitter plus the position variance.
    p.origin = p.origin + p.offset;
    // Angle 0 puts the particle left of its centre, at (-radius, 0). advance rebuilds offset from
    // angle and radius, so a position variance left in offset would be lost.
    p.offset = Vec2(-std::cos(p.angle), -std::sin(p.angle)) * p.radius;
  }
  p.position = p.origin + p.offset;
  // Stays above zero because life <= age was turned away at the top.
  p.timeToLive -= age;
  advance(p, age);
  particles_.push_back(p);
}

void ParticleSimulation::advance(Particle& p, float dt) const {
  if (config_.mode == EmitterMode::Gravity) {
    // Radial acceleration pushes away from where the particle was born, tangential turns it;
    // without either (no particle file sets them) only gravity acts.
    Vec2 acceleration = config_.gravity;
    if (p.radialAcceleration != 0 || p.tangentialAcceleration != 0) {
      Vec2 radial;
      float distance = p.offset.length();
      // A particle exactly at its origin has no outward direction; the test avoids dividing by
      // zero.
      if (distance > 0) radial = p.offset * (1 / distance);
      // The outward direction turned a quarter counterclockwise: (1, 0) becomes (0, 1).
      Vec2 tangential(-radial.y, radial.x);
      acceleration = radial * p.radialAcceleration + tangential * p.tangentialAcceleration + config_.gravity;
    }
    p.velocity = p.velocity + acceleration * dt;
    // Uses the velocity just updated, so the order matters: from rest, gravity -100 and a step of
    // 0.1 give velocity -10 and a move of -1.
    p.offset = p.offset + p.velocity * dt;
  } else {
    p.angle += p.radiansPerSecond * dt;
    p.radius += p.radiusPerSecond * dt;
    p.offset = Vec2(-std::cos(p.angle), -std::sin(p.angle)) * p.radius;
  }
  p.color = clampColor(add(p.color, p.colorPerSecond, dt));
  p.size = std::max(0.0f, p.size + p.sizePerSecond * dt);
  p.rotation += p.rotationPerSecond * dt;
  p.position = p.origin + p.offset;
}

// NaN keeps the old value. A finished emitter is not restarted by a longer duration; that takes
// resetSystem.
void ParticleSimulation::setDuration(float seconds) {
  if (std::isnan(seconds)) return;
  config_.duration = seconds < 0 ? ParticleConfig::kEndless : std::min(seconds, ParticleConfig::kMaxDuration);
}

// Live particles carry their own colour and fade rate, so this shows only in those born later.
void ParticleSimulation::setStartColor(Color4F c) { config_.startColor = clampColor(c); }

void ParticleSimulation::setEndColor(Color4F c) { config_.finishColor = clampColor(c); }

void ParticleSimulation::setPositionVariance(Vec2 v) {
  auto limit = [](float f) {
    return std::isfinite(f) ? std::clamp(f, -ParticleConfig::kMaxDistance, ParticleConfig::kMaxDistance) : 0.0f;
  };
  config_.positionVariance = {limit(v.x), limit(v.y)};
}

// The emission rate still comes from config_, so this limits only how many live at once. Removal
// reorders the list, so the ones cut from its end are not necessarily the youngest.
void ParticleSimulation::setTotalParticles(int n) {
  total_ = std::clamp(n, 0, capacity_);
  if (particles_.size() > static_cast<size_t>(total_)) particles_.resize(static_cast<size_t>(total_));
}

}  // namespace eng
