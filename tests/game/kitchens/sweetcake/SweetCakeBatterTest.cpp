// Sweet cake kitchen, stage 3: seven ingredients into the mixing bowl, then the blender.
#include <set>

#include "tests/game/kitchens/sweetcake/SweetCakeTest.h"

using namespace eng;

namespace {
// Plays the batter stage through simulated touches and checks the order of the tools, how near to
// the bowl one must come, and how long its action lasts. The kTools table drives this: pour
// performs one row, and the first test walks through all eight. Step, dragging and the index into
// s.tools match the tool number, while kTools and s.layers count from 0, so tool 5 is s.tools[5]
// but s.layers[4]. Tools must be used in order, since a tool reacts only once the one before it
// has finished and the new one has slid in.
struct ToolCase {
  int tool;
  Vec2 pourPoint;
  // Radius around pourPoint. Dragging the tool inside it is enough to drop it; the finger need not
  // lift.
  float reach;
  const char* sound;
  const char* layer;
};
const ToolCase kTools[] = {
    {1, {756, 409}, 80, "SCV_juice-pouring.mp3", "SCV_V3BowlMilk.png"},
    {2, {789, 477}, 80, "SCV_juice-pouring.mp3", "SCV_V3BowlButterMelt.png"},
    {3, {765, 442}, 80, "SCV_flour pour.mp3", "SCV_V3BowlPancakePowder.png"},
    {4, {765, 442}, 80, "SCV_flour pour.mp3", "SCV_V3BowlBakingPowder.png"},
    {5, {655, 321}, 120, "SCV_egg_crack.mp3", "SCV_V3BowlEgg.png"},
    {6, {730, 428}, 80, "SCV_flour pour.mp3", "SCV_V3BowlSugar.png"},
    {7, {738, 410}, 80, "SCV_flour pour.mp3", "SCV_V3BowlSeaMelt.png"},
    {8, {746, 431}, 80, "SCV_Mixing.mp3", "SCV_V3BowlMix_Anim0.png"},
};

struct Batter : sweet_cake_test::Stage<cake::BatterStage> {
  Batter() : StageAt(3) {}
  // Pours tool n and waits until the next tool is in and still.
  void pour(int n) {
    const ToolCase& c = kTools[n - 1];
    // The path ends exactly on the pour point, so the tool has already dropped when the finger
    // lifts.
    press(cake::BatterStage::kToolHome, {{950, 350}, c.pourPoint});
    lift(c.pourPoint);
    // About 2 s of pouring and 1 s for the next tool to slide in, with a small margin. A shorter
    // wait would make the next press fall on a moving tool, which ignores it.
    h.advance(3.1);
  }
};
}  // namespace

TEST(SweetCakeBatter, EachToolPoursOnlyWithinItsReachTheEggWithinAHundredAndTwenty) {
  Batter k;
  for (const ToolCase& c : kTools) {
    SCOPED_TRACE(c.tool);
    ASSERT_EQ(k.progress().step, c.tool);
    Sprite* layer = k.s().layers[c.tool - 1];
    EXPECT_EQ(layer->picture(), c.layer);
    // Several tools share a sound, such as the flour one for 3, 4, 6 and 7, so only the increase
    // by one proves that this tool played it.
    const int soundsBefore = k.played(c.sound);
    // One unit outside the reach: the egg stops 121 from its point, the others 81. The tool must
    // stay in the hand here, and the move to one unit inside must drop it.
    k.press(cake::BatterStage::kToolHome, {{950, 350}, c.pourPoint + Vec2{c.reach + 1, 0}});
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(k.progress().dragging, c.tool);
    k.h.touchMove(c.pourPoint + Vec2{c.reach - 1, 0});
    k.h.step();
    EXPECT_TRUE(layer->isVisible());
    EXPECT_EQ(k.progress().dragging, 0);
    EXPECT_EQ(k.played(c.sound), soundsBefore + 1);
    k.lift(c.pourPoint);
    // The blender runs for 4 s and has no successor; the other tools need the 3.1 s of pour.
    k.h.advance(c.tool == 8 ? 4.2 : 3.1);
  }
  EXPECT_TRUE(k.view->nextButton()->isVisible());
  EXPECT_EQ(sweet_cake_test::missingFiles(), std::vector<std::string>{});
}

TEST(SweetCakeBatter, OnlyTheToolWhoseTurnItIsReacts) {
  Batter k;
  const auto& s = k.s();
  k.press({1897, 268}, {{1700, 300}});  // tool 2 waits off screen: not its turn
  EXPECT_EQ(s.tools[2]->position(), Vec2(1897, 268));
  EXPECT_EQ(k.progress().dragging, 0);
  k.lift({1700, 300});

  k.press(cake::BatterStage::kToolHome, {{950, 350}, kTools[0].pourPoint});
  k.lift(kTools[0].pourPoint);
  EXPECT_FALSE(s.tools[1]->isVisible());  // the milk box stays away once poured
  k.h.advance(2.3);  // the pour is done; the butter bowl is sliding in
  EXPECT_TRUE(s.tools[2]->isRunningAction());
  // Pressing at the tool's home while it is still sliding there must not pick it up. The same
  // press works 0.8 s later, 3.1 s after the pour began.
  k.press(cake::BatterStage::kToolHome, {{900, 300}});
  EXPECT_EQ(k.progress().dragging, 0);
  k.lift({900, 300});
  k.h.advance(0.8);
  EXPECT_EQ(s.tools[2]->position(), cake::BatterStage::kToolHome);
  k.press(cake::BatterStage::kToolHome, {{900, 300}});
  EXPECT_EQ(k.progress().dragging, 2);
  EXPECT_EQ(s.tools[2]->position(), Vec2(900, 300));  // the bowl itself follows the finger
  k.lift({900, 300});
  EXPECT_EQ(s.tools[2]->position(), cake::BatterStage::kToolHome);
}

TEST(SweetCakeBatter, APourStreamsForTwoSecondsThenTheNextToolComesIn) {
  Batter k;
  const auto& s = k.s();
  k.pour(1);
  k.press(cake::BatterStage::kToolHome, {{950, 350}, kTools[1].pourPoint});
  EXPECT_TRUE(s.pourStream->isVisible());
  EXPECT_TRUE(s.pourStream->isRunningAction());
  EXPECT_EQ(s.pourStream->color(), (Color3B{252, 215, 62}));  // melted butter
  EXPECT_FLOAT_EQ(s.tools[2]->rotation(), -45);
  k.lift(kTools[1].pourPoint);
  // 1.9 s and then 2.05 s after the drop bracket the two-second stream from both sides.
  k.h.advance(1.9);
  EXPECT_TRUE(s.pourStream->isVisible());
  k.h.advance(0.15);
  EXPECT_FALSE(s.pourStream->isVisible());
  EXPECT_EQ(s.tools[2]->position(), KitchenFrame::kParked);
  EXPECT_EQ(s.layers[1]->opacity(), 255);
  EXPECT_EQ(k.progress().step, 3);
  EXPECT_TRUE(s.tools[3]->isRunningAction());  // sliding in

  // The egg breaks instead of streaming.
  k.h.advance(1.0);
  k.pour(3);
  k.pour(4);
  k.press(cake::BatterStage::kToolHome, {{950, 350}, kTools[4].pourPoint});
  EXPECT_FALSE(s.pourStream->isVisible());
  EXPECT_FALSE(s.tools[5]->isVisible());
  EXPECT_EQ(k.view->dragItem()->picture(), "SCV_V3EggBreak_Anim0.png");
  // Late in the two seconds the break has reached its last checked picture, so the animation has
  // advanced from picture 0 to 3.
  k.h.advance(1.85);
  EXPECT_EQ(k.view->dragItem()->picture(), "SCV_V3EggBreak_Anim3.png");
  k.lift(kTools[4].pourPoint);
}

TEST(SweetCakeBatter, TheBlenderEndsTheStageFourSecondsAfterItsDropWithFiveMixingPictures) {
  Batter k;
  for (int n = 1; n <= 7; ++n) k.pour(n);
  ASSERT_EQ(k.progress().step, 8);
  Sprite* mix = k.s().layers[7];
  k.press(cake::BatterStage::kToolHome, {{950, 350}, kTools[7].pourPoint});
  // Read straight after the drop, before the lift, so that the times below count from the drop.
  const double dropped = Director::instance().time();
  EXPECT_EQ(k.view->dragItem()->picture(), "SCV_V3Blender_Use2.png");
  EXPECT_TRUE(mix->isVisible());
  ASSERT_FALSE(k.h.audioEvents().empty());
  EXPECT_TRUE(k.h.audioEvents().back().loop);
  k.lift(kTools[7].pourPoint);

  std::set<std::string> pictures;
  std::vector<double> changes;
  std::string last = mix->picture();
  // The six-second limit ends the loop if the button never appears; the check for 4 s then fails
  // instead of the test hanging.
  while (!k.view->nextButton()->isVisible() && Director::instance().time() - dropped < 6) {
    k.h.step();
    // Only changes are recorded, so the picture shown at the drop is not part of the set.
    if (mix->picture() != last) {
      last = mix->picture();
      pictures.insert(last);
      changes.push_back(Director::instance().time() - dropped);
    }
  }
  const double ended = Director::instance().time() - dropped;
  EXPECT_NEAR(ended, 4.0, 0.05);
  EXPECT_EQ(pictures, (std::set<std::string>{"SCV_V3BowlMix_Anim1.png", "SCV_V3BowlMix_Anim2.png",
                                             "SCV_V3BowlMix_Anim3.png", "SCV_V3BowlMix_Anim4.png",
                                             "SCV_V3BowlMix_Anim5.png"}));
  ASSERT_EQ(changes.size(), 5u);
  // The changes are due at 0.8, 1.6, 2.4, 3.2 and 4.0 s, the last one together with the end of the
  // stage.
  for (size_t i = 0; i < changes.size(); ++i) EXPECT_NEAR(changes[i], 0.8 * (i + 1), 0.05);
  EXPECT_EQ(k.view->dragItem()->position(), KitchenFrame::kParked);
  EXPECT_FALSE(k.view->dragItem()->isRunningAction());
  EXPECT_FALSE(mix->isRunningAction());
  // The mixing sound loops, so it needs an explicit stop when the stage ends.
  EXPECT_EQ(k.h.audioEvents().back().kind, "stop");
}
