#pragma once
// Tapping the grown-ups' gate as an adult does (its words read) or as a child might.
#include "game/screens/ParentalGate.h"
#include "tests/support/Harness.h"

inline ParentalGate* openGate(const testing_support::Harness& h) {
  return h.scene() ? ParentalGate::openOver(h.scene()) : nullptr;
}

inline eng::Vec2 keyAt(const ParentalGate* gate, int digit) { return testing_support::Harness::worldPosition(gate->key(digit)); }

// Taps the three digits the gate asks for; false when no gate is open.
inline bool answerGate(testing_support::Harness& h) {
  ParentalGate* gate = openGate(h);
  if (!gate) return false;
  const auto answer = gate->answer();
  for (int digit : answer) h.tap(keyAt(gate, digit));
  return true;
}
