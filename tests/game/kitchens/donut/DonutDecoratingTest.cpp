// The donut kitchen's decorating: three categories of ten, the lists that scroll up when a
// category opens, the pulsing thumb, and the level that completes with categories 2 and 3, once.
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"
#include "game/screens/SettingPanel.h"
#include "tests/game/kitchens/donut/DonutTest.h"

using namespace eng;
using donut_test::Donut;

namespace {
// Indexed by category minus one. They hold only while the category panel is in place, so an open
// list must be closed before one of these is tapped again.
constexpr Vec2 kCategoryAt[3] = {{1296, 503}, {1298, 361}, {1298, 219}};
constexpr Vec2 kClose{1356, 603};

struct Decorating : Donut {
  Decorating() : Donut(7) {}
  const donut::DecoratingStage::View& s() const { return stage<donut::DecoratingStage>(); }
  // Categories are numbered from 1, as in the picture names, while the stage's arrays start at 0.
  void open(int category) {
    h.tap(kCategoryAt[category - 1]);
    h.advance(2.05);  // the panels have swapped and the list has scrolled to its top
  }
  // Thumbs 1 to 3 show at the top of the list.
  static Vec2 thumbAt(int k) { return {1300, 510.0f - 130 * static_cast<float>(k - 1)}; }
  // Needs open() first, since thumbAt() assumes a list resting at its top: item 2 is then tapped
  // at y 510 - 130 = 380. Only items 1 to 3 can be chosen this way.
  void choose(int k) {
    h.tap(thumbAt(k));
    h.step();
  }
  void close() {
    h.tap(kClose);
    h.advance(1.6);
  }
  // Ends with the categories back in place, so calls can follow one another.
  void decorate(int category, int k) {
    open(category);
    choose(k);
    close();
  }
};
}  // namespace

TEST(DonutDecorating, OnlyCategoriesTwoAndThreeTogetherCompleteTheLevel) {
  struct Case {
    std::vector<int> categories;
    bool completes;
  };
  // Both orders of 2 and 3 are tried, and category 1 neither replaces one of them nor gets in
  // their way.
  const Case cases[] = {{{2, 3}, true}, {{3, 2}, true}, {{1}, false}, {{1, 2}, false}, {{1, 3}, false}, {{1, 2, 3}, true}};
  for (const Case& c : cases) {
    std::string name;
    for (int cat : c.categories) name += std::to_string(cat) + " ";
    SCOPED_TRACE("categories " + name);
    Decorating k;
    EXPECT_FALSE(k.handShown());
    for (int cat : c.categories) k.decorate(cat, 2);
    EXPECT_EQ(k.s().levelCompleted, c.completes);
    // Each case counts from level 3, so a completed one must leave exactly 4.
    EXPECT_EQ(whichLevel, c.completes ? 4 : 3);
    EXPECT_EQ(isShoppingView, c.completes);
    EXPECT_EQ(k.view->panel()->nextButton()->isVisible(), c.completes);
    // The way on is the panel's own next button; the one the other stages show stays hidden even
    // when the level completes.
    EXPECT_FALSE(k.nextShown());
    for (int cat : c.categories) {
      EXPECT_TRUE(k.s().decor[0][static_cast<size_t>(cat - 1)]->isVisible());
      // Item 2 was chosen throughout, so category 3 must show DonutView_DecorateUse3_2.png.
      EXPECT_EQ(k.s().decor[1][static_cast<size_t>(cat - 1)]->picture(), format("DonutView_DecorateUse%d_2.png", cat));
    }
    // This global outlives the kitchen; left true by {3, 2}, it could spoil the next case, {1},
    // which expects false.
    isShoppingView = false;
  }
}

TEST(DonutDecorating, ALaterChangeOfDecorationDoesNotAdvanceTheLevelAgain) {
  Decorating k;
  k.decorate(2, 1);
  k.open(3);
  k.choose(3);
  // The choice itself completes the level, before the list is closed.
  ASSERT_TRUE(k.s().levelCompleted);
  EXPECT_EQ(whichLevel, 4);
  EXPECT_TRUE(k.view->panel()->nextButton()->isRunningAction());
  k.choose(1);
  EXPECT_EQ(k.s().decor[0][2]->picture(), "DonutView_DecorateUse3_1.png");
  k.close();
  // Categories 2 and 3 are both decorated again here, so a level counted per choice would go past
  // 4.
  k.decorate(2, 3);
  k.decorate(1, 2);
  EXPECT_EQ(k.s().decor[1][1]->picture(), "DonutView_DecorateUse2_3.png");
  EXPECT_EQ(whichLevel, 4);
}

TEST(DonutDecorating, APulsingThumbIgnoresASecondTapAndAnotherTakesThePulseOver) {
  Decorating k;
  k.open(1);
  Button* first = k.s().thumbs[0][0];
  Button* second = k.s().thumbs[0][1];
  k.choose(1);
  EXPECT_TRUE(first->isRunningAction());
  // The sound's count tells whether a tap was answered: unchanged for the repeated tap, one more
  // for the other thumb.
  const int bursts = k.played("tool_particle.mp3");
  k.choose(1);
  EXPECT_EQ(k.played("tool_particle.mp3"), bursts) << "the pulsing thumb answered again";
  // Lets the pulse get under way, so the scale check below can catch a thumb left at a changed
  // size.
  k.h.advance(0.3);
  k.choose(2);
  EXPECT_FALSE(first->isRunningAction());
  EXPECT_FLOAT_EQ(first->scale(), 1);
  EXPECT_TRUE(second->isRunningAction());
  EXPECT_EQ(k.played("tool_particle.mp3"), bursts + 1);
  EXPECT_EQ(k.s().decor[0][0]->picture(), "DonutView_DecorateUse1_2.png");
}

TEST(DonutDecorating, ACategoryScrollsItsListFromTheBottomToTheTopASecondAfterTheTap) {
  Decorating k;
  // Tapped directly, because open() would wait until the scroll is over.
  k.h.tap(kCategoryAt[1]);
  ScrollView* list = k.s().lists[1];
  EXPECT_TRUE(list->isVisible());
  EXPECT_FALSE(k.s().lists[0]->isVisible());
  EXPECT_EQ(list->scrollOffset().y, list->maxOffset().y) << "at its bottom";
  k.h.advance(0.9);
  EXPECT_EQ(list->scrollOffset().y, list->maxOffset().y);
  k.h.advance(0.6);
  // 1.5 s after the tap the list is between its ends, so it glides rather than jumps.
  EXPECT_NE(list->scrollOffset().y, list->maxOffset().y);
  EXPECT_NE(list->scrollOffset().y, list->minOffset().y);
  k.h.advance(0.6);
  EXPECT_EQ(list->scrollOffset().y, list->minOffset().y) << "at its top";
  EXPECT_EQ(k.s().thumbPanel->position(), Vec2(1298, 358));
  EXPECT_EQ(k.s().categoryPanel->position(), Vec2(1500, 358));
  // Closed, the categories come back; opened again, the list starts from its bottom again.
  k.close();
  EXPECT_EQ(k.s().categoryPanel->position(), Vec2(1298, 358));
  k.h.tap(kCategoryAt[1]);
  // The first opening left this same list at its top, so the tap itself must put it back.
  EXPECT_EQ(list->scrollOffset().y, list->maxOffset().y);
}
