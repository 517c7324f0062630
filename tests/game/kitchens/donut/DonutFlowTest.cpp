// The donut kitchen's frame: its seven stages, the pulsing next button and the way each stage
// is left (every third advance through the loading screen), and the pictures every stage asks for.
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "game/screens/SettingPanel.h"
#include "tests/game/kitchens/donut/DonutTest.h"

using namespace eng;
using donut_test::Donut;

namespace {
constexpr Vec2 kNext{1318, 178};
}  // namespace

TEST(DonutFlow, EveryStageBuildsWithAllItsPicturesAndAHiddenNextButton) {
  for (int stage = 1; stage <= 7; ++stage) {
    for (int fruit = 1; fruit <= 5; ++fruit) {
      if (stage < 5 && fruit > 1) continue;  // only the later stages show the fruit
      SCOPED_TRACE("stage " + std::to_string(stage) + ", fruit " + std::to_string(fruit));
      Donut k(stage, fruit);
      ASSERT_NE(k.view, nullptr);
      EXPECT_EQ(k.view->nextButton()->position(), kNext);
      EXPECT_FALSE(k.nextShown());
      EXPECT_EQ(k.view->panel()->nextButton()->position(), Vec2(90, 468));
      EXPECT_FALSE(k.view->panel()->nextButton()->isVisible());
      k.h.advance(2);
      EXPECT_EQ(donut_test::missingFiles(), std::vector<std::string>{});
    }
  }
}

namespace {
struct DonutAdvance {
  int from;
  bool throughLoading;
};
class DonutNextButton : public ::testing::TestWithParam<DonutAdvance> {};
}  // namespace

TEST_P(DonutNextButton, LeadsToTheNextStageEveryThirdTimeThroughTheLoadingScreen) {
  const DonutAdvance c = GetParam();
  Donut k(c.from);
  k.h.advance(0.2);
  k.view->nextButton()->setVisible(true);  // as the end of the stage shows it
  const unsigned changes = Director::instance().sceneChanges();
  k.h.tap(kNext);
  EXPECT_EQ(k.played("tap button.mp3"), 1);
  EXPECT_FALSE(Director::instance().dispatcher().isEnabled()) << "input stays off while it leaves";
  k.h.advance(0.25);
  ASSERT_NE(k.view->hint()->finaleBurst(), nullptr);
  EXPECT_EQ(k.view->hint()->finaleBurst()->position(), Vec2(700, 384));
  k.h.tap(kNext);  // a second tap while it presses does nothing more
  if (c.throughLoading) {
    k.h.advance(0.8);
    EXPECT_EQ(DonutSubView, c.from + 1);
    EXPECT_TRUE(Director::instance().isInTransition());
    EXPECT_EQ(Director::instance().transitionState().kind, TransitionKind::ProgressInOut);
    EXPECT_TRUE(k.h.waitForScreen("LoadingScreen", 2));
    EXPECT_TRUE(k.h.waitForScreen("DonutView", 8)) << "the loading screen opens the donut kitchen again";
  } else {
    k.h.advance(1.5);
    EXPECT_EQ(DonutSubView, c.from) << "the button pulses and waits 1.5 s first";
    k.h.advance(0.2);
    EXPECT_EQ(DonutSubView, c.from + 1);
    EXPECT_FALSE(Director::instance().isInTransition());
    EXPECT_EQ(Director::instance().sceneChanges(), changes + 1);
    EXPECT_EQ(k.h.screen(), "DonutView");
  }
  EXPECT_EQ(DonutSubView, c.from + 1);
  // A fresh kitchen (perhaps at the old one's address): its next button waits hidden again.
  ASSERT_NE(k.current(), nullptr);
  EXPECT_FALSE(k.current()->nextButton()->isVisible());
  EXPECT_EQ(Director::instance().sceneChanges(), changes + (c.throughLoading ? 2u : 1u));
  EXPECT_EQ(k.played("tap button.mp3"), 1);
}

INSTANTIATE_TEST_SUITE_P(Stages, DonutNextButton,
                         ::testing::Values(DonutAdvance{1, false}, DonutAdvance{2, true}, DonutAdvance{3, false},
                                           DonutAdvance{4, false}, DonutAdvance{5, true}, DonutAdvance{6, false}),
                         [](const auto& param) { return "From" + std::to_string(param.param.from); });
