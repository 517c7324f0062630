// Sweet cake kitchen, stage 4: sharing the batter out, colouring six bowls, stirring them.
#include "engine/Button.h"
#include "engine/Log.h"
#include "tests/game/kitchens/sweetcake/SweetCakeTest.h"

using namespace eng;
using sweet_cake_test::Kitchen;

namespace {
// Follows the colouring stage through its three tasks: the big bowl pours into six small ones, six
// colour taps put a drop in each, and a tap on a bowl stirs it. These centres are where the tests
// tap the bowls, in the order in which they are filled. The tasks depend on each other, so the
// tests call shareOut before colouring and colourAll before stirring. Colours are numbered by
// thumb and bowls by position, and the two numbers are independent.
constexpr Vec2 kSmallBowls[6] = {{216, 297}, {416, 297}, {616, 297}, {545, 192}, {345, 192}, {145, 192}};

struct Colouring : sweet_cake_test::Stage<sweetcake::ColouringStage> {
  Colouring() : StageAt(4) {}
  void shareOut() {
    dragTo(sweetcake::ColouringStage::kBigBowlHome, s().bowlPourPoints[0]);
    // Six pours of 5/3 s make 10 s; the rest is margin.
    h.advance(10.1);  // six pours
    h.advance(1.6);   // the 1 s lock and the list's scroll to its top
  }
  // Taps a colour thumb, scrolling the list first so that the thumb shows.
  void tapColour(int colour) {
    Button* thumb = s().thumbs[colour];
    ScrollView* list = s().scroll;
    const float rowY = thumb->position().y;  // in the list's container
    // The offset that brings the row to the middle of the view. With a view 400 high and a row at
    // 900 it is 200 - 900 = -700, and 900 - 700 = 200 is the middle.
    const float want = list->viewSize().height / 2 - rowY;
    list->setScrollOffset({0, want});
    h.step();
    // The thumb's screen position is read only after the scroll and a frame, since scrolling moves
    // it.
    h.tap(Kitchen::at(thumb));
  }
  void colourAll(const std::vector<int>& order) {
    for (int c : order) {
      tapColour(c);
      // Taps may follow each other faster than the bottle is put away; each still colours its own
      // bowl.
      h.advance(0.2);
    }
    // The bottle leaves and step 3 begins about a second after the last tap, so stirring is
    // possible only after this wait.
    h.advance(1.1);
  }
};
}  // namespace

TEST(SweetCakeColouring, SharingOutTakesSixPoursFiveThirdsOfASecondApart) {
  Colouring k;
  const auto& s = k.s();
  // For the first bowl this is (216 + 160, 297 + 130) = (376, 427).
  EXPECT_EQ(s.bowlPourPoints[0], (kSmallBowls[0] + Vec2{160, 130}));
  EXPECT_EQ(s.bottlePoints[3], (kSmallBowls[3] + Vec2{80, 110}));
  k.dragTo(sweetcake::ColouringStage::kBigBowlHome, {600, 400});  // short: back home
  EXPECT_EQ(s.bigBowl->position(), sweetcake::ColouringStage::kBigBowlHome);

  // Released 60 to the side, the bowl must still count as dropped and snap to the exact pour
  // point.
  k.press(sweetcake::ColouringStage::kBigBowlHome, {{700, 400}, s.bowlPourPoints[0] + Vec2{60, 0}});
  const double dropped = Director::instance().time();
  EXPECT_FLOAT_EQ(s.bigBowl->rotation(), -45);
  EXPECT_EQ(s.bigBowl->position(), s.bowlPourPoints[0]);
  EXPECT_TRUE(s.stream->isVisible());
  EXPECT_TRUE(s.bowls[0].batter->isVisible());
  k.lift(s.bowlPourPoints[0]);

  std::vector<double> jumps;
  Vec2 last = s.bigBowl->position();
  // Runs a little past the 10 s of pouring, so that the move to the parking place is caught as the
  // sixth jump.
  while (Director::instance().time() - dropped < 10.5) {
    k.h.step();
    if (!(s.bigBowl->position() == last)) {
      last = s.bigBowl->position();
      jumps.push_back(Director::instance().time() - dropped);
    }
  }
  ASSERT_EQ(jumps.size(), 6u);  // five moves along the bowls, then parked
  // Expected at about 1.67, 3.33, 5, 6.67, 8.33 and 10 s.
  for (size_t i = 0; i < jumps.size(); ++i) EXPECT_NEAR(jumps[i], 5.0 / 3 * static_cast<double>(i + 1), 0.05) << i;
  EXPECT_EQ(s.bigBowl->position(), KitchenFrame::kParked);
  EXPECT_FALSE(s.bigBowl->isRunningAction());
  EXPECT_EQ(s.bigBowlBatter->opacity(), 0);
  EXPECT_FALSE(s.stream->isVisible());
  for (auto& bowl : s.bowls) EXPECT_TRUE(bowl.batter->isVisible());
  EXPECT_EQ(k.played("SCV_flour pour.mp3"), 6);
  EXPECT_EQ(k.progress().step, 2);
  k.h.advance(1.2);
  EXPECT_EQ(s.colourPanel->position(), sweetcake::ColouringStage::kColourPanelHome);
  EXPECT_TRUE(k.handShown());
}

TEST(SweetCakeColouring, SixColourTapsFillTheBowlsInOrderWhateverThumbsAreTapped) {
  Colouring k;
  k.shareOut();
  const auto& s = k.s();
  // A shuffled order tells thumb and bowl apart: the first tap is on thumb 3 but fills bowl 0 with
  // colour 3.
  const std::vector<int> order{3, 1, 5, 0, 4, 2};
  for (size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(i);
    k.tapColour(order[i]);
    Button* thumb = k.s().thumbs[order[i]];
    // A used thumb is marked by opacity 254 as well as by the grey.
    EXPECT_EQ(thumb->opacity(), 254);
    EXPECT_EQ(thumb->color(), CakeKitchen::kUsedGrey);
    const auto& bowl = s.bowls[i];
    EXPECT_TRUE(bowl.drop->isVisible());
    EXPECT_EQ(bowl.drop->picture(), format("SCV_V4BowlColor_Drop%d.png", order[i]));
    EXPECT_EQ(bowl.colouredBatter->picture(), format("SCV_V4BowlColor%d.png", order[i]));
    EXPECT_FALSE(bowl.colouredBatter->isVisible());
    EXPECT_EQ(k.view->dragItem()->picture(), format("SCV_V4PanelColorUse%d.png", order[i]));
    EXPECT_EQ(k.view->dragItem()->position(), s.bottlePoints[i]);
    if (i == 0) {  // a used thumb does nothing more
      k.tapColour(order[0]);
      EXPECT_FALSE(s.bowls[1].drop->isVisible());
    }
    k.h.advance(0.3);
  }
  // All six drops are in, but the step waits for the bottle: it is still 2 shortly after the last
  // tap and 3 a second later.
  EXPECT_EQ(k.progress().step, 2);
  k.h.advance(1.0);
  EXPECT_EQ(k.view->dragItem()->position(), KitchenFrame::kParked);
  EXPECT_FLOAT_EQ(k.view->dragItem()->rotation(), 0);
  EXPECT_EQ(k.progress().step, 3);
  EXPECT_EQ(k.played("SCV_Drop.mp3"), 6);
  k.h.advance(0.9);
  EXPECT_EQ(s.colourPanel->position(), (sweetcake::ColouringStage::kColourPanelHome + Vec2{800, 0}));
}

TEST(SweetCakeColouring, TheBottleStaysOutUntilASecondAfterTheLastQuickTap) {
  Colouring k;
  k.shareOut();
  k.tapColour(0);
  k.h.advance(0.6);
  k.tapColour(1);  // before the first bottle is put away
  // The second tap is now 0.6 s old and the first 1.2 s. Had the first tap's one-second wait not
  // been replaced, the bottle would already be parked.
  k.h.advance(0.6);
  EXPECT_EQ(k.view->dragItem()->position(), k.s().bottlePoints[1]);
  EXPECT_FLOAT_EQ(k.view->dragItem()->rotation(), -135);
  k.h.advance(0.5);
  EXPECT_EQ(k.view->dragItem()->position(), KitchenFrame::kParked);
}

TEST(SweetCakeColouring, AStirredBowlCannotBeStirredAgainAndTheHintPointsAtTheNextOne) {
  Colouring k;
  k.shareOut();
  k.colourAll({0, 1, 2, 3, 4, 5});
  ASSERT_EQ(k.progress().step, 3);
  const auto& s = k.s();
  k.h.advance(0.5);
  ASSERT_TRUE(k.handShown());
  EXPECT_LT(k.view->hint()->hand()->position().distance(kSmallBowls[0]), 1);

  // Bowl 2 is stirred out of turn while the hint points at bowl 0, so the order of stirring is
  // free.
  k.h.tap(kSmallBowls[2]);
  EXPECT_TRUE(s.bowls[2].colouredBatter->isVisible());
  EXPECT_TRUE(s.bowls[2].spoon->isRunningAction());
  EXPECT_TRUE(k.view->isTouchLocked());
  k.h.advance(2.6);
  // Tag 10 is on the bowl once it has been stirred.
  EXPECT_EQ(s.bowls[2].bowl->tag(), 10);
  EXPECT_EQ(s.bowls[2].colouredBatter->opacity(), 255);
  EXPECT_FALSE(s.bowls[2].spoon->isRunningAction());
  EXPECT_EQ(k.h.audioEvents().back().kind, "stop");
  k.h.step();
  EXPECT_LT(k.view->hint()->hand()->position().distance(kSmallBowls[0]), 1);

  // The count is taken before the second tap, so an unchanged number proves that the tap started
  // no new stir.
  const int mixes = k.played("SCV_Mixing.mp3");
  k.h.tap(kSmallBowls[2]);
  EXPECT_FALSE(s.bowls[2].spoon->isRunningAction());
  EXPECT_EQ(k.played("SCV_Mixing.mp3"), mixes);

  // Bowl 5 is left for last. The hint must then point at it, and the next button must stay hidden
  // until it is stirred.
  for (int i : {0, 1, 3, 4}) {
    k.h.tap(kSmallBowls[i]);
    k.h.advance(2.6);
  }
  k.h.step();
  EXPECT_LT(k.view->hint()->hand()->position().distance(kSmallBowls[5]), 1);
  EXPECT_FALSE(k.view->nextButton()->isVisible());
  k.h.tap(kSmallBowls[5]);
  k.h.advance(2.6);
  EXPECT_TRUE(k.view->nextButton()->isVisible());
  EXPECT_EQ(sweet_cake_test::missingFiles(), std::vector<std::string>{});
}

TEST(SweetCakeColouring, TheColourListScrollsUnderADragAndATapOnAThumbColours) {
  Colouring k;
  k.shareOut();
  ScrollView* list = k.s().scroll;
  const Vec2 top = list->scrollOffset();
  EXPECT_EQ(top, list->minOffset());  // scrolled to its top after the share-out
  // A drag that starts between two thumbs moves the list and colours nothing.
  Button* first = k.s().thumbs[0];
  // Half a thumb's height plus 9 below the first thumb's centre lies beneath its lower edge.
  const Vec2 gap = Kitchen::at(first) - Vec2{0, first->contentSize().height / 2 + 9};
  k.h.drag({gap, gap + Vec2{0, 80}, gap + Vec2{0, 160}}, 0.4);
  k.h.advance(0.5);
  // The finger moves 160; asking for just over 100 leaves room for the distance the list does not
  // follow exactly.
  EXPECT_GT(list->scrollOffset().y, top.y + 100);
  for (auto& bowl : k.s().bowls) EXPECT_FALSE(bowl.drop->isVisible());
  // The thumb the drag brought into view takes a tap.
  Button* last = k.s().thumbs[5];
  k.h.tap(Kitchen::at(last) + Vec2{0, 20});
  EXPECT_EQ(last->opacity(), 254);
  // Thumb 5 is the first colour used, so its drop goes into bowl 0.
  EXPECT_TRUE(k.s().bowls[0].drop->isVisible());
}
