// The burger kitchen's bun dough: six tools into the bun machine, the butter cut on it, the door
// that opens only when the machine is ready, the button that waits out each run.
#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "tests/game/kitchens/burger/BurgerViewTestSupport.h"

using namespace eng;
using burger_test::BurgerKitchen;

namespace {
// Adds up the plays of the eleven listed voice clips, so a test can count praises without caring
// which clip was heard.
int praises(const BurgerKitchen& k) {
  int n = 0;
  for (const char* p : {"amazing.mp3", "awesome.mp3", "beautiful.mp3", "excellent.mp3", "fantastic.mp3", "great.mp3",
                        "perfect.mp3", "welldone.mp3", "wonderful.mp3", "you_are_very_telented.mp3",
                        "you_have_got_skills.mp3"})
    n += k.played(p);
  return n;
}
}  // namespace

// Takes tools 1 to 5 through the same steps: drop, container dimmed, pouring loop heard, content
// fully shown, one burst sound. Tool 6 is not dropped here, since the seeds come in only after the
// machine's first run.
TEST(BurgerDough, EachToolGoesIntoTheMachineInTurnAndShowsWhatItAdded) {
  BurgerKitchen k;
  EXPECT_EQ(k.played("Panel Entry.mp3"), 1);
  for (int t = 2; t <= 6; ++t) EXPECT_GT(k.tool(t).panel->position().x, 1400) << "tool " << t;
  struct Step {
    int tool;
    int content;  // machine contents it shows
    const char* loop;
  };
  // The butter has no loop to wait for, so its entry is nullptr and the cut takes that place.
  const Step steps[] = {{1, 1, "flourPouring.mp3"}, {2, 2, "pipette_drop.mp3"}, {3, 3, "flourPouring.mp3"},
                        {4, 4, nullptr}, {5, 5, "add_water.mp3"}};
  for (const Step& s : steps) {
    SCOPED_TRACE("tool " + std::to_string(s.tool));
    k.dropTool(s.tool);
    EXPECT_EQ(k.tool(s.tool).panel->opacity(), BurgerViewNew::kUsed);
    EXPECT_EQ(k.tool(s.tool).use->tag(), 0);
    if (s.loop) {
      // The loop has to be the latest audio event, so this polls for up to 2 s rather than
      // checking right after the drop. The empty check keeps back() from being called on an empty
      // list.
      ASSERT_TRUE(k.waitUntil([&] { return !k.h.audioEvents().empty() && k.h.audioEvents().back().name == s.loop; }, 2));
      EXPECT_TRUE(k.h.audioEvents().back().loop);
    }
    if (s.tool == 4) k.cutButter();
    // Counted after the drop and the cut, so the rise by one below belongs to the content
    // appearing.
    const int bursts = k.played("tool_particle.mp3");
    ASSERT_TRUE(k.waitUntil([&] { return k.content(s.content)->opacity() == 255; }, 6));
    k.h.step();
    EXPECT_EQ(k.played("tool_particle.mp3"), bursts + 1);
  }
  // One praise per step: the burst brings its own.
  EXPECT_EQ(praises(k), k.played("tool_particle.mp3"));
  for (const std::string& name : Assets::instance().missing())
    if (!name.ends_with(".mp3")) ADD_FAILURE() << "missing " << name;
}

TEST(BurgerDough, TheDoorOpensOnlyAfterTheWaterAndAfterTheSeedsAndTheBarRisesOnlyTheFirstTime) {
  BurgerKitchen k;
  const Vec2 frameBelow = k.dough().progressFrame->position();
  for (int t = 1; t <= 4; ++t) {
    k.dropTool(t);
    if (t == 4) k.cutButter();
    // Gives the busy lock up to 1 s to run out, so that a refused tap is down to the door itself
    // and not to locked input.
    k.waitUntil([&] { return !k.view->isTouchLocked(); }, 1);
    k.h.tap(burger_test::kMachine);  // too early: the door stays shut
    EXPECT_EQ(k.dough().door->picture(), "BurgerM_MachineDoor_1.png") << "after tool " << t;
  }
  k.dropTool(5);
  k.h.advance(1);
  k.h.tap(burger_test::kMachine);  // still pouring
  EXPECT_EQ(k.dough().door->picture(), "BurgerM_MachineDoor_1.png");
  k.openDoor();
  EXPECT_EQ(k.dough().door->picture(), "BurgerM_MachineDoor_2.png");
  EXPECT_EQ(k.h.effectsPlayed().back(), "p10_door_open.mp3");
  EXPECT_TRUE(k.dough().machineButton->isVisible());
  k.h.advance(1);
  // The rise is 1000: the frame starts at y -807 and ends at 193.
  EXPECT_EQ(k.dough().progressFrame->position(), Vec2(frameBelow.x, frameBelow.y + 1000));
  EXPECT_EQ(k.dough().progressFrame->position(), Vec2(702, 193));
  k.pressButton();
  k.pressButton();  // first stop: the door shuts, the seeds come
  EXPECT_EQ(k.dough().door->picture(), "BurgerM_MachineDoor_1.png");
  EXPECT_EQ(k.dough().doughBall->opacity(), 255);
  // A bare tap, because openDoor would wait for the door to become ready, and that does not happen
  // until the seeds are in.
  k.h.tap(burger_test::kMachine);
  EXPECT_EQ(k.dough().door->picture(), "BurgerM_MachineDoor_1.png");
  k.dropTool(6);
  k.h.advance(2);
  k.h.tap(burger_test::kMachine);  // seeds still falling
  EXPECT_EQ(k.dough().door->picture(), "BurgerM_MachineDoor_1.png");
  k.openDoor();
  EXPECT_EQ(k.dough().door->picture(), "BurgerM_MachineDoor_2.png");
  k.h.advance(1);
  EXPECT_EQ(k.dough().progressFrame->position(), Vec2(702, 193));  // it stayed up; no second rise
  EXPECT_EQ(k.dough().seededBall->opacity(), 255);
}

TEST(BurgerDough, TheButtonDoesNothingWhileTheMachineRuns) {
  BurgerKitchen k;
  k.fillTheMachine();
  k.openDoor();
  k.pressButton();
  EXPECT_EQ(k.dough().machineButton->picture(), "BurgerM_Machine_Btn_2.png");
  EXPECT_EQ(k.dough().machineButton->opacity(), BurgerViewNew::kUsed);
  const int taps = k.played("tap button.mp3");
  // t goes from 0.5 to 3.5, seven rounds and 3.5 s of waiting, which stays just short of the run's
  // end.
  for (double t = 0.5; t < 3.9; t += 0.5) {
    k.h.advance(0.5);
    k.h.tap({575, 375});
  }
  EXPECT_EQ(k.played("tap button.mp3"), taps);
  EXPECT_EQ(k.dough().presses, 1);
  EXPECT_LT(k.dough().progressBar->percentage(), 50);
  k.h.advance(0.3);
  // One run fills half of the bar; the second run brings the other half, 100 after the fourth
  // press.
  EXPECT_FLOAT_EQ(k.dough().progressBar->percentage(), 50);
  EXPECT_EQ(k.dough().machineButton->opacity(), 255);
  k.h.tap({575, 375});
  EXPECT_EQ(k.dough().presses, 2);
  EXPECT_EQ(k.dough().machineButton->picture(), "BurgerM_Machine_Btn_1.png");
  EXPECT_FALSE(k.dough().machineButton->isVisible());
  for (int c = 1; c <= 5; ++c) EXPECT_FALSE(k.content(c)->isVisible()) << c;
}

// Pairs a tool with the sprite in the stage's view that hides while its content is held. It is a
// pointer to member because the kitchen, and with it the view, exists only once the test body
// runs.
struct HeldPart {
  int tool;
  eng::Sprite* burger::DoughStage::View::*part;
};
class BurgerDoughHeldPart : public ::testing::TestWithParam<HeldPart> {};

TEST_P(BurgerDoughHeldPart, OnlyItsContentGoesWithTheFingerAndComesBackOnAFailedDrop) {
  const HeldPart& p = GetParam();
  BurgerKitchen k;
  for (int t = 1; t < p.tool; ++t) {
    k.dropTool(t);
    if (t == 2) k.waitUntil([&] { return k.content(2)->opacity() == 255; });
  }
  k.waitForTool(p.tool);
  Sprite* container = k.tool(p.tool).panel;
  Sprite* part = k.dough().*p.part;
  k.h.touchDown(k.tool(p.tool).home);
  k.h.step();
  k.h.touchMove({1000, 700});
  k.h.step();
  EXPECT_TRUE(container->isVisible());
  EXPECT_FALSE(part->isVisible());
  EXPECT_EQ(k.tool(p.tool).use->tag(), BurgerViewNew::kDragTag);
  EXPECT_EQ(k.tool(p.tool).use->position(), Vec2(1000, 700));
  k.h.touchMove(burger_test::kBeside);
  k.h.step();
  k.h.touchUp(burger_test::kBeside);
  k.h.step();
  EXPECT_EQ(k.h.effectsPlayed().back(), "Panel Exit.mp3");
  EXPECT_TRUE(k.view->isTouchLocked());
  EXPECT_FALSE(part->isVisible());
  // Outlasts the flight home; until then the content stays hidden in its container, as the flying
  // sprite stands in for it.
  k.h.advance(0.55);
  EXPECT_TRUE(part->isVisible());
  EXPECT_TRUE(container->isVisible());
  EXPECT_EQ(k.tool(p.tool).use->position(), KitchenFrame::kParked);
  // It can be taken again, and this time it goes in.
  k.dropTool(p.tool);
  EXPECT_EQ(container->opacity(), BurgerViewNew::kUsed);
  EXPECT_TRUE(container->isVisible());
}

// The name comes from the tool number, and whatever is not 2 is called TheButter; a third entry
// needs its own name, as gtest wants them unique.
INSTANTIATE_TEST_SUITE_P(Burger, BurgerDoughHeldPart,
                         ::testing::Values(HeldPart{2, &burger::DoughStage::View::bowlEgg},
                                           HeldPart{4, &burger::DoughStage::View::plateButter}),
                         [](const auto& param) { return param.param.tool == 2 ? "TheEgg" : "TheButter"; });

TEST(BurgerDough, AfterTheLastStopTheNextButtonShowsAndItsTapBlocksInputForOneAndAHalfSeconds) {
  BurgerKitchen k;
  k.makeTheDoughBall();
  k.dropTool(6);
  k.openDoor();
  // Presses 3 and 4: makeTheDoughBall has already used two, and the next button waits for the
  // second run's stop.
  k.pressButton();
  EXPECT_EQ(k.view->nextButton()->opacity(), 0);
  k.pressButton();
  EXPECT_EQ(k.view->nextButton()->opacity(), 255);
  EXPECT_EQ(k.dough().presses, 4);
  EXPECT_FLOAT_EQ(k.dough().progressBar->percentage(), 100);
  k.h.advance(0.6);
  EXPECT_EQ(k.dough().progressFrame->position(), Vec2(702, -807));

  unsigned changes = Director::instance().sceneChanges();
  k.h.tap(burger_test::kNext);
  EXPECT_EQ(k.h.effectsPlayed().back(), "tap button.mp3");
  EXPECT_TRUE(k.view->isTouchLocked());
  // 0.55 s is just inside the 0.6 s bounce, so the counter must not have moved yet.
  k.h.advance(0.55);
  EXPECT_EQ(CountBurgerView, 1);
  k.h.advance(0.1);  // the 0.6 s bounce is over: on to the slicing, through a fade
  EXPECT_EQ(CountBurgerView, 2);
  EXPECT_EQ(Director::instance().transitionState().kind, TransitionKind::Fade);
  EXPECT_TRUE(k.view->isTouchLocked());  // the old kitchen stays blocked for the whole 1.5 s
  EXPECT_TRUE(k.h.waitForScreen("BurgerViewNew", 1));
  k.h.advance(0.5);
  EXPECT_FALSE(Director::instance().isInTransition());
  EXPECT_EQ(Director::instance().sceneChanges(), changes + 1);
  // Both kitchens carry the same screen name, so the view's address is what shows that a new one
  // was built.
  EXPECT_NE(k.current(), k.view);
  EXPECT_EQ(CountBurgerView, 2);
}
