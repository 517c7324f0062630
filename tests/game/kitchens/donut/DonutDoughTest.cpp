// The donut kitchen's dough: rolling counts only on the dough, the cutter cuts rings 1, 2, 3 in
// that order wherever it touches, and the rings can be carried only once all three are cut.
#include "tests/game/kitchens/donut/DonutTest.h"

using namespace eng;
using donut_test::Donut;

namespace {
constexpr Vec2 kPinHome{1196, 170};
constexpr Vec2 kCutterHome{1176, 288};
constexpr Vec2 kOnDoughA{680, 244}, kOnDoughB{750, 244};
constexpr Vec2 kOffDoughA{400, 640}, kOffDoughB{480, 640};
constexpr Vec2 kRingAt[3] = {{638, 276}, {784, 288}, {718, 202}};
constexpr Vec2 kTray{232, 244};

struct Dough : Donut {
  Dough() : Donut(2) {}
  const donut::DoughStage::View& s() const { return stage<donut::DoughStage>(); }
  void rollFlat() {
    press(kPinHome);
    wiggle(kOnDoughA, kOnDoughB, 200);
    lift(kOnDoughA);
    h.advance(1.3);  // the cutter comes in
  }
  void cutAt(Vec2 onDough) {
    dragTo(kCutterHome, onDough);
    h.advance(2.05);  // the touch pause after each cut
  }
};
}  // namespace

TEST(DonutDough, RollingCountsOnlyWhileThePinTouchesTheDough) {
  struct Step {
    int counted;
    const char* picture;
  };
  const Step steps[] = {{49, "DonutView_GoynuAnim1.png"},  {50, "DonutView_GoynuAnim2.png"},
                        {100, "DonutView_GoynuAnim3.png"}, {149, "DonutView_GoynuAnim3.png"},
                        {150, "DonutView_GoynuAnim4.png"}, {199, "DonutView_GoynuAnim4.png"}};
  Dough k;
  k.h.advance(0.1);
  EXPECT_TRUE(k.handShown());
  k.press(kPinHome);
  EXPECT_TRUE(k.s().pinHeld);
  k.wiggle(kOffDoughA, kOffDoughB, 60);
  EXPECT_EQ(k.s().moves, 0);
  EXPECT_EQ(k.played("reset_sfx.mp3"), 0);
  int made = 0;
  for (const Step& st : steps) {
    SCOPED_TRACE(std::to_string(st.counted) + " counted moves");
    k.wiggle(kOnDoughA, kOnDoughB, st.counted - made);
    made = st.counted;
    k.wiggle(kOffDoughA, kOffDoughB, 4);  // off the dough again: nothing counts
    EXPECT_EQ(k.s().moves, made);
    EXPECT_EQ(k.s().doughSheet->picture(), st.picture);
  }
  k.wiggle(kOnDoughA, kOnDoughB, 1);
  EXPECT_EQ(k.s().doughSheet->picture(), "DonutView_GoynuAnim5.png");
  EXPECT_EQ(k.s().moves, 0);
  EXPECT_FALSE(k.s().pinHeld);
  EXPECT_EQ(k.s().rollingPin->opacity(), DonutView::kUsed);
  EXPECT_GE(k.played("reset_sfx.mp3"), 2);
  k.lift(kOnDoughA);
  k.h.advance(1.25);
  EXPECT_EQ(k.s().ringCutter->position(), kCutterHome);
  EXPECT_EQ(k.played("pop_up_open 2.mp3"), 1);
  EXPECT_EQ(k.s().doughSheet->picture(), "DonutView_CutShapeBack.png");
  for (Sprite* front : k.s().ringFronts) EXPECT_TRUE(front->isVisible());
}

TEST(DonutDough, ThePinReleasedGoesHomeAndKeepsItsCount) {
  Dough k;
  k.press(kPinHome);
  k.wiggle(kOnDoughA, kOnDoughB, 30);
  k.lift(kOnDoughA);
  EXPECT_EQ(k.s().rollingPin->position(), kPinHome);
  EXPECT_TRUE(k.handShown());
  EXPECT_EQ(k.s().moves, 30);
}

TEST(DonutDough, TheCutterCutsRingOneThenTwoThenThreeWhereverItTouchesTheDough) {
  Dough k;
  k.rollFlat();
  // The far right edge, the left edge, the middle: always the next ring in order.
  const Vec2 touches[3] = {{870, 150}, {560, 330}, {714, 244}};
  for (int ring = 0; ring < 3; ++ring) {
    SCOPED_TRACE("cut " + std::to_string(ring + 1));
    // Before the last cut the cut rings cannot be lifted.
    k.press(kRingAt[0]);
    EXPECT_FALSE(k.s().ringCarrying);
    k.lift(kRingAt[0]);
    k.dragTo(kCutterHome, touches[ring]);
    EXPECT_EQ(k.s().ringCutter->position(), kRingAt[ring]);
    EXPECT_FALSE(k.s().ringFronts[static_cast<size_t>(ring)]->isVisible());
    EXPECT_FALSE(Director::instance().dispatcher().isEnabled()) << "a cut pauses the touches for 2 s";
    for (int later = ring + 1; later < 3; ++later) EXPECT_TRUE(k.s().ringFronts[static_cast<size_t>(later)]->isVisible());
    k.h.advance(2.05);
  }
  EXPECT_EQ(k.played("Puzzle Put.mp3"), 3);
  for (Sprite* front : k.s().ringFronts) EXPECT_EQ(front->opacity(), DonutView::kReady);
  k.h.advance(0.1);  // the tray comes in 1.4 s after the last cut, over 0.7 s
  EXPECT_EQ(k.s().tray->position(), kTray);
  EXPECT_TRUE(k.handShown());
}

TEST(DonutDough, TheThreeRingsGoOntoTheTrayAndTheNextButtonShows) {
  Dough k;
  k.rollFlat();
  for (Vec2 at : {kOnDoughA, kOnDoughB, kOnDoughA}) k.cutAt(at);
  // A ring dropped beside the tray goes back to the dough.
  k.dragTo(kRingAt[1], {500, 640});
  EXPECT_TRUE(k.s().ringCuts[1]->isVisible());
  EXPECT_FALSE(k.s().carriedDonut->isVisible());
  EXPECT_FALSE(k.s().trayDonuts[1]->isVisible());
  for (int ring : {1, 0, 2}) {
    k.dragTo(kRingAt[ring], kTray);
    EXPECT_TRUE(k.s().trayDonuts[static_cast<size_t>(ring)]->isVisible()) << ring;
    EXPECT_FALSE(k.s().ringCuts[static_cast<size_t>(ring)]->isVisible()) << ring;
  }
  EXPECT_TRUE(k.nextShown());
  EXPECT_EQ(k.s().moves, 0);
  // A ring already on the tray cannot be taken again.
  k.press(kRingAt[0]);
  EXPECT_FALSE(k.s().ringCarrying);
}
