// The donut kitchen's fruit and fruit cream: the two-page fruit panel, the cuts each fruit
// takes (one drag per cut, and only at the cut point), the glass of the chosen fruit and the
// whisk that stirs while its own box meets the bowl's.
#include "tests/game/kitchens/donut/DonutTest.h"

using namespace eng;
using donut_test::Donut;

namespace {
constexpr Vec2 kArrowUp{1298, 585}, kArrowDown{1298, 131};
constexpr Vec2 kIconAt[5] = {{1296, 503}, {1298, 361}, {1298, 219}, {1296, 503}, {1298, 361}};

struct Fruit : Donut {
  Fruit() : Donut(4, 2) {}
  const donut::FruitStage::View& s() const { return stage<donut::FruitStage>(); }
  void choose(int fruit) {
    if (fruit >= 4) {
      h.tap(kArrowDown);
      h.advance(0.45);
    }
    h.tap(kIconAt[fruit - 1]);
    h.advance(1.55);  // the panel leaves, the knife comes in, the touch pause ends
  }
  void cut() {
    dragTo(donut::FruitStage::kKnifeHome, donut::FruitStage::kCutPoint);
    h.advance(1.7);  // the stroke and the way back
  }
};

struct Cream : Donut {
  explicit Cream(int fruit) : Donut(5, fruit) {}
  const donut::FruitCreamStage::View& s() const { return stage<donut::FruitCreamStage>(); }
  Vec2 home(int tool) const { return donut::FruitCreamStage::kToolHome[static_cast<size_t>(tool - 1)]; }
  void pourAll() {
    for (int tool = 1; tool <= 5; ++tool) {
      waitForTool(tool);
      dragTo(home(tool), s().bowl->position());
    }
    waitForTool(6);
  }
};
}  // namespace

TEST(DonutFruit, ThePanelPagesOnlyWhereThereIsAPageAndEachChangePulsesTheArrow) {
  Fruit k;
  EXPECT_FALSE(k.handShown());
  k.h.tap(kArrowUp);  // the first page: nothing above it
  EXPECT_EQ(k.played("tap button.mp3"), 0);
  EXPECT_EQ(k.s().page, 0);

  k.h.tap(kArrowDown);
  EXPECT_EQ(k.played("tap button.mp3"), 1);
  EXPECT_TRUE(k.s().arrowDown->isRunningAction());
  for (int f = 0; f < 3; ++f) EXPECT_FLOAT_EQ(k.s().icons[static_cast<size_t>(f)]->scale(), 0) << f + 1;
  k.h.advance(0.45);
  for (int f = 3; f < 5; ++f) EXPECT_FLOAT_EQ(k.s().icons[static_cast<size_t>(f)]->scale(), 1) << f + 1;
  EXPECT_EQ(k.s().arrowDown->opacity(), 150);
  k.h.tap(kArrowDown);  // the last page: nothing below it
  EXPECT_EQ(k.played("tap button.mp3"), 1);
  EXPECT_EQ(k.s().page, 1);

  k.h.tap(kArrowUp);
  EXPECT_EQ(k.played("tap button.mp3"), 2);
  EXPECT_TRUE(k.s().arrowUp->isRunningAction());
  k.h.advance(0.45);
  EXPECT_EQ(k.s().page, 0);
  EXPECT_FLOAT_EQ(k.s().icons[0]->scale(), 1);
  EXPECT_FLOAT_EQ(k.s().icons[3]->scale(), 0);
}

TEST(DonutFruit, AHiddenIconCannotBeChosen) {
  Fruit k;
  k.h.tap(kArrowDown);
  k.h.advance(0.45);
  k.h.tap(kIconAt[2]);  // fruit 3's place, empty on the second page
  EXPECT_EQ(FruitId, 2);
  k.h.tap(kArrowUp);
  k.h.advance(0.45);
  k.h.tap(kIconAt[0]);  // fruit 4 hides under fruit 1 on the first page
  EXPECT_EQ(FruitId, 1);
  for (Sprite* piece : k.s().pieces[0]) EXPECT_FLOAT_EQ(piece->scale(), 1);
  for (Sprite* piece : k.s().pieces[3]) EXPECT_FLOAT_EQ(piece->scale(), 0);
  EXPECT_FALSE(Director::instance().dispatcher().isEnabled());
  k.h.advance(1.55);
  EXPECT_EQ(k.s().knife->position(), donut::FruitStage::kKnifeHome);
  EXPECT_GT(k.s().panel->position().x, 1400 + 78);
  EXPECT_TRUE(k.handShown());
}

TEST(DonutFruit, EachFruitTakesItsOwnNumberOfCutsOneDragEach) {
  struct Case {
    int fruit, cuts;
  };
  for (Case c : {Case{1, 2}, Case{2, 2}, Case{3, 1}, Case{4, 3}, Case{5, 1}}) {
    SCOPED_TRACE("fruit " + std::to_string(c.fruit));
    Fruit k;
    k.choose(c.fruit);
    ASSERT_EQ(FruitId, c.fruit);
    EXPECT_EQ(donut::FruitStage::cutsFor(c.fruit), c.cuts);
    for (int n = 1; n <= c.cuts; ++n) {
      EXPECT_FALSE(k.nextShown()) << "before cut " << n;
      k.cut();
      EXPECT_EQ(k.s().cuts, n);
      EXPECT_EQ(k.played("knife.mp3"), n);
    }
    EXPECT_TRUE(k.nextShown());
    k.dragTo(donut::FruitStage::kKnifeHome, donut::FruitStage::kCutPoint);  // the knife is done: no more cuts
    EXPECT_EQ(k.s().cuts, c.cuts);
    if (c.fruit == 3) {
      EXPECT_EQ(k.s().pieces[2][0]->opacity(), 0);
      EXPECT_EQ(k.s().pieces[2][1]->opacity(), 255);
    }
    k.h.advance(1.5);
    EXPECT_LT(k.s().knife->position().y, 0) << "the knife has gone";
  }
}

TEST(DonutFruit, OneDragCutsOnceAndAStrokeThatMissesTheCutPointCutsNothing) {
  Fruit k;
  k.choose(4);
  // Over the cut point, away and back again in one drag: one cut.
  k.press(donut::FruitStage::kKnifeHome, {donut::FruitStage::kCutPoint, {900, 500}, donut::FruitStage::kCutPoint});
  k.lift(donut::FruitStage::kCutPoint);
  EXPECT_EQ(k.s().cuts, 1);
  k.h.advance(1.7);
  EXPECT_TRUE(k.handShown()) << "back home, the hand shows the next cut";
  // Across the fruit's edge but not over the cut point: nothing, and the knife goes home.
  k.dragTo(donut::FruitStage::kKnifeHome, {850, 480});
  EXPECT_EQ(k.s().cuts, 1);
  EXPECT_EQ(k.s().knife->position(), donut::FruitStage::kKnifeHome);
  EXPECT_TRUE(k.handShown());
  EXPECT_EQ(k.played("knife.mp3"), 1);
}

TEST(DonutFruitCream, TheGlassShowsTheChosenFruitAndTheToolsComeInOneAfterTheOther) {
  Cream k(3);
  EXPECT_EQ(k.s().glassContents->picture(), "DonutView_FruitGlassF3.png");
  EXPECT_EQ(k.s().drops[0]->picture(), "DonutView_FruitDrop3.png");
  k.h.advance(0.5);
  k.h.tap(k.home(2));  // tool 2's place: still empty
  EXPECT_EQ(k.played("tap button.mp3"), 0);
  k.pourAll();
  EXPECT_EQ(k.s().bowlItems[4]->picture(), "DonutView_FruitBowlF3.png");
  EXPECT_EQ(k.s().bowlItems[4]->opacity(), 255);
  EXPECT_EQ(k.played("pour_seeds.mp3"), 1);
  EXPECT_EQ(k.played("Tool Entry & Exit 1.mp3"), 6);
}

// Each tool tilts over the bowl and pours for 3 s: the jug turns over 0.2 s first, and only then
// does its water run; the item it fills grows in (the fruit fades in), then the tool leaves.
TEST(DonutFruitCream, EachToolPoursItsOwnWayIntoItsPartOfTheBowl) {
  enum Stream { PourAnim, Water, Powder, None };
  struct Case {
    int tool;
    const char* sound;
    Stream stream;
    float tilt;
    int item;        // the bowl item it fills
    double fullAt;   // seconds after the drop when the item is full
  };
  const Case cases[] = {{1, "add_water.mp3", PourAnim, -80, 1, 1.2},  {2, "add_water.mp3", Water, -130, 2, 1.2},
                        {3, "flour pour.mp3", Powder, -90, 4, 1.2},   {4, "add_water.mp3", PourAnim, -80, 3, 1.2},
                        {5, "pour_seeds.mp3", None, -80, 5, 2.2}};
  Cream k(2);
  for (const Case& c : cases) {
    SCOPED_TRACE("tool " + std::to_string(c.tool));
    k.waitForTool(c.tool);
    const int sounds = k.played(c.sound);
    Sprite* stream = c.stream == PourAnim ? k.s().pourAnim
                     : c.stream == Water  ? k.s().waterStream
                     : c.stream == Powder ? k.s().powderStream
                                          : nullptr;
    Sprite* tool = k.s().tools[static_cast<size_t>(c.tool - 1)];
    Sprite* item = k.s().bowlItems[static_cast<size_t>(c.item - 1)];
    k.dragTo(k.home(c.tool), k.s().bowl->position());
    EXPECT_EQ(k.played(c.sound), sounds + 1);
    EXPECT_EQ(tool->opacity(), DonutView::kUsed);
    if (c.stream == Water) {
      EXPECT_FALSE(stream->isVisible()) << "the jug pours only once it has turned";
      EXPECT_GT(tool->rotation(), c.tilt);
    }
    k.h.advance(0.25);
    EXPECT_FLOAT_EQ(tool->rotation(), c.tilt);
    if (stream) {
      EXPECT_TRUE(stream->isVisible());
    }
    k.h.advance(c.fullAt - 0.25 + 0.05);
    if (c.stream == None) {
      EXPECT_EQ(item->opacity(), 255);
      EXPECT_EQ(item->picture(), "DonutView_FruitBowlF2.png");
    } else {
      EXPECT_FLOAT_EQ(item->scale(), 1);
    }
    k.h.advance(3.3 - c.fullAt - 0.05);
    if (stream) {
      EXPECT_FALSE(stream->isVisible()) << "the pour is over";
    }
    EXPECT_NE(k.view->tools().state(c.tool + 1), ToolFlow::State::Ready) << "the next tool waits until this one has left";
  }
  k.waitForTool(6);
}

TEST(DonutFruitCream, TheWhiskStirsWhileItsOwnBoxMeetsTheBowl) {
  Cream k(5);
  k.pourAll();
  const Vec2 bowl = k.s().bowl->position();
  // Just above the bowl the whisk's box misses it; a little lower it meets it (no tip below
  // the finger here, unlike the batter's whisk).
  const Vec2 missA = bowl + Vec2{-30, 290}, missB = bowl + Vec2{30, 290};
  const Vec2 meetA = bowl + Vec2{-30, 226}, meetB = bowl + Vec2{30, 226};
  k.press(k.home(6), {missA});
  k.wiggle(missA, missB, 40);
  EXPECT_EQ(k.s().stirs, 0);
  struct Step {
    int moves;
    const char* picture;
  };
  const Step steps[] = {{99, "DonutView_FruitMixBowlItem1.png"}, {100, "DonutView_FruitBowlAnim5_1.png"},
                        {150, "DonutView_FruitBowlAnim5_2.png"}, {300, "DonutView_FruitBowlAnim5_5.png"},
                        {349, "DonutView_FruitBowlAnim5_5.png"}, {350, "DonutView_FruitBowlAnim5_6.png"}};
  int made = 0;
  for (const Step& st : steps) {
    k.wiggle(meetA, meetB, st.moves - made);
    made = st.moves;
    EXPECT_EQ(k.s().bowlItems[0]->picture(), st.picture) << st.moves;
  }
  EXPECT_FALSE(k.s().bowlItems[1]->isVisible());
  EXPECT_TRUE(k.nextShown());
  EXPECT_FALSE(k.s().toolDragging);
}
