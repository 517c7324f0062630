#pragma once
// The process-wide random engine: a 32-bit Mersenne twister seeded once from the system's
// random device. Tests and the script runner's --seed make it repeatable.
#include <cstdint>
#include <random>
#include <utility>

namespace eng {

// A whole number from 0 to count - 1 drawn from `g`, the same on every standard library (the
// standard's distributions are not: libstdc++ and libc++ turn the same engine output into
// different numbers). The method: take v = g() - g.min(); a v at or above the largest whole
// multiple of `count` within the engine's range is thrown away and drawn again; otherwise the
// number is v modulo `count`. `count` 0 or 1 gives 0 without drawing.
template <class Generator>
uint64_t drawBelow(Generator& g, uint64_t count) {
  if (count < 2) return 0;
  const uint64_t range = static_cast<uint64_t>(Generator::max() - Generator::min()) + 1;
  const uint64_t limit = range - range % count;
  for (;;) {
    const uint64_t v = static_cast<uint64_t>(g() - Generator::min());
    if (v < limit) return v % count;
  }
}

// Fisher-Yates as the supermarket's list has always walked it: for each place from the first
// to the one before last, drawBelow(remaining) picks the element that many places further on to
// swap in. The same order for the same engine state on every standard library.
template <class Container, class Generator>
void shuffleInPlace(Container& items, Generator& g) {
  if (items.size() < 2) return;
  for (size_t i = 0; i + 1 < items.size(); ++i) {
    const auto step = static_cast<size_t>(drawBelow(g, items.size() - i));
    if (step != 0) std::swap(items[i], items[i + step]);
  }
}

std::mt19937& randomEngine();
void seedRandom(uint32_t seed);
// A whole number from lo to hi, both included: lo + drawBelow(engine, hi - lo + 1).
int randomInt(int lo, int hi);

}  // namespace eng
