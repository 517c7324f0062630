// The shopping list: the shelf kinds and the vegetable kinds in a new random order every visit;
// the first three of each list are the wanted items.
#include <chrono>
#include <cstdint>
#include <random>

#include "game/ShopingView.h"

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

// The standard library's shuffle as the device's library walks it: for each place from the
// first to the one before last, a uniform draw in [0, remaining - 1] picks the element that
// many places further on to swap in. Spelled out so the walk is the device's; the draw itself
// is the standard library's uniform distribution, so lists repeat for a seed on one library.
void shuffle(std::vector<int>& ids, std::minstd_rand& generator) {
  if (ids.size() < 2) return;
  for (size_t i = 0; i + 1 < ids.size(); ++i) {
    std::uniform_int_distribution<size_t> draw(0, ids.size() - 1 - i);
    size_t step = draw(generator);
    if (step != 0) std::swap(ids[i], ids[i + step]);
  }
}
}  // namespace

void setShoppingClockSeedForTests(std::optional<unsigned> clockReading) { clockReadingOverride() = clockReading; }

void ShopingView::drawShoppingList() {
  const std::uint32_t seed = shoppingListSeed();
  std::minstd_rand shelves(seed);
  shuffle(shelfItemIds_, shelves);
  std::minstd_rand vegetables(seed);
  shuffle(vegItemIds_, vegetables);
}
