// The shopping list: the shelf kinds and the vegetable kinds in a new random order every visit;
// the first three of each list are the wanted items.
#include <chrono>
#include <cstdint>
#include <random>

#include "engine/Random.h"
#include "game/shop/ShopingView.h"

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

void ShopingView::drawShoppingList() {
  const std::uint32_t seed = shoppingListSeed();
  std::minstd_rand shelves(seed);
  eng::shuffleInPlace(shelfItemIds_, shelves);
  std::minstd_rand vegetables(seed);
  eng::shuffleInPlace(vegItemIds_, vegetables);
}
