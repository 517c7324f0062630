// The pizza kitchen's cutting stage: five vegetables come in, are tipped onto the board and cut
// with the knife along the cut line, each with its own number of cuts.
#include <gtest/gtest.h>

#include <vector>

#include "game/kitchens/pizza/CuttingStage.h"
#include "tests/game/kitchens/pizza/PizzaViewTestSupport.h"

using namespace eng;
using pizza_test::PizzaKitchen;

namespace {
constexpr Vec2 kContainerAt{184, 250};
constexpr Vec2 kKnifeHome{1093, 257};

struct Cutting : PizzaKitchen {
  Cutting() : PizzaKitchen(3) {}
  const pizza::CuttingStage::View& c() const { return view->stageOf<pizza::CuttingStage>()->view(); }
  Sprite* knife() const { return c().knife; }
  Sprite* line() const { return c().cutLine; }
  const pizza::CuttingStage::Vegetable& veg(int k) const { return view->stageOf<pizza::CuttingStage>()->vegetable(k); }
  // Taps the current container once it has arrived; returns once the knife is ready.
  void tipOut() {
    const int k = c().current;
    ASSERT_TRUE(waitUntil([&] { return veg(k).container->opacity() == PizzaView::kReady; }, 5)) << "vegetable " << k;
    waitForInput();
    h.tap(kContainerAt);
    ASSERT_TRUE(waitUntil([&] { return knife()->opacity() == PizzaView::kReady; }, 3)) << "vegetable " << k;
  }
  // One stroke of the knife from its home to the left across the board.
  void stroke() {
    waitForInput();
    h.drag({knife()->position(), {420, kKnifeHome.y}}, 0.6);
  }
};
}  // namespace

TEST(PizzaCutting, AContainerCannotBeTappedBeforeItHasArrived) {
  Cutting k;
  EXPECT_EQ(k.played("Tool Entry & Exit 1.mp3"), 1);
  k.h.advance(0.3);  // on its way in
  const Vec2 on = k.veg(1).container->position();
  k.h.tap(on);
  EXPECT_EQ(k.played("tap button.mp3"), 0);
  EXPECT_EQ(k.veg(1).container->opacity(), PizzaView::kUsed);
  EXPECT_FALSE(k.view->dragItem()->isRunningAction());
  k.h.advance(0.3);
  EXPECT_EQ(k.veg(1).container->position(), kContainerAt);
  EXPECT_EQ(k.veg(1).container->opacity(), PizzaView::kReady);
  // The stage's own hand pulses on the container.
  EXPECT_EQ(k.view->dragItem()->position(), kContainerAt);
  EXPECT_TRUE(k.view->dragItem()->isRunningAction());

  k.h.tap(kContainerAt);
  EXPECT_EQ(k.played("tap button.mp3"), 1);
  EXPECT_FALSE(k.view->dragItem()->isVisible());
  k.h.advance(0.65);
  EXPECT_EQ(k.veg(1).contents->picture(), "PV_S3_Bowl_CutItm_1_2.png");
  EXPECT_GT(k.veg(1).onBoard->scaleX(), 0.5f);
  EXPECT_EQ(k.knife()->opacity(), PizzaView::kUsed);
  k.h.advance(0.5);
  EXPECT_EQ(k.knife()->position(), kKnifeHome);
  EXPECT_EQ(k.knife()->opacity(), PizzaView::kReady);
  k.h.tap(kContainerAt);  // the empty container is on its way out
  EXPECT_EQ(k.played("tap button.mp3"), 1);
}

// Each vegetable: the strokes it takes before it leaves, where the cut line stood for each, and
// the pictures it showed.
TEST(PizzaCutting, EachVegetableTakesItsOwnNumberOfCutsAlongALineSteppingLeft) {
  struct Row {
    int cuts;
    std::vector<float> lineAt;
  };
  const Row rows[] = {
      {4, {755, 725, 695, 665}},
      {5, {755, 725, 695, 665, 635}},
      {1, {680}},
      {7, {695, 675, 655, 635, 615, 595, 575}},
      {10, {795, 760, 725, 690, 655, 620, 585, 550, 515, 480}},
  };
  Cutting k;
  for (int v = 1; v <= 5; ++v) {
    SCOPED_TRACE("vegetable " + std::to_string(v));
    const Row& row = rows[v - 1];
    k.tipOut();
    std::vector<float> lineAt;
    for (int cut = 1; cut <= row.cuts + 1 && k.c().current == v; ++cut) {
      if (cut > row.cuts) {
        ADD_FAILURE() << "still on the board after " << row.cuts << " cuts";
        break;
      }
      lineAt.push_back(k.line()->position().x);
      EXPECT_EQ(k.line()->position().y, 296);
      int knifeSounds = k.played("Knief.mp3");
      k.stroke();
      ASSERT_EQ(k.played("Knief.mp3"), knifeSounds + 1) << "cut " << cut;
      EXPECT_FALSE(k.line()->isVisible());
      if (cut < row.cuts) {
        k.h.advance(0.55);  // the knife has come down
        EXPECT_EQ(k.veg(v).onBoard->picture(),
                  "PV_S3_CutItemAnim_" + std::to_string(v) + "_" + std::to_string(cut + 1) + ".png");
        EXPECT_EQ(k.knife()->opacity(), PizzaView::kReady);
      } else {
        k.h.advance(0.55);
        EXPECT_EQ(k.knife()->opacity(), PizzaView::kUsed);  // done with this one
        if (v == 3) {
          for (Sprite* piece : k.c().pieces) EXPECT_TRUE(piece->isVisible());
          EXPECT_FALSE(k.veg(3).onBoard->isVisible());
        }
        // It waits 1 s and leaves (0.5 s); then the next one comes.
        ASSERT_TRUE(k.waitUntil([&] { return k.c().current != v; }, 3));
        EXPECT_FALSE(k.veg(v).onBoard->isVisible());
      }
    }
    EXPECT_EQ(lineAt, row.lineAt);
    EXPECT_EQ(k.c().cutCount, 1);
  }
  // After the fifth the knife leaves and the next button shows.
  EXPECT_EQ(k.c().current, 1);
  EXPECT_EQ(k.view->nextButton()->opacity(), 255);
  k.h.advance(0.6);
  EXPECT_GT(k.knife()->position().x, 1400);
  for (Sprite* piece : k.c().pieces) EXPECT_FALSE(piece->isVisible());
}

TEST(PizzaCutting, AKnifeDragThatNeverTouchesTheCutLineSendsTheKnifeHomeAndCountsNoCut) {
  Cutting k;
  k.tipOut();
  k.waitForInput();
  k.h.drag({kKnifeHome, {1093, 600}, {1300, 650}}, 0.5);
  EXPECT_EQ(k.knife()->tag(), 0);
  EXPECT_FALSE(k.line()->isVisible());
  EXPECT_EQ(k.h.effectsPlayed().back(), "Panel Exit.mp3");
  EXPECT_EQ(k.played("Knief.mp3"), 0);
  EXPECT_EQ(k.c().cutCount, 1);
  EXPECT_EQ(k.veg(1).onBoard->picture(), "PV_S3_CutItemAnim_1_1.png");
  EXPECT_TRUE(k.view->isTouchLocked());
  k.h.advance(0.55);
  EXPECT_EQ(k.knife()->position(), kKnifeHome);
  EXPECT_EQ(k.knife()->opacity(), PizzaView::kReady);
  EXPECT_TRUE(k.knife()->isRunningAction());  // it pulses again
  // Picked up again at once, it cuts.
  k.stroke();
  EXPECT_EQ(k.played("Knief.mp3"), 1);
  k.h.advance(0.55);
  EXPECT_EQ(k.c().cutCount, 2);
  EXPECT_EQ(k.veg(1).onBoard->picture(), "PV_S3_CutItemAnim_1_2.png");
}
