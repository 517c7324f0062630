/*
 * One generator shared by the whole program, randomly seeded on first use; seedRandom restarts it
 * for a repeatable sequence.
 */
#include "engine/Random.h"

namespace eng {

std::mt19937& randomEngine() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}

void seedRandom(uint32_t seed) { randomEngine().seed(seed); }

int randomInt(int lo, int hi) {
  if (hi < lo) std::swap(lo, hi);
  // Both ends count, so 3..5 gives 3; the full int range gives 2^32, hence 64 bits.
  const uint64_t count = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
  return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(drawBelow(randomEngine(), count)));
}

}  // namespace eng
