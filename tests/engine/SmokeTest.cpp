/*
 * Runs an empty scene through the test harness for one step.
 */
#include <gtest/gtest.h>
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "tests/support/Harness.h"
TEST(Smoke, Builds) { testing_support::Harness h; auto s = eng::Scene::create(); h.run(s); h.step(); }
