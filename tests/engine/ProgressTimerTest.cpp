// Bar progress indicators and the actions that fill them, as the loading screen uses them: a
// bar over a picture that fills from left to right in 5 s and then moves the game on.
#include <gtest/gtest.h>

#include <limits>

#include "engine/Actions.h"
#include "engine/ProgressActions.h"
#include "engine/ProgressTimer.h"
#include "tests/engine/WidgetFixture.h"

using namespace eng;
using widget_test::Stage;

namespace {
// Builds the loading screen's bar and checks it at two levels: the percentage and visible
// rectangle set directly, and the actions that move the percentage while the stage steps its
// frames. The midpoint is the point of the picture that stays fixed as the bar grows, and the
// change rate picks the axis it grows along. Most tests start from this left-to-right bar, and
// those that run actions add it to the scene first.
ProgressTimerPtr leftToRightBar() {
  auto bar = ProgressTimer::create(Sprite::create("bar.png"));
  bar->setType(ProgressTimer::Type::Bar);
  bar->setMidpoint({0, 0.5f});
  bar->setBarChangeRate({1, 0});
  return bar;
}
}  // namespace

TEST(ProgressTimer, KeepsItsPercentageBetween0And100) {
  Stage s;
  auto bar = leftToRightBar();
  EXPECT_EQ(bar->percentage(), 0);
  struct Case {
    // The rows run in order on one bar. The last depends on the one before it: NaN must be
    // ignored, so the earlier 37.5 stays.
    float set, expected;
  } cases[] = {{50, 50}, {100, 100}, {150, 100}, {1e30f, 100}, {-5, 0}, {37.5f, 37.5f},
               {std::numeric_limits<float>::quiet_NaN(), 37.5f}};
  for (auto c : cases) {
    bar->setPercentage(c.set);
    EXPECT_EQ(bar->percentage(), c.expected) << c.set;
  }
  EXPECT_EQ(bar->contentSize(), Size(400, 40)) << "the picture's size";
  EXPECT_EQ(bar->picture(), "bar.png");
  EXPECT_EQ(bar->anchorPoint(), Vec2(0.5f, 0.5f));
}

TEST(ProgressTimer, ABarShowsThePartOfThePictureItsPercentageSays) {
  Stage s;
  // On the 400 x 40 picture, 37% gives a width of 400 * 0.37 = 148. The midpoint decides where the
  // hidden remainder goes: at 25% from the right, 300 is hidden on the left, so the rectangle
  // starts at 300; from the middle at 50%, 100 is hidden on each side.
  struct Case {
    const char* what;
    Vec2 midpoint, rate;
    float percent;
    Rect expected;
  } cases[] = {
      {"left to right at 37%", {0, 0.5f}, {1, 0}, 37, {0, 0, 148, 40}},
      {"left to right empty", {0, 0.5f}, {1, 0}, 0, {0, 0, 0, 40}},
      {"left to right full", {0, 0.5f}, {1, 0}, 100, {0, 0, 400, 40}},
      {"right to left at 25%", {1, 0.5f}, {1, 0}, 25, {300, 0, 100, 40}},
      {"from the middle out at 50%", {0.5f, 0.5f}, {1, 0}, 50, {100, 0, 200, 40}},
      {"bottom to top at 50%", {0.5f, 0}, {0, 1}, 50, {0, 0, 400, 20}},
  };
  for (const auto& c : cases) {
    auto bar = leftToRightBar();
    bar->setMidpoint(c.midpoint);
    bar->setBarChangeRate(c.rate);
    bar->setPercentage(c.percent);
    Rect r = bar->visibleRect();
    EXPECT_NEAR(r.minX(), c.expected.minX(), 1e-3) << c.what;
    EXPECT_NEAR(r.minY(), c.expected.minY(), 1e-3) << c.what;
    EXPECT_NEAR(r.size.width, c.expected.size.width, 1e-3) << c.what;
    EXPECT_NEAR(r.size.height, c.expected.size.height, 1e-3) << c.what;
  }
}

TEST(ProgressTimer, ProgressToReaches100ExactlyAtItsEnd) {
  Stage s;
  auto bar = leftToRightBar();
  s.scene->addChild(bar);
  int routed = 0;
  float percentWhenRouted = -1;
  bar->runAction(Sequence::create(ProgressTo::create(5, 100), CallFunc::create([&] {
                                    ++routed;
                                    percentWhenRouted = bar->percentage();
                                  })));
  s.h.step(150);
  EXPECT_NEAR(bar->percentage(), 50, 1e-3);
  // Frame 299 of the 300 that make up 5 s. The bar must not be full and the callback must not have
  // run; the next single step has to bring both together.
  s.h.step(149);
  EXPECT_LT(bar->percentage(), 100);
  EXPECT_EQ(routed, 0);
  s.h.step();
  EXPECT_EQ(bar->percentage(), 100.0f);
  EXPECT_EQ(routed, 1);
  EXPECT_EQ(percentWhenRouted, 100.0f);
  s.h.step(60);
  EXPECT_EQ(routed, 1);
}

TEST(ProgressTimer, ProgressActionsStartWhereTheySayAndClampTheirTargets) {
  Stage s;
  auto bar = leftToRightBar();
  s.scene->addChild(bar);
  bar->setPercentage(20);
  bar->runAction(ProgressTo::create(1, 80));
  s.h.step(30);
  EXPECT_NEAR(bar->percentage(), 50, 1e-3) << "from where it stood";
  s.h.step(30);
  EXPECT_EQ(bar->percentage(), 80);

  // Both ends are clamped to 100 and 0 before the run. One frame of the 30 in half a second takes
  // off about 3.3, leaving some 96.7; an unclamped start of 1000 would hold the bar at 100 for
  // many frames.
  bar->runAction(ProgressFromTo::create(0.5, 1000, -3));
  s.h.step();
  EXPECT_GT(bar->percentage(), 90) << "starts at 100, not 1000";
  s.h.step(30);
  EXPECT_EQ(bar->percentage(), 0);

  bar->runAction(ProgressTo::create(0, 64));
  s.h.step();
  EXPECT_EQ(bar->percentage(), 64) << "no time: at once";
}

TEST(ProgressTimer, WithoutAPictureItIsEmptyButWorks) {
  Stage s;
  auto none = ProgressTimer::create(std::shared_ptr<Sprite>());
  EXPECT_EQ(none->contentSize(), Size(0, 0));
  EXPECT_EQ(none->picture(), "");
  none->setType(ProgressTimer::Type::Bar);
  none->setPercentage(70);
  // 70% of a picture with no width is still nothing.
  EXPECT_EQ(none->visibleRect().size.width, 0);
  auto missing = ProgressTimer::create("no_such_bar.png");
  EXPECT_EQ(missing->contentSize(), Size(0, 0));
  s.scene->addChild(missing);
  // The percentage must advance even with nothing to draw, so that an action waiting for the bar
  // to fill still gets its turn.
  missing->runAction(ProgressTo::create(0.1, 100));
  s.h.step(10);
  EXPECT_EQ(missing->percentage(), 100);
}
