// Pancake kitchen, stage 5: the stack, the shorter drinks list, and the finish that ends the
// game's last level once.
#include "engine/Button.h"
#include "engine/UserSettings.h"
#include "game/screens/SettingPanel.h"
#include "tests/game/kitchens/pancake/PanCakeTest.h"

using namespace eng;
using pancake_test::Kitchen;
using pancake_test::missingFiles;

namespace {
struct Decorating : Kitchen {
  Decorating() : Kitchen(5) { h.advance(0.6); }  // the main panel has popped open, the lock is over
  const cake::DecoratingStage::View& s() const { return panels(); }
  // Leaves the list of category 3 open after its last item, 7, is chosen, with no closeItems().
  // The finish test relies on this: it calls chooseItem(2) straight afterwards without opening a
  // category.
  void decorateAll() {
    decorate(0, 3);
    decorate(1, 9);
    decorate(2, 0);
    openCategory(3);
    chooseItem(7);
  }
};
}  // namespace

// Item 0's pictures are already set on the hidden decorations, so a wrong picture name shows up
// here before anything has been chosen.
TEST(PanCakeDecorating, TheFourPancakesStandAsOneStackWithFourHiddenDecorations) {
  Decorating k;
  const auto& dish = k.panels().dish;  // the table cloth, the plate, the stack
  ASSERT_EQ(dish.size(), 3u);
  EXPECT_EQ(dish[2]->picture(), "PCV_V5Pancake.png");
  EXPECT_EQ(dish[2]->position(), Vec2(705, 280));
  EXPECT_EQ(dish[1]->position(), Vec2(705, 235));
  // Indexed by category. The first three lie on or around the stack at x 705, while the fourth,
  // the drink, stands well to its left at x 205.
  const Vec2 where[4] = {{705, 280}, {705, 355}, {715, 224}, {205, 299}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(k.s().decorations[i]->isVisible()) << i;
    EXPECT_EQ(k.s().decorations[i]->position(), where[i]) << i;
    EXPECT_EQ(k.s().decorations[i]->picture(), format("PCV_V5CakeUseItem%d_0.png", i));
    EXPECT_EQ(k.s().mainThumbs[i]->normalPicture(), format("PCV_V5MainPanel_Thumb%d.png", i));
  }
  EXPECT_FLOAT_EQ(k.s().mainPanel->scale(), 1.0f);
  EXPECT_FALSE(k.handShown());
  EXPECT_EQ(missingFiles(), std::vector<std::string>{});
}

TEST(PanCakeDecorating, TheDrinksOfferEightItemsOnAShorterListAndAnotherCategoryTenAgain) {
  Decorating k;
  const auto& s = k.s();
  struct Case {
    int category, items;
  };
  // The order matters: the same ten thumbs serve every category, so going 8, 10, 8, 10 shows the
  // list both growing and shrinking again, with no thumb left visible or hidden from the category
  // before.
  for (Case c : {Case{3, 8}, Case{1, 10}, Case{3, 8}, Case{0, 10}}) {
    SCOPED_TRACE(c.category);
    k.openCategory(c.category);
    // Each row is 155 high, so eight items give 1240 and ten give 1550.
    const float height = 155.0f * static_cast<float>(c.items);
    EXPECT_FLOAT_EQ(s.subScroll->innerContainerSize().height, height);
    EXPECT_EQ(s.subScroll->scrollOffset(), s.subScroll->minOffset());  // at the top
    for (int j = 0; j < 10; ++j) {
      EXPECT_EQ(s.subThumbs[j]->isVisible(), j < c.items) << j;
      // Rows are measured down from the top of the container, whose y grows upwards. With eight
      // items, row 0 is at 1240 - 77 = 1163 and row 7 at 78. The unused row 8 falls to -77, below
      // the container, and must be hidden as well.
      EXPECT_FLOAT_EQ(s.subThumbs[j]->position().y, height - (77 + 155 * j)) << j;
      if (j < c.items) {
        EXPECT_EQ(s.subThumbs[j]->normalPicture(), format("PCV_V5SubPanelThumb%d_%d.png", c.category, j));
      }
    }
    k.chooseItem(c.items - 1);  // the last item can be reached and chosen
    EXPECT_EQ(k.panels().chosen[c.category], c.items - 1);
    EXPECT_EQ(s.decorations[c.category]->picture(), format("PCV_V5CakeUseItem%d_%d.png", c.category, c.items - 1));
    k.closeItems();
    EXPECT_FLOAT_EQ(s.mainPanel->scale(), 1.0f);
  }
  EXPECT_EQ(missingFiles(), std::vector<std::string>{});
}

TEST(PanCakeDecorating, TheFinishEndsTheLastLevelOnceAndStoresItOpenOnce) {
  Decorating k;
  // Both globals get values that the finish has to change; had they started at 0 and false, the
  // checks below would pass even if nothing happened.
  whichLevel = 5;
  isShoppingView = true;
  k.decorateAll();
  EXPECT_TRUE(k.panels().done);
  EXPECT_EQ(whichLevel, 0);
  EXPECT_FALSE(isShoppingView);
  // The default is false, so true can only come from a stored value.
  EXPECT_TRUE(userSettings().getBool(levelOpenKey(5), false));
  Sprite* panelNext = k.view->panel()->nextButton();
  EXPECT_TRUE(panelNext->isVisible());
  EXPECT_TRUE(panelNext->isRunningAction());
  EXPECT_FALSE(k.view->nextButton()->isVisible());  // the kitchen's own stays hidden
  ASSERT_NE(k.view->hint()->finaleBurst(), nullptr);
  EXPECT_EQ(k.view->hint()->finaleBurst()->position(), Vec2(700, 768));
  // Sound count and progress step are noted after the first finish, so the checks at the end
  // compare against them and catch a second finish.
  const int stars = k.played("ending particle.mp3");
  const int step = k.progress().step;

  // To see a second write, take the key back and move the level on; then change the stack.
  userSettings().setBool(levelOpenKey(5), false);
  // Any value but 0 will do: a second finish would set it back to 0.
  whichLevel = 3;
  k.chooseItem(2);
  EXPECT_EQ(k.s().decorations[3]->picture(), "PCV_V5CakeUseItem3_2.png");
  k.closeItems();
  // One change in the list left open and one in another category, as either could trigger the
  // finish again.
  k.decorate(0, 8);
  k.h.advance(1);
  EXPECT_FALSE(userSettings().getBool(levelOpenKey(5), false));
  EXPECT_EQ(whichLevel, 3);
  EXPECT_EQ(k.played("ending particle.mp3"), stars);
  EXPECT_EQ(k.progress().step, step);
}

TEST(PanCakeDecorating, ThePanelsNextButtonLeadsThroughTheLoadingScreenToTheLevelSelect) {
  Decorating k;
  whichLevel = 5;
  k.decorateAll();
  k.h.advance(1);
  k.h.tap(Kitchen::at(k.view->panel()->nextButton()));
  EXPECT_TRUE(k.h.waitForScreen("LoadingScreen", 3));
  // 0 sends the loading screen on to the level select, where a kitchen's own level number would
  // open a kitchen.
  EXPECT_EQ(RedirectView, 0);
  EXPECT_TRUE(k.h.waitForScreen("Level_Screen", 10));
  EXPECT_EQ(missingFiles(), std::vector<std::string>{});
}
