// Sweet cake kitchen, stage 6: the stored cake, the two panels, the decorations, the finish.
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/UserSettings.h"
#include "game/screens/SettingPanel.h"
#include "game/TapTargets.h"
#include "tests/game/kitchens/sweetcake/SweetCakeTest.h"

using namespace eng;
using sweet_cake_test::Kitchen;

namespace {
struct Decorating : Kitchen {
  explicit Decorating(std::vector<std::pair<int, int>> stored = {}) : Kitchen(1) {
    for (auto [layer, colour] : stored) userSettings().setInt(cakeColorKey(layer), colour);
    SCV_WhichView = 6;
    Director::instance().replaceScene(SweetCakeView::createScene());
    h.step();
    view = current();
    h.advance(0.6);  // the main panel has popped open and the lock is over
  }
  const cake::DecoratingStage::View& s() const { return panels(); }
};
}  // namespace

TEST(SweetCakeDecorating, TheCakeStandsInTheStoredColoursAndAMissingOrStrangeOneReadsAsZero) {
  Decorating k({{1, 2}, {2, 9}});
  const auto& s = k.s();
  EXPECT_EQ(k.panels().dish[2]->picture(), "SCV_CakeInPan2_2.png");
  EXPECT_EQ(k.panels().dish[3]->picture(), "SCV_CakeInPan0_2.png");  // 9 is not a colour
  EXPECT_EQ(k.panels().dish[4]->picture(), "SCV_CakeInPan0_2.png");  // never stored
  EXPECT_EQ(k.panels().dish[4]->position(), Vec2(710, 310));
  for (auto* d : s.decorations) EXPECT_FALSE(d->isVisible());
  EXPECT_FLOAT_EQ(s.mainPanel->scale(), 1.0f);
  EXPECT_FLOAT_EQ(s.subPanel->scale(), 0.0f);
  EXPECT_EQ(k.panels().category, -1);
  EXPECT_FALSE(k.handShown());
  EXPECT_EQ(sweet_cake_test::missingFiles(), std::vector<std::string>{});
}

// The item panel's close button lies wholly on the screen, and a small finger that lands just
// beside its picture still closes the panel.
TEST(SweetCakeDecorating, TheCloseButtonIsWhollyOnScreenAndAnswersAFingerBesideIt) {
  Decorating k;
  const auto& s = k.s();
  k.openCategory(1);
  ASSERT_FLOAT_EQ(s.subPanel->scale(), 1.0f);
  const Rect box = worldBoxOf(s.closeButton);
  EXPECT_GE(box.minX(), 0);
  EXPECT_LE(box.maxX(), 1400);
  EXPECT_GE(box.minY(), 0);
  EXPECT_LE(box.maxY(), 768);
  const Vec2 beside{box.minX() - 5, box.midY()};  // outside the 80-wide picture, inside the 100-wide area
  k.h.tap(beside);
  k.h.advance(0.7);
  EXPECT_FLOAT_EQ(s.subPanel->scale(), 0.0f) << "a tap just beside the close button did not close the panel";
  EXPECT_FLOAT_EQ(s.mainPanel->scale(), 1.0f);
}

TEST(SweetCakeDecorating, ACategoryOpensItsItemsAndReopeningItGreysTheItemOnTheCake) {
  Decorating k;
  const auto& s = k.s();
  k.openCategory(2);
  EXPECT_EQ(k.panels().category, 2);
  EXPECT_FLOAT_EQ(s.mainPanel->scale(), 0.0f);
  EXPECT_FLOAT_EQ(s.subPanel->scale(), 1.0f);
  EXPECT_TRUE(s.closeButton->isVisible());
  EXPECT_EQ(s.subThumbs[4]->normalPicture(), "SCV_V6SubPanelThumb2_4.png");
  k.chooseItem(4);
  EXPECT_TRUE(s.decorations[2]->isVisible());
  EXPECT_EQ(s.decorations[2]->picture(), "SCV_V6CakeUseItem2_4.png");
  EXPECT_EQ(s.subThumbs[4]->color(), CakeKitchen::kUsedGrey);
  k.closeItems();
  EXPECT_FLOAT_EQ(s.subPanel->scale(), 0.0f);
  EXPECT_FLOAT_EQ(s.mainPanel->scale(), 1.0f);

  k.openCategory(0);  // another category: nothing grey yet
  for (auto* thumb : s.subThumbs) EXPECT_EQ(thumb->color(), (Color3B{255, 255, 255}));
  k.closeItems();
  k.openCategory(2);
  for (int j = 0; j < 10; ++j)
    EXPECT_EQ(s.subThumbs[j]->color(), (j == 4 ? CakeKitchen::kUsedGrey : Color3B{255, 255, 255})) << j;
}

TEST(SweetCakeDecorating, TapsWhileAPanelPopsOrOnAClosedPanelAndTheSameItemAgainAreIgnored) {
  Decorating k;
  const auto& s = k.s();
  k.h.tap(Kitchen::at(s.mainThumbs[1]));
  k.h.advance(0.3);  // the item panel is popping open
  const int taps = k.played("tap button.mp3");
  k.h.tap(Kitchen::at(s.subThumbs[0]));
  EXPECT_EQ(k.panels().chosen[1], -1);
  k.h.tap(Kitchen::at(s.mainThumbs[3]));  // the main panel is closed now
  EXPECT_EQ(k.panels().category, 1);
  EXPECT_EQ(k.played("tap button.mp3"), taps);
  k.h.advance(0.6);
  k.chooseItem(0);
  EXPECT_EQ(k.panels().chosen[1], 0);
  const int tapsAfter = k.played("tap button.mp3");
  k.chooseItem(0);
  EXPECT_EQ(k.played("tap button.mp3"), tapsAfter);
}

TEST(SweetCakeDecorating, TheFinishComesWithTheFourthCategoryNotTheFourthItemAndOnlyOnce) {
  Decorating k;
  whichLevel = 1;
  isShoppingView = false;
  const auto& s = k.s();
  k.openCategory(0);
  k.chooseItem(1);
  k.chooseItem(5);  // a second item for the same category
  k.closeItems();
  k.decorate(1, 3);
  k.decorate(2, 9);
  EXPECT_FALSE(k.panels().done);
  EXPECT_EQ(whichLevel, 1);
  EXPECT_FALSE(k.view->panel()->nextButton()->isVisible());

  k.openCategory(3);
  k.chooseItem(7);
  EXPECT_TRUE(k.panels().done);
  EXPECT_EQ(whichLevel, 2);
  EXPECT_TRUE(isShoppingView);
  EXPECT_TRUE(k.view->panel()->nextButton()->isVisible());
  EXPECT_TRUE(k.view->panel()->nextButton()->isRunningAction());
  EXPECT_FALSE(k.view->nextButton()->isVisible());
  ASSERT_NE(k.view->hint()->finaleBurst(), nullptr);
  EXPECT_EQ(k.view->hint()->finaleBurst()->position(), Vec2(700, 768));

  // Changing the cake afterwards still works, and the level does not move on again.
  k.chooseItem(2);
  EXPECT_EQ(s.decorations[3]->picture(), "SCV_V6CakeUseItem3_2.png");
  k.closeItems();
  k.decorate(0, 8);
  EXPECT_EQ(s.decorations[0]->picture(), "SCV_V6CakeUseItem0_8.png");
  EXPECT_EQ(whichLevel, 2);
}

TEST(SweetCakeDecorating, TheItemListScrollsUnderADragToItsLastItem) {
  Decorating k;
  k.openCategory(1);
  ScrollView* list = k.s().subScroll;
  EXPECT_EQ(list->scrollOffset(), list->minOffset());  // at its top
  Button* last = k.s().subThumbs[9];
  EXPECT_TRUE(ScrollView::isClippedAway(last, Kitchen::at(last)));
  const Vec2 from = Kitchen::at(k.s().subThumbs[1]);
  for (int stroke = 0; stroke < 3; ++stroke) {
    k.h.drag({from, from + Vec2{0, 200}, from + Vec2{0, 400}}, 0.4);
    k.h.advance(0.4);
  }
  EXPECT_EQ(k.panels().chosen[1], -1);  // a drag chooses nothing
  EXPECT_FALSE(ScrollView::isClippedAway(last, Kitchen::at(last)));
  k.h.tap(Kitchen::at(last));
  k.h.advance(0.25);
  EXPECT_EQ(k.panels().chosen[1], 9);
  EXPECT_EQ(k.s().decorations[1]->picture(), "SCV_V6CakeUseItem1_9.png");
}
