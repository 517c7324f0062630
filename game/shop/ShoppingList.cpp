#include "game/shop/ShoppingList.h"

#include <chrono>
#include <cstdint>
#include <random>

#include "engine/Random.h"

namespace {
std::optional<unsigned>& clockReadingOverride() {
  static std::optional<unsigned> reading;
  return reading;
}

// Microseconds since the epoch, truncated to 32 bits (or the value a test or --seed set),
// modulo 2^31 - 1, with 0 replaced by 1: the generator's seed.
std::uint32_t shoppingListSeed() {
  std::uint32_t reading = 0;
  if (clockReadingOverride()) {
    reading = *clockReadingOverride();
  } else {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    reading = static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(since).count());
  }
  std::uint32_t seed = reading % std::minstd_rand::modulus;
  return seed == 0 ? 1 : seed;
}

}  // namespace

void setShoppingClockSeedForTests(std::optional<unsigned> clockReading) { clockReadingOverride() = clockReading; }

void shop::drawShoppingList(std::vector<int>& shelves, std::vector<int>& vegetables) {
  const std::uint32_t seed = shoppingListSeed();
  std::minstd_rand shelfDraw(seed);
  eng::shuffleInPlace(shelves, shelfDraw);
  std::minstd_rand vegetableDraw(seed);
  eng::shuffleInPlace(vegetables, vegetableDraw);
}
