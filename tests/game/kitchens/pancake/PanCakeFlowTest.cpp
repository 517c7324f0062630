// Pancake kitchen: the next button's stage changes, the end of a stage happening once, and
// the butter, oven and batter stages being the sweet cake kitchen's in every sprite.
#include <sstream>

#include "engine/Sprite.h"
#include "tests/game/kitchens/pancake/PanCakeTest.h"
#include "tests/game/kitchens/sweetcake/SweetCakeTest.h"
#include "game/kitchens/pancake/FryingStage.h"

using namespace eng;
using pancake_test::Kitchen;

namespace {
constexpr Vec2 kNext{1300, 200};

struct StageChange {
  int from;
  bool throughLoading;
};
class PanCakeNextButton : public ::testing::TestWithParam<StageChange> {};

// Every sprite under the stage's root as text: picture, place, order, look and motion.
template <typename K>
std::string describeSubView(const K& k) {
  std::ostringstream out;
  // A std::function rather than auto, because the lambda captures itself by reference to recurse.
  std::function<void(const Node*, int)> walk = [&](const Node* n, int depth) {
    auto* s = dynamic_cast<const Sprite*>(n);
    // A node that is no sprite has no picture and is named by its class. The count of running
    // actions tells a resting sprite from one about to move from the same place.
    out << std::string(depth, ' ') << (s ? s->picture() : n->className()) << " at " << n->position().x << ","
        << n->position().y << " z" << n->localZOrder() << " o" << int(n->opacity()) << " s" << n->scaleX() << " r"
        << n->rotation() << (n->isVisible() ? "" : " hidden") << " a" << n->numberOfRunningActions() << "\n";
    for (auto& c : n->children()) walk(c.get(), depth + 1);
  };
  walk(k.view->viewRoot(), 0);
  // The hint's hand is added by itself, as it is reached through the hint and not through the
  // stage's root.
  const Sprite* hand = k.view->hint()->hand();
  out << "hand at " << hand->position().x << "," << hand->position().y << " o" << int(hand->opacity()) << "\n";
  return out.str();
}
}  // namespace

TEST_P(PanCakeNextButton, LeadsOnAfterASecondThroughTheLoadingScreenOnlyAfterTheOven) {
  const StageChange c = GetParam();
  Kitchen k(c.from);
  k.h.advance(2.1);
  // Ends the stage directly instead of playing it through; only the way out is under test.
  k.view->viewComplete();
  ASSERT_TRUE(k.view->nextButton()->isVisible());
  k.h.tap(kNext);
  // The change is due one second after the tap: at 0.9 s the old stage must still be set, at 1.05
  // s the next one.
  k.h.advance(0.9);
  EXPECT_EQ(PCV_WhichView, c.from);
  k.h.advance(0.15);
  EXPECT_EQ(PCV_WhichView, c.from + 1);
  k.h.step();
  if (c.throughLoading) {
    EXPECT_TRUE(k.h.waitForScreen("LoadingScreen", 2));
    EXPECT_EQ(RedirectView, whichLevel);
  } else {
    EXPECT_FALSE(Director::instance().isInTransition());
    // Without the loading screen a new kitchen replaces the old one at once, so k.view must not be
    // used from here on except to compare its address.
    ASSERT_NE(k.current(), nullptr);
    EXPECT_NE(k.current(), k.view);
    EXPECT_EQ(k.current()->stageNumber(), c.from + 1);
    EXPECT_NE(k.current()->viewRoot(), nullptr);
  }
}

// Stage 5 is left out because it never shows this button. The generated names end like
// FromSubView2.
INSTANTIATE_TEST_SUITE_P(PanCake, PanCakeNextButton,
                         ::testing::Values(StageChange{1, false}, StageChange{2, true},
                                           StageChange{3, false}, StageChange{4, false}),
                         [](const auto& p) { return "FromSubView" + std::to_string(p.param.from); });

TEST(PanCakeFlow, ASubViewEndsOnlyOnce) {
  Kitchen k(2);
  const int step = k.progress().step;
  k.view->viewComplete();
  k.view->viewComplete();
  EXPECT_EQ(k.progress().step, step + 1);
  k.h.step();
  EXPECT_EQ(k.played("ending particle.mp3"), 1);
}

TEST(PanCakeFlow, TheDecoratingNeverShowsTheNextButton) {
  Kitchen last(5);
  last.h.advance(1);
  last.view->viewComplete();
  EXPECT_FALSE(last.view->nextButton()->isVisible());
  last.h.tap(kNext);
  // Longer than the second a stage change takes elsewhere, so a tap wrongly accepted at the hidden
  // button's place would have shown by now.
  last.h.advance(1.5);
  EXPECT_EQ(PCV_WhichView, 5);
  EXPECT_EQ(last.current(), last.view);
}

TEST(PanCakeFlow, EverySubViewBuildsFromPicturesTheGameHasAndNoneBeyondTheFifth) {
  // Stage 6 is one too many on purpose: the kitchen must still open, with no root and without
  // asking for a missing picture.
  for (int stage = 1; stage <= 6; ++stage) {
    SCOPED_TRACE(stage);
    Kitchen k(stage);
    k.h.advance(2.5);
    EXPECT_EQ(k.view->viewRoot() != nullptr, stage <= 5);
    EXPECT_EQ(pancake_test::missingFiles(), std::vector<std::string>{});
  }
}

TEST(PanCakeFlow, ButterOvenAndBatterAreTheSweetCakeKitchensInEverySpriteAndTiming) {
  for (int stage = 1; stage <= 3; ++stage) {
    SCOPED_TRACE(stage);
    std::vector<std::string> sweet, pancake;
    // A fresh kitchen is opened for every moment, so each text describes exactly t seconds after
    // opening. Comparing several moments catches animations that end alike but run at different
    // speeds.
    for (double t : {0.1, 0.5, 1.0, 1.5, 2.2}) {
      sweet_cake_test::Kitchen k(stage);
      k.h.advance(t);
      sweet.push_back(describeSubView(k));
    }
    // The sweet cake kitchens are all gone before the first pancake kitchen opens, so the two
    // never share the globals or the screen.
    for (double t : {0.1, 0.5, 1.0, 1.5, 2.2}) {
      Kitchen k(stage);
      k.h.advance(t);
      pancake.push_back(describeSubView(k));
    }
    EXPECT_EQ(sweet, pancake);
  }
}

TEST(PanCakeFlow, LeavingThroughTheMenuWhileThePanFriesStopsTheFryingSound) {
  Kitchen k(4);
  k.opened();
  k.press(pancake::FryingStage::kOilBowlHome, {{800, 330}});
  // Each move over the pan adds three to the oil's opacity, and the oiling ends once it passes
  // 240, at the 81st move. Ninety leaves some to spare, and i % 10 keeps the finger between x 650
  // and 740.
  for (int i = 0; i < 90; ++i) {
    k.h.touchMove({650.0f + static_cast<float>(i % 10) * 10, 340});
    k.h.step();
  }
  k.lift({700, 340});
  k.h.advance(1.3);
  k.dragTo(pancake::FryingStage::kBatterBowlHome, pancake::FryingStage::kPanPoint);
  k.h.advance(0.3);
  k.h.tap({841, 184});  // the stove: the looping frying sound starts
  ASSERT_EQ(k.played("SCV_fry.mp3"), 1);
  unsigned fry = 0;
  // The sound was played exactly once, as asserted above, so this finds the id of the one loop
  // that has to be stopped.
  for (const auto& e : k.h.audioEvents())
    if (e.kind == "effect" && e.name == "SCV_fry.mp3") fry = e.id;
  k.h.advance(1);
  // Frying takes about five seconds, so one second in it is still going. The stage's touches are
  // locked meanwhile, but the menu has to answer.
  k.h.tap({70, 618});  // the menu
  k.h.advance(0.25);
  k.h.tap({1300, 500});  // the level select
  ASSERT_TRUE(k.h.waitForScreen("Level_Screen", 3));
  k.h.advance(2);
  bool stopped = false;
  // Stopping this one sound or stopping them all both count; a stop for some other id does not.
  for (const auto& e : k.h.audioEvents()) stopped = stopped || (e.kind == "stop" && e.id == fry) || e.kind == "stop-all";
  EXPECT_TRUE(stopped) << "the frying sound goes on looping on the level select";
}
