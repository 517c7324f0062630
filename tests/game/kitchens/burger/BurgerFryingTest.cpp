// The burger kitchen's frying: oil, the patty the child chooses, the stove, the turner, the salt.
#include <gtest/gtest.h>

#include "engine/ParticleSystem.h"
#include "tests/game/kitchens/burger/BurgerViewTestSupport.h"

using namespace eng;
using burger_test::BurgerKitchen;

namespace {
// Builds the file name from the patty number and how far it is cooked, as in
// BMake_S3_StoveItems_6_1.png for patty 6 when just chosen; side runs from 1 to 3.
std::string pattyPicture(int j, int side) { return "BMake_S3_StoveItems_" + std::to_string(j) + "_" + std::to_string(side) + ".png"; }
}  // namespace

TEST(BurgerFrying, TheOilComesInAndPouredIntoThePanBringsThePattyPanel) {
  BurgerKitchen k(3);
  // Parked here until the oil is in the pan; it then comes in by 500, to x 1317.
  EXPECT_EQ(k.frying().pattyPanel->position(), Vec2(1817, 420));
  k.waitForTool(1);
  EXPECT_EQ(k.played("Tool Entry & Exit 1.mp3"), 1);
  EXPECT_EQ(k.played("Panel Entry.mp3"), 0);
  // Dropped beside the pan it flies home with the entry sound, and can be taken again.
  k.h.drag({k.tool(1).home, {1000, 650}, burger_test::kBeside}, 0.3);
  EXPECT_EQ(k.h.effectsPlayed().back(), "Tool Entry & Exit 1.mp3");
  k.h.advance(0.55);
  EXPECT_TRUE(k.tool(1).panel->isVisible());
  k.oilThePan();
  EXPECT_FLOAT_EQ(k.frying().oil->scale(), 1);
  EXPECT_EQ(k.frying().pattyPanel->position(), Vec2(1317, 420));
  EXPECT_TRUE(k.frying().pattyList->isTouchEnabled());
  EXPECT_FALSE(k.frying().patty->isVisible());
}

TEST(BurgerFrying, TheStoveButtonDoesNothingWhileThePattyPanelIsOpen) {
  BurgerKitchen k(3);
  k.oilThePan();
  k.choosePatty(4);
  EXPECT_TRUE(k.frying().pattyDone->isVisible());
  // A plain tap, because switchStove would first wait for the button to be ready, which it is not
  // while the panel is open.
  k.h.tap(burger_test::kStoveButton);
  k.h.advance(0.5);
  EXPECT_EQ(k.frying().stoveButton->picture(), "BMake_S3_Stove_Btn_1.png");
  EXPECT_EQ(k.frying().stoveButton->opacity(), BurgerViewNew::kUsed);
  EXPECT_FALSE(k.frying().fire->isActive());
  k.pattyDone();
  ASSERT_TRUE(k.waitUntil([&] { return k.frying().stoveButton->opacity() == 255; }, 2));
  k.switchStove();
  EXPECT_EQ(k.frying().stoveButton->picture(), "BMake_S3_Stove_Btn_2.png");
  EXPECT_EQ(k.frying().stoveLight->picture(), "BMake_S3_StoveLight_2.png");
}

TEST(BurgerFrying, ATouchThatMovesTenOrMoreOnThePattyListChoosesNothing) {
  BurgerKitchen k(3);
  k.oilThePan();
  const Vec2 thumb = BurgerKitchen::at(k.pattyThumb(5));
  // The move is exactly 10, the smallest that counts as a scroll; the 6 by 6 drag below is about
  // 8.5 and still chooses.
  k.h.drag({thumb, {thumb.x, thumb.y + 10}}, 0.2);
  k.h.advance(0.7);
  EXPECT_FALSE(k.frying().patty->isVisible());
  EXPECT_FALSE(k.frying().pattyDone->isVisible());
  k.h.drag({thumb, {thumb.x + 6, thumb.y + 6}}, 0.1);  // a little wobble is still a tap
  EXPECT_TRUE(k.frying().patty->isVisible());
  EXPECT_EQ(k.pattyThumb(5)->opacity(), BurgerViewNew::kChosen);
}

TEST(BurgerFrying, ChoosingAgainReplacesThePattyUntilDoneIsTapped) {
  BurgerKitchen k(3);
  // Starts from another number, so that the 6 read below must come from the choosing.
  storeCookItm = 1;
  k.oilThePan();
  k.choosePatty(2);
  k.choosePatty(6);
  EXPECT_EQ(storeCookItm, 6);
  EXPECT_EQ(k.frying().patty->picture(), pattyPicture(6, 1));
  EXPECT_EQ(k.pattyThumb(2)->opacity(), 255);
  EXPECT_EQ(k.pattyThumb(6)->opacity(), BurgerViewNew::kChosen);
  k.h.advance(0.5);
  EXPECT_EQ(k.frying().patty->position(), Vec2(678, 337));
  k.pattyDone();
  k.h.advance(0.6);
  EXPECT_GT(k.frying().pattyPanel->position().x, 1400);
  EXPECT_EQ(storeCookItm, 6);
}

// Each patty the child can choose: its pictures while it cooks and on the burger.
class BurgerPatty : public ::testing::TestWithParam<int> {};

// Cooks one patty from the oil to the next button and checks the picture at each change: 1 when
// chosen, 2 once the stove has lit, 3 after the second turn.
TEST_P(BurgerPatty, TheChosenPattyDecidesThePicturesOfTheCookingAndOfTheBurger) {
  const int j = GetParam();
  BurgerKitchen k(3);
  k.oilThePan();
  k.choosePatty(j);
  EXPECT_EQ(storeCookItm, j);
  EXPECT_EQ(k.frying().patty->picture(), pattyPicture(j, 1));
  k.pattyDone();
  k.switchStove();
  // Outlasts the lock while the stove catches fire, which ends between 3.45 and 3.55 s after the
  // switch.
  k.h.advance(3.6);
  EXPECT_EQ(k.frying().patty->picture(), pattyPicture(j, 2));
  k.turn();
  k.salt();
  k.turn();
  // The button comes back only after the second turn, the turner's leaving and the patty's rest,
  // hence the long limit.
  ASSERT_TRUE(k.waitUntil([&] { return k.frying().stoveButton->opacity() == 255; }, 5));
  EXPECT_EQ(k.frying().patty->picture(), pattyPicture(j, 3));
  k.switchStove();
  EXPECT_EQ(k.frying().stoveButton->picture(), "BMake_S3_Stove_Btn_1.png");
  EXPECT_FALSE(k.frying().fire->isActive());
  ASSERT_TRUE(k.waitUntil([&] { return k.view->nextButton()->opacity() == 255; }, 2));
  // On to the assembly, which reads storeCookItm (see its tests), through a fade.
  k.h.tap(burger_test::kNext);
  k.h.advance(0.7);
  EXPECT_EQ(CountBurgerView, 4);
  EXPECT_EQ(Director::instance().transitionState().kind, TransitionKind::Fade);
  EXPECT_EQ(storeCookItm, j);
}

// Range leaves out its end, so this makes Patty1 to Patty6.
INSTANTIATE_TEST_SUITE_P(Burger, BurgerPatty, ::testing::Range(1, 7),
                         [](const auto& param) { return "Patty" + std::to_string(param.param); });

// Brackets the fire's lock from both sides, still locked shortly before its end and free shortly
// after, so a lock that is too short or too long fails.
TEST(BurgerFrying, AllInputWaitsOutTheStoveCatchingFireAndEachTurn) {
  BurgerKitchen k(3);
  k.oilThePan();
  k.choosePatty(1);
  k.pattyDone();
  k.switchStove();
  EXPECT_EQ(k.h.effectsPlayed().back(), "fire_just_before_lights.mp3");
  k.h.advance(3.45);
  EXPECT_TRUE(k.view->isTouchLocked());
  EXPECT_TRUE(k.frying().fire->isActive());
  k.h.advance(0.1);
  EXPECT_FALSE(k.view->isTouchLocked());
  struct Turn {
    int runsAfter;
  };
  // runsAfter is the value turns must reach in that pass; the salt goes in before the second turn.
  for (Turn t : {Turn{1}, Turn{2}}) {
    SCOPED_TRACE("turn " + std::to_string(t.runsAfter));
    if (t.runsAfter == 2) k.salt();
    k.turn();
    EXPECT_TRUE(k.view->isTouchLocked());
    EXPECT_EQ(k.frying().turner->opacity(), BurgerViewNew::kUsed);
    // A turn takes about 1 s: at 0.95 s input is still locked, and by 1.05 s the turn has been
    // counted.
    k.h.advance(0.95);
    EXPECT_TRUE(k.view->isTouchLocked());
    k.h.advance(0.1);
    EXPECT_EQ(k.frying().turns, t.runsAfter);
  }
  // After the second turn the turner leaves (1.5 s), then the patty rests a second, locked.
  k.h.advance(0.5);
  // The lock is waited for first, since input can be free while the turner leaves; waiting for a
  // free lock straight away could read the picture too soon.
  ASSERT_TRUE(k.waitUntil([&] { return k.view->isTouchLocked(); }, 2));
  EXPECT_EQ(k.frying().patty->picture(), pattyPicture(1, 2));
  ASSERT_TRUE(k.waitUntil([&] { return !k.view->isTouchLocked(); }, 1.1));
  EXPECT_EQ(k.frying().patty->picture(), pattyPicture(1, 3));
}
