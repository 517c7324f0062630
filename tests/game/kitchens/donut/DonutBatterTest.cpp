// The donut kitchen's batter: six tools come in one after the other and go into the bowl; the
// egg, the packet with its scissors, and the whisk whose stirring survives lifting it.
#include "engine/Actions.h"
#include "tests/game/kitchens/donut/DonutTest.h"

using namespace eng;
using donut_test::Donut;

namespace {
constexpr Vec2 kBowl{660, 272};
constexpr Vec2 kAwayFromBowl{300, 640};
constexpr Vec2 kScissorsHome{276, 254};
constexpr Vec2 kPacketCorner{650, 404};
// The whisk's tip is 80 below the finger: these put it in the bowl, and far above it.
constexpr Vec2 kStirA{620, 352}, kStirB{700, 352};
constexpr Vec2 kAboveA{620, 700}, kAboveB{700, 700};

struct Batter : Donut {
  Batter() : Donut(1) {}
  const donut::BatterStage::View& s() const { return stage<donut::BatterStage>(); }
  Vec2 home(int tool) const { return donut::BatterStage::kToolHome[static_cast<size_t>(tool - 1)]; }
  // Tools 1 to `last` into the bowl (the packet cut open), each waited for.
  void pourUpTo(int last) {
    for (int tool = 1; tool <= last; ++tool) {
      waitForTool(tool);
      dragTo(home(tool), kBowl);
      if (tool == 4) {
        h.advance(1.05);  // the scissors come in
        dragTo(kScissorsHome, kPacketCorner);
      }
    }
  }
};
}  // namespace

TEST(DonutBatter, OnlyTheFirstToolIsReachableAtTheStart) {
  Batter k;
  EXPECT_EQ(donut_test::missingFiles(), std::vector<std::string>{});
  EXPECT_TRUE(k.s().thumbs[0]->isFlippedX());
  // Thumb 1 is still on its way; where thumb 2 will land nothing answers yet.
  k.h.advance(0.5);
  k.h.tap(k.home(2));
  EXPECT_EQ(k.played("tap button.mp3"), 0);
  EXPECT_FALSE(k.s().toolDragging);
  for (int tool = 2; tool <= 6; ++tool)
    EXPECT_GT(k.s().thumbs[static_cast<size_t>(tool - 1)]->boundingBox().minX(), 1400) << "tool " << tool;

  k.h.advance(0.6);
  EXPECT_EQ(k.s().thumbs[0]->position(), k.home(1));
  EXPECT_EQ(k.played("Tool Entry & Exit 1.mp3"), 1);
  EXPECT_TRUE(k.handShown());
  k.press(k.home(1));
  EXPECT_TRUE(k.s().toolDragging);
  EXPECT_EQ(k.s().selectedTool, 1);
  EXPECT_FALSE(k.handShown());
}

TEST(DonutBatter, EachToolGoesIntoTheBowlAndTheNextOneComesIn) {
  struct Pour {
    int tool;
    const char* sound;
    double itemFullAfter;  // the bowl item's wait and growth
  };
  const Pour pours[] = {{1, "add_water.mp3", 1.2}, {2, "flour pour.mp3", 1.2}, {3, "EggCrackSFX.mp3", 2.3}};
  Batter k;
  for (const Pour& p : pours) {
    SCOPED_TRACE("tool " + std::to_string(p.tool));
    k.waitForTool(p.tool);
    k.dragTo(k.home(p.tool), kBowl);
    EXPECT_FALSE(k.s().toolDragging);
    EXPECT_EQ(k.played(p.sound), 1);
    Sprite* item = k.s().bowlItems[static_cast<size_t>(p.tool - 1)];
    EXPECT_FLOAT_EQ(item->scale(), 0);
    k.h.advance(p.itemFullAfter + 0.05);
    EXPECT_FLOAT_EQ(item->scale(), 1);
  }
  k.waitForTool(4);
}

TEST(DonutBatter, AnEggDroppedAnywhereButTheBowlGoesBackIntoTheCarton) {
  Batter k;
  k.pourUpTo(2);
  k.waitForTool(3);
  k.press(k.home(3), {kAwayFromBowl});
  EXPECT_TRUE(k.s().dragEgg->isVisible());
  EXPECT_FALSE(k.s().cartonEggs[1]->isVisible());
  EXPECT_TRUE(k.s().cartonEggs[0]->isVisible());
  k.lift(kAwayFromBowl);
  EXPECT_FALSE(k.s().dragEgg->isVisible());
  EXPECT_TRUE(k.s().cartonEggs[1]->isVisible());
  EXPECT_EQ(k.s().thumbs[2]->position(), k.home(3));
  EXPECT_TRUE(k.handShown());
  EXPECT_EQ(k.played("EggCrackSFX.mp3"), 0);
  // It can be taken again, and this time it goes in.
  k.dragTo(k.home(3), kBowl);
  EXPECT_EQ(k.played("EggCrackSFX.mp3"), 1);
}

TEST(DonutBatter, ThePacketWaitsAtTheBowlUntilTheScissorsCutItsCorner) {
  Batter k;
  k.pourUpTo(3);
  k.waitForTool(4);
  k.dragTo(k.home(4), kBowl);
  EXPECT_EQ(k.s().dragPacket->position(), Vec2(674, 416));
  k.h.advance(1.05);
  EXPECT_EQ(k.s().scissors->position(), kScissorsHome);
  EXPECT_TRUE(k.handShown());
  EXPECT_FLOAT_EQ(k.s().bowlItems[3]->scale(), 0);

  // Released elsewhere, the scissors go back with the hint; nothing is cut.
  k.dragTo(kScissorsHome, kAwayFromBowl);
  EXPECT_EQ(k.s().scissors->position(), kScissorsHome);
  EXPECT_TRUE(k.handShown());
  k.h.advance(3);
  EXPECT_FLOAT_EQ(k.s().bowlItems[3]->scale(), 0);
  EXPECT_NE(k.view->tools().state(5), ToolFlow::State::Ready);

  const int cutsBefore = k.played("Tool Entry & Exit 1.mp3");
  k.dragTo(kScissorsHome, kPacketCorner);
  EXPECT_FLOAT_EQ(k.s().scissors->rotation(), -60);
  EXPECT_TRUE(k.s().packetCorner->isVisible());
  EXPECT_EQ(k.played("Tool Entry & Exit 1.mp3"), cutsBefore + 1);
  k.h.advance(1.45);
  EXPECT_FLOAT_EQ(k.s().bowlItems[3]->scale(), 1);
  EXPECT_FALSE(k.s().dragPacket->isVisible());
  EXPECT_TRUE(k.s().packetInThumb->isVisible());
  k.waitForTool(5);
}

TEST(DonutBatter, TheWhiskKeepsItsCountWhenLiftedAndTheBatterChangesAtEachStep) {
  struct Step {
    int moves;  // counted moves made before the check
    const char* picture;
  };
  const Step steps[] = {{99, "DonutView_BowlItem1.png"},      {100, "DonutView_BowlMixAnim1.png"},
                        {149, "DonutView_BowlMixAnim1.png"},  {150, "DonutView_BowlMixAnim2.png"},
                        {300, "DonutView_BowlMixAnim3.png"},  {450, "DonutView_BowlMixAnim4.png"},
                        {599, "DonutView_BowlMixAnim4.png"},  {600, "DonutView_BowlMixAnim5.png"}};
  Batter k;
  k.pourUpTo(5);
  k.waitForTool(6);
  Sprite* mix = k.s().bowlItems[0];
  int made = 0;
  for (const Step& st : steps) {
    SCOPED_TRACE(std::to_string(st.moves) + " moves");
    // Each stretch with the finger lifted in between, and some moves above the bowl that count nothing.
    k.press(k.home(6));
    k.wiggle(kAboveA, kAboveB, 20);
    EXPECT_EQ(k.s().stirs, made);
    k.wiggle(kStirA, kStirB, st.moves - made);
    made = st.moves;
    EXPECT_EQ(mix->picture(), st.picture);
    if (made < 600) {
      EXPECT_EQ(k.s().stirs, made);
      k.lift(kStirA);
      EXPECT_EQ(k.s().thumbs[5]->position(), k.home(6));
      EXPECT_EQ(k.s().stirs, made) << "lifting the whisk lost the stirring";
    }
    if (made == 100) {
      for (int i = 1; i < 5; ++i) EXPECT_FALSE(k.s().bowlItems[static_cast<size_t>(i)]->isVisible());
    }
  }
  EXPECT_EQ(k.s().stirs, 0);
  EXPECT_FALSE(k.s().toolDragging);
  EXPECT_TRUE(k.nextShown());
  EXPECT_TRUE(k.view->nextButton()->isRunningAction());
  // The stirring sound plays at most once a second.
  EXPECT_LE(k.played("pour.mp3"), 14);
  EXPECT_GE(k.played("pour.mp3"), 5);
  k.lift(kStirA);
  k.h.advance(1.3);
  EXPECT_GT(k.s().thumbs[5]->position().x, 1400);
}
