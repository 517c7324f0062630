// libFuzzer target: any bytes as a particle description file, then a short run of the emitter
// it describes. The parser must never crash, hang or allocate without bound, and what it
// returns must keep the simulation finite and inside its particle limit.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleSimulation.h"

namespace {

void require(bool ok) {
  if (!ok) std::abort();
}

bool finite(const eng::Particle& p) {
  return std::isfinite(p.position.x) && std::isfinite(p.position.y) && std::isfinite(p.size) &&
         std::isfinite(p.rotation) && std::isfinite(p.color.r) && std::isfinite(p.color.g) &&
         std::isfinite(p.color.b) && std::isfinite(p.color.a);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view xml(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> problems;
  eng::ParticleConfig config = eng::parseParticleConfig(xml, "fuzz.plist", &problems);
  require(config.maxParticles >= 0 && config.maxParticles <= eng::ParticleConfig::kMaxParticles);
  require(problems.empty() || eng::Log::errors().size() == 1);

  eng::ParticleSimulation sim(config, static_cast<uint32_t>(size));
  const auto limit = static_cast<size_t>(config.maxParticles);
  for (int i = 0; i < 60; ++i) {
    // Mostly frames, now and then a long hitch; the emitter wanders so Free particles matter.
    sim.update(i % 20 == 19 ? 2.5 : 1.0 / 60, {static_cast<float>(i * 3), static_cast<float>(-i)});
    require(sim.liveCount() <= limit);
    for (const auto& p : sim.particles()) require(finite(p));
  }
  sim.stop();
  require(sim.liveCount() == 0);
  sim.resetSystem();
  sim.setTotalParticles(config.maxParticles / 2);
  for (int i = 0; i < 10; ++i) sim.update(1.0 / 30);
  require(sim.liveCount() <= limit / 2);

  eng::Log::clear();  // the log keeps every line; a long fuzzing run must not grow it
  return 0;
}
