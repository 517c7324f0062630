// The four scene transitions as a player sees them, from a red scene to a blue one.
#include <gtest/gtest.h>

#include "engine/Sprite.h"
#include "platform/sdl/TransitionDrawer.h"
#include "tests/app/render/RenderFixture.h"

namespace render_test {
namespace {

class TransitionDrawing : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    writePicture("red.png", 1400, 768, kRed, kRed);
    writePicture("blue.png", 1400, 768, kBlue, kBlue);
  }
  eng::ScenePtr solid(const std::string& picture) {
    auto scene = eng::Scene::create();
    auto s = eng::Sprite::create(picture);
    s->setPosition(700, 384);
    scene->addChild(s);
    return scene;
  }
  // Starts the transition and runs it to `progress`.
  void runTo(eng::Transition t, float progress) {
    auto& d = eng::Director::instance();
    d.runWithScene(solid("red.png"));
    d.replaceScene(solid("blue.png"), t);
    d.mainLoop(0);  // the change takes effect: the transition starts
    d.mainLoop(t.duration * progress);
    ASSERT_TRUE(d.isInTransition());
  }
  // Fraction of sampled points that show the incoming (blue) scene.
  double blueShare() {
    int blue = 0, total = 0;
    for (float x = 10; x < 1400; x += 20)
      for (float y = 10; y < 768; y += 20, ++total) blue += close(at(x, y), kBlue, 40);
    return static_cast<double>(blue) / total;
  }
};

TEST_F(TransitionDrawing, FadeGoesThroughBlack) {
  runTo(eng::Transition::fade(1), 0.25f);
  draw();
  Rgb early = at(700, 384);
  EXPECT_NEAR(early.r, 128, 10);
  EXPECT_EQ(early.b, 0);
  eng::Director::instance().mainLoop(0.5);  // 0.75
  draw();
  Rgb late = at(700, 384);
  EXPECT_NEAR(late.b, 128, 10);
  EXPECT_EQ(late.r, 0);
}

TEST_F(TransitionDrawing, ProgressInOutGrowsTheNewSceneFromTheCentre) {
  runTo(eng::Transition::progressInOut(1), 0.5f);
  draw();
  EXPECT_TRUE(close(at(700, 384), kBlue));
  EXPECT_TRUE(close(at(1000, 500), kBlue));  // inside the centred half-size rectangle
  EXPECT_TRUE(close(at(100, 100), kRed));
  EXPECT_TRUE(close(at(1300, 700), kRed));
}

TEST_F(TransitionDrawing, TurnOffTilesSwitchesTilesOffInAShuffledOrder) {
  runTo(eng::Transition::turnOffTiles(1), 0.5f);
  draw();
  EXPECT_NEAR(blueShare(), 0.5, 0.06);
  // Shuffled: both halves of the screen have tiles off, not a sweep from one side.
  int leftBlue = 0, rightBlue = 0;
  for (float y = 30; y < 768; y += 64)
    for (float x = 30; x < 700; x += 58) {
      leftBlue += close(at(x, y), kBlue, 40);
      rightBlue += close(at(x + 700, y), kBlue, 40);
    }
  EXPECT_GT(leftBlue, 15);
  EXPECT_GT(rightBlue, 15);
  eng::Director::instance().mainLoop(0.45);  // 0.95
  draw();
  EXPECT_GT(blueShare(), 0.9);
}

TEST_F(TransitionDrawing, FadeTowardsTopRightClearsTheBottomLeftFirst) {
  runTo(eng::Transition::fadeTowardsTopRight(1), 0.5f);
  draw();
  EXPECT_TRUE(close(at(40, 30), kBlue)) << "bottom-left tile still there";
  EXPECT_TRUE(close(at(1370, 740), kRed)) << "top-right tile already gone";
  double mid = blueShare();
  EXPECT_GT(mid, 0.2);
  EXPECT_LT(mid, 0.8);
}

TEST(TransitionShapes, TilesFollowTheOutputShape) {
  EXPECT_EQ(eng::sdl::TransitionDrawer::gridFor(1400, 768).x, 22);
  EXPECT_EQ(eng::sdl::TransitionDrawer::gridFor(768, 1400).x, 7);
  EXPECT_EQ(eng::sdl::TransitionDrawer::gridFor(1400, 768).y, 12);
  // Every tile goes off exactly once.
  auto order = eng::sdl::TransitionDrawer::shuffledOrder(264);
  std::sort(order.begin(), order.end());
  for (int i = 0; i < 264; ++i) ASSERT_EQ(order[static_cast<size_t>(i)], i);
}

}  // namespace
}  // namespace render_test
