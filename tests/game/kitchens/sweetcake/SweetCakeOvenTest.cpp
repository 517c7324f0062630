// Sweet cake kitchen, stage 2: the bowl of butter into the oven, door, switch, melting, out.
#include "tests/game/kitchens/sweetcake/SweetCakeTest.h"

using namespace eng;

namespace {
constexpr Vec2 kOpenDoorTap{886, 180}, kSwitchTap{888, 137}, kClosedDoorTap{886, 300};

struct Oven : sweet_cake_test::Stage<cake::OvenStage> {
  Oven() : StageAt(2) {}
  void bowlIn() { dragTo(cake::OvenStage::kBowlHome, cake::OvenStage::kBowlInOven); }
  void meltAndOpen() {
    h.tap(kOpenDoorTap);
    h.advance(0.6);
    h.tap(kSwitchTap);
    h.advance(5.6);
    h.tap(kClosedDoorTap);
    h.advance(0.6);
  }
};
}  // namespace

TEST(SweetCakeOven, TheBowlGoesIntoTheOvenAtSixTenthsScale) {
  Oven k;
  k.dragTo(cake::OvenStage::kBowlHome, {700, 300});  // short: back on the table
  EXPECT_EQ(k.s().bowl->position(), cake::OvenStage::kBowlHome);
  EXPECT_EQ(k.progress().step, 1);
  k.bowlIn();
  EXPECT_EQ(k.s().bowl->position(), cake::OvenStage::kBowlInOven);
  EXPECT_FLOAT_EQ(k.s().bowl->scale(), 0.6f);
  EXPECT_EQ(k.progress().step, 2);
}

TEST(SweetCakeOven, TheBowlCanBePickedInTheFirstAndTheLastTaskOnly) {
  Oven k;
  k.bowlIn();
  const Vec2 inOven = cake::OvenStage::kBowlInOven;
  auto tryToPick = [&] {
    k.press(inOven, {{600, 300}});
    EXPECT_EQ(k.s().bowl->position(), inOven) << "hint step " << k.progress().step;
    EXPECT_EQ(k.progress().dragging, 0);
    k.lift({600, 300});
    k.h.advance(0.6);
  };
  tryToPick();  // task 2: shut the door
  k.h.tap(kOpenDoorTap);
  EXPECT_FALSE(k.s().openDoor->isVisible());
  EXPECT_TRUE(k.s().closedDoor->isVisible());
  EXPECT_EQ(k.progress().step, 3);
  k.h.advance(0.6);
  tryToPick();  // task 3: switch on
  k.h.tap(kSwitchTap);
  k.h.advance(5.6);
  k.h.tap(kClosedDoorTap);  // task 4: the door, which covers the bowl, is what reacts
  EXPECT_EQ(k.progress().step, 5);
  k.h.advance(0.6);

  // Task 5: a release short of the table puts it back into the oven, small.
  k.press(inOven, {{700, 280}, {600, 270}});
  EXPECT_FLOAT_EQ(k.s().bowl->scale(), 1.0f);
  EXPECT_EQ(k.s().bowl->position(), Vec2(600, 270));
  k.lift({600, 270});
  EXPECT_EQ(k.s().bowl->position(), inOven);
  EXPECT_FLOAT_EQ(k.s().bowl->scale(), 0.6f);
  EXPECT_EQ(k.progress().step, 5);

  k.dragTo(inOven, cake::OvenStage::kBowlHome);
  EXPECT_EQ(k.s().bowl->position(), cake::OvenStage::kBowlHome);
  EXPECT_EQ(k.progress().step, 7);  // 6, and viewComplete's step past the last task
  EXPECT_TRUE(k.view->nextButton()->isVisible());
  k.h.advance(0.9);
  EXPECT_EQ(k.s().oven->position(), Vec2(916 + 800, 297));
  EXPECT_EQ(k.s().openDoor->position(), Vec2(886 + 800, 206));
}

TEST(SweetCakeOven, TheButterMeltsOverFiveSecondsWhileTouchesAreLocked) {
  Oven k;
  k.bowlIn();
  k.h.tap(kOpenDoorTap);
  k.h.advance(0.6);
  k.h.tap(kSwitchTap);
  const auto& s = k.s();
  EXPECT_EQ(s.ovenSwitch->picture(), "SCV_V2Oven_On.png");
  EXPECT_TRUE(s.light->isVisible());
  EXPECT_TRUE(s.meltedButter->isVisible());
  k.h.advance(2.4);
  EXPECT_NEAR(s.meltedButter->opacity(), 122, 6);
  EXPECT_EQ(s.bowlButter->opacity(), 255);
  k.h.tap(kClosedDoorTap);  // the door is the next task, but touches are locked
  EXPECT_TRUE(s.closedDoor->isVisible());
  k.h.advance(2.6);
  EXPECT_EQ(s.meltedButter->opacity(), 255);
  EXPECT_EQ(s.bowlButter->opacity(), 0);
  EXPECT_EQ(s.ovenSwitch->picture(), "SCV_V2Oven_Off.png");
  EXPECT_FALSE(s.light->isVisible());
  EXPECT_EQ(k.progress().step, 4);
  EXPECT_TRUE(k.view->isTouchLocked());
  k.h.advance(0.5);
  EXPECT_FALSE(k.view->isTouchLocked());
  k.h.tap(kClosedDoorTap);
  EXPECT_TRUE(s.openDoor->isVisible());
  EXPECT_EQ(sweet_cake_test::missingFiles(), std::vector<std::string>{});
}
