#pragma once
// The process-wide random engine: a 32-bit Mersenne twister seeded once from the system's
// random device. Tests and the script runner's --seed make it repeatable.
#include <cstdint>
#include <random>

namespace eng {

std::mt19937& randomEngine();
void seedRandom(uint32_t seed);
// A whole number from lo to hi, both included.
int randomInt(int lo, int hi);

}  // namespace eng
