/*
 * Checks easing curves against known values: a table row gives a curve, a point and the expected
 * result, and one parameterised test compares them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Easing.h"

using namespace eng::easing;

struct EaseCase {
  const char* name;
  float (*fn)(float);
  float t, expected;
};

class EaseCurves : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurves, PassThroughKnownPoints) {
  const auto& c = GetParam();
  EXPECT_NEAR(c.fn(c.t), c.expected, 1e-4) << c.name << " at " << c.t;
}

// Test names are made from the curve and the point, so no two rows may share both.
INSTANTIATE_TEST_SUITE_P(
    Easing, EaseCurves,
    ::testing::Values(EaseCase{"backIn", backIn, 0, 0}, EaseCase{"backIn", backIn, 1, 1},
                      EaseCase{"backIn", backIn, 0.5f, -0.0876975f},  // dips below 0 first
                      EaseCase{"backOut", backOut, 0, 0}, EaseCase{"backOut", backOut, 1, 1},
                      EaseCase{"backOut", backOut, 0.5f, 1.0876975f},  // overshoots past 1
                      EaseCase{"backInOut", backInOut, 0, 0}, EaseCase{"backInOut", backInOut, 0.5f, 0.5f},
                      EaseCase{"backInOut", backInOut, 1, 1}, EaseCase{"exponentialIn", exponentialIn, 0, 0},
                      EaseCase{"exponentialIn", exponentialIn, 0.5f, 0.03125f},
                      EaseCase{"exponentialIn", exponentialIn, 1, 1}),
    [](const auto& param) {
      // "backIn_at_0_5": the curve and the point, as a name gtest accepts.
      std::string at = std::to_string(param.param.t);
      // to_string writes six decimals: 0.500000 is cut to 0.5 and becomes 0_5, while 1.000000 is
      // cut to "1." and loses its dot too. gtest names allow letters, digits and underscores.
      at.erase(at.find_last_not_of('0') + 1);
      if (at.back() == '.') at.pop_back();
      for (char& c : at)
        if (c == '.') c = '_';
      return std::string(param.param.name) + "_at_" + at;
    });
