#pragma once
// The shopping list: the shelf kinds and the vegetable kinds in a new random order every visit;
// the first three of each list are the wanted items.
#include <optional>
#include <vector>

// Every visit draws its list with the minimal-standard generator seeded from the wall clock
// (microseconds since the epoch, truncated to 32 bits). A set value replaces that clock reading,
// so tests and the runner's --seed get a repeatable list; nullopt goes back to the clock.
void setShoppingClockSeedForTests(std::optional<unsigned> clockReading);

namespace shop {
// Shuffles both lists from one seed, the shelves with a generator of their own, then the
// vegetables with another from the same seed.
void drawShoppingList(std::vector<int>& shelves, std::vector<int>& vegetables);
}  // namespace shop
