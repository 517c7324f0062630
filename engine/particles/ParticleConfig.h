#pragma once
// A particle description file in the common particle-designer property-list format, parsed
// into plain numbers. Every value is finite and inside the limits below (docs/particles.md), so
// the simulation never has to guard against what a file says.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace eng {

enum class EmitterMode { Gravity = 0, Radius = 1 };

// Where live particles are kept: Free ones stay where they were born when the emitter moves;
// Relative and Grouped ones move with the emitter.
enum class ParticlePositionType { Free = 0, Relative = 1, Grouped = 2 };

struct ParticleConfig {
  // Hard limits applied by the parser and the simulation's setters.
  static constexpr int kMaxParticles = 2000;
  static constexpr float kMaxDuration = 3600;     // s; -1 means endless
  static constexpr float kMaxLife = 60;           // s, also the life variance limit
  static constexpr float kMinLife = 0.001f;       // s; shorter particles are never emitted
  static constexpr float kMaxSize = 1024;         // design units
  static constexpr float kMaxDistance = 10000;    // speeds, position variance, radii
  static constexpr float kMaxAcceleration = 100000;
  static constexpr float kMaxDegrees = 3600;      // angles, spins, degrees per second
  static constexpr float kSizeSameAsStart = -1;   // finishParticleSize: keep the start size
  static constexpr float kEndless = -1;

  std::string name;  // the file name used in error messages

  int maxParticles = 100;
  float duration = kEndless;
  EmitterMode mode = EmitterMode::Gravity;
  ParticlePositionType positionType = ParticlePositionType::Free;

  float angle = 90, angleVariance = 0;  // degrees, 0 = right, 90 = up
  float life = 1, lifeVariance = 0;
  float startSize = 10, startSizeVariance = 0;
  float finishSize = kSizeSameAsStart, finishSizeVariance = 0;
  Color4F startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
  Color4F finishColor{1, 1, 1, 0}, finishColorVariance{0, 0, 0, 0};
  Vec2 positionVariance;
  float rotationStart = 0, rotationStartVariance = 0;  // degrees
  float rotationEnd = 0, rotationEndVariance = 0;

  // Gravity mode.
  float speed = 0, speedVariance = 0;
  Vec2 gravity;  // y up
  float radialAcceleration = 0, radialAccelerationVariance = 0;
  float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;

  // Radius mode: each particle circles the emitter, its radius going from maxRadius to minRadius.
  float maxRadius = 0, maxRadiusVariance = 0;
  float minRadius = 0, minRadiusVariance = 0;
  float rotatePerSecond = 0, rotatePerSecondVariance = 0;

  // OpenGL blend factors as the designer wrote them (770/771 = source alpha / one minus it).
  int blendSource = 770, blendDestination = 771;
  std::string textureFileName = "particle_dot.png";  // a bare file name, never a path

  // Particles per second: maxParticles over the life, as this format defines it.
  double emissionRate() const;
  bool emitsNothing() const { return emissionRate() <= 0; }
};

// Parses the text of a description file. Never throws: unreadable input gives an emitter that
// emits nothing, missing keys take the defaults above, absurd numbers are clamped. When anything
// was wrong, exactly one eng::Log::error line names the file and lists every problem; the same
// problems are appended to *problems when it is given.
ParticleConfig parseParticleConfig(std::string_view xml, const std::string& nameForErrors,
                                   std::vector<std::string>* problems = nullptr);

// Reads and parses a file (at most 16 MiB); a missing or unreadable file is one logged problem.
ParticleConfig loadParticleConfig(const std::filesystem::path& path,
                                  std::vector<std::string>* problems = nullptr);

}  // namespace eng
