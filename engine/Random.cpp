#include "engine/Random.h"

namespace eng {

std::mt19937& randomEngine() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}

void seedRandom(uint32_t seed) { randomEngine().seed(seed); }

int randomInt(int lo, int hi) {
  if (hi < lo) std::swap(lo, hi);
  return std::uniform_int_distribution<int>(lo, hi)(randomEngine());
}

}  // namespace eng
