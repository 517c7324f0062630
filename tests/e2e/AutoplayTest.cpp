// The autoplay, headless, from the title screen on.
#include <gtest/gtest.h>

#include <cstdint>

#include "autoplay/Autoplay.h"
#include "autoplay/ScreenHandle.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

TEST(Autoplay, LeavesTheTitleScreenForTheLevelSelect) {
  GameHarness h;
  autoplay::Driver driver([&] { h.step(); });
  auto title = autoplay::playerFor("MainScreen");
  ASSERT_TRUE(title);
  autoplay::Goal goal;
  EXPECT_EQ(title->play(driver, goal), "");
  EXPECT_TRUE(h.waitForScreen("Level_Screen", 3));
}

TEST(Autoplay, StopsAtItsTimeLimitAndSaysSo) {
  GameHarness h;
  autoplay::Driver driver([&] { h.step(); });
  auto result = autoplay::run(driver, 1, 1, 1.0);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "time limit reached");
}

// The autoplay tells one screen from the next by the scene's serial, never by its address: a
// kitchen stage that is rebuilt in a fresh scene (the allocator may well put it where the old
// one was) is a new screen, and the old layer is never reached once it is gone.
TEST(ScreenHandle, SeesANewSceneAsANewScreenAndNeverHandsOutAGoneLayer) {
  testing_support::Harness h;
  autoplay::Driver driver([&] { h.step(); });
  auto makeScene = [] {
    auto scene = eng::Scene::create();
    scene->addChild(eng::Layer::create());
    return scene;
  };
  h.run(makeScene());
  h.step();
  auto first = autoplay::ScreenHandle<eng::Layer>::running(driver);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first.left(driver));
  EXPECT_EQ(first.get(), driver.scene()->children().front().get());

  for (int rebuilt = 0; rebuilt < 3; ++rebuilt) {
    const std::uint64_t before = driver.sceneSerial();
    h.run(makeScene());
    h.step(2);
    EXPECT_GT(driver.sceneSerial(), before);
  }
  EXPECT_TRUE(first.left(driver));
  EXPECT_FALSE(first);
  EXPECT_EQ(first.get(), nullptr);
  EXPECT_THROW((void)first->children(), autoplay::ScreenGone);
  EXPECT_FALSE(autoplay::ScreenHandle<eng::Sprite>::running(driver)) << "the running layer is no sprite";
}
