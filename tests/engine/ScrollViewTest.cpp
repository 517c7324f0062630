// Scrolling lists as the kitchens' thumbnail panels use them: tap versus drag, scrolling
// switched off, scrolling to the top or bottom over a time, clipping, and the scroll offset in
// hit tests.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/Button.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "tests/engine/WidgetFixture.h"

using namespace eng;
using widget_test::Stage;

namespace {

// A colour panel: a vertical list, view 180 x 423 at (100, 100), content 1300 high, with six
// thumb buttons 138 apart from the top of the content (like the sweet cake kitchen's).
struct ListStage : Stage {
  ScrollViewPtr list = ScrollView::create();
  std::vector<ButtonPtr> thumbs;
  std::vector<std::string> events;
  int screenBegan = 0;
  static constexpr float kTop = 1300 - 423;  // the offset that shows the top is -kTop

  ListStage() {
    auto screen = Layer::create();
    auto l = std::make_shared<TouchListener>();
    l->onBegan = [this](const Touch&) { return ++screenBegan, true; };
    screen->addTouchListener(l);
    scene->addChild(screen, 0);

    list->setDirection(ScrollView::Direction::Vertical);
    list->setContentSize({180, 423});
    list->setInnerContainerSize({180, 1300});
    list->setBounceEnabled(true);
    list->setScrollBarEnabled(false);
    list->setPosition({100, 100});
    for (int i = 0; i < 6; ++i) {
      auto b = Button::create("btn.png");
      b->setPosition({90, 1300 - (100 + 138.0f * static_cast<float>(i))});
      b->setTag(i);
      b->addTouchEventListener([this](Button* sender, TouchEventKind k) {
        const char* names[] = {"began", "moved", "ended", "cancelled"};
        std::string e = std::to_string(sender->tag()) + "." + names[static_cast<int>(k)];
        if (events.empty() || events.back() != e || k != TouchEventKind::Moved) events.push_back(e);
      });
      list->addChild(b);
      thumbs.push_back(b);
    }
    screen->addChild(list, 5);
  }
  // Where thumb i is on screen now.
  Vec2 thumbOnScreen(int i) const { return list->innerContainer()->convertToWorldSpace(thumbs[i]->position()); }
};

using Events = std::vector<std::string>;

}  // namespace

TEST(ScrollView, StartsShowingTheTopOfItsContent) {
  ListStage s;
  EXPECT_EQ(s.list->scrollOffset(), Vec2(0, -ListStage::kTop));
  EXPECT_EQ(s.list->innerContainerSize(), Size(180, 1300));
  EXPECT_EQ(s.list->viewSize(), Size(180, 423));
  EXPECT_EQ(s.thumbs[0]->parent(), s.list->innerContainer());
  EXPECT_TRUE(s.list->isClippingEnabled());
  // Thumb 0 sits 100 below the top of the view.
  EXPECT_EQ(s.thumbOnScreen(0), Vec2(190, 100 + 423 - 100));
}

TEST(ScrollView, ATapReachesTheButtonAndADragScrollsInstead) {
  struct Case {
    const char* what;
    bool scrollable;
    float dy;  // the finger moves up by this much
    Events expected;
    float scrolled;
  } cases[] = {
      {"tap", true, 0, {"0.began", "0.ended"}, 0},
      {"small wobble is still a tap", true, 8, {"0.began", "0.moved", "0.ended"}, 0},
      {"drag scrolls and cancels", true, 60, {"0.began", "0.moved", "0.cancelled"}, 60},
      {"drag with scrolling off", false, 40, {"0.began", "0.moved", "0.ended"}, 0},
  };
  for (const auto& c : cases) {
    ListStage s;
    s.list->setTouchEnabled(c.scrollable);
    Vec2 start = s.thumbOnScreen(0);
    if (c.dy == 0)
      s.h.tap(start);
    else
      s.h.drag({start, start + Vec2(0, c.dy)}, 0.3);
    EXPECT_EQ(s.events, c.expected) << c.what;
    EXPECT_NEAR(s.list->scrollOffset().y, -ListStage::kTop + c.scrolled, 1e-3) << c.what;
    EXPECT_EQ(s.screenBegan, 0) << c.what << ": the button swallows the touch";
  }
}

TEST(ScrollView, ADragOnTheListItselfScrollsAndTheScreenStillSeesTheTouch) {
  ListStage s;
  Vec2 gap = s.thumbOnScreen(0) + Vec2(0, -69);  // between thumbs 0 and 1
  s.h.drag({gap, gap + Vec2(0, 100)}, 0.3);
  EXPECT_TRUE(s.events.empty());
  EXPECT_NEAR(s.list->scrollOffset().y, -ListStage::kTop + 100, 1e-3);
  EXPECT_EQ(s.screenBegan, 1) << "the list does not swallow: the screen's own handler sees the touch";
}

TEST(ScrollView, WithoutBounceADragStopsAtTheEnds) {
  ListStage s;
  s.list->setBounceEnabled(false);
  Vec2 gap = s.thumbOnScreen(0) + Vec2(0, -69);
  s.h.drag({gap, gap + Vec2(0, -300)}, 0.3);  // pull the top further down
  EXPECT_EQ(s.list->scrollOffset().y, -ListStage::kTop);
}

TEST(ScrollView, WithBounceAnOverscrollSpringsBackAfterRelease) {
  ListStage s;
  Vec2 gap = s.thumbOnScreen(0) + Vec2(0, -69);
  s.h.touchDown(gap);
  s.h.step();
  s.h.touchMove(gap + Vec2(0, -100));
  s.h.step();
  EXPECT_LT(s.list->scrollOffset().y, -ListStage::kTop) << "pulled past the top";
  EXPECT_GT(s.list->scrollOffset().y, -ListStage::kTop - 100) << "with resistance";
  s.h.touchUp(gap + Vec2(0, -100));
  s.h.step();
  s.h.advance(ScrollView::kBounceBackTime);
  EXPECT_EQ(s.list->scrollOffset().y, -ListStage::kTop);
}

TEST(ScrollView, ScrollsToTheTopOverOneSecond) {
  ListStage s;
  s.list->jumpToBottom();
  EXPECT_EQ(s.list->scrollOffset(), Vec2(0, 0));
  s.list->scrollToTop(1, true);
  EXPECT_TRUE(s.list->isAutoScrolling());
  s.h.advance(0.5);
  float half = s.list->scrollOffset().y;
  EXPECT_LT(half, 0);
  EXPECT_GT(half, -ListStage::kTop);
  EXPECT_LT(half, -ListStage::kTop / 2) << "attenuated: more than half the way after half the time";
  s.h.step(29);
  EXPECT_TRUE(s.list->isAutoScrolling()) << "one frame before the end";
  s.h.step();
  EXPECT_EQ(s.list->scrollOffset().y, -ListStage::kTop);
  EXPECT_FALSE(s.list->isAutoScrolling());
}

TEST(ScrollView, ProgrammaticScrollingWorksWhileTouchScrollingIsOff) {
  ListStage s;
  s.list->setTouchEnabled(false);
  s.list->scrollToBottom(1, false);
  s.h.advance(1);
  EXPECT_EQ(s.list->scrollOffset(), Vec2(0, 0));
  s.list->scrollToPercentVertical(50, 0, false);
  EXPECT_EQ(s.list->scrollOffset(), Vec2(0, -ListStage::kTop / 2));
  s.list->scrollToPercentVertical(0, 0, false);
  EXPECT_EQ(s.list->scrollOffset(), Vec2(0, -ListStage::kTop));
}

TEST(ScrollView, TheOffsetCountsInHitTestsAndHiddenContentIsNotHit) {
  ListStage s;
  Vec2 firstPlace = s.thumbOnScreen(0);
  // Thumbs 0 and 1 scroll out above the view, thumb 2 straddles its top edge, thumb 3 comes to
  // where thumb 0 was.
  s.list->scrollToOffset({0, -500}, 0, false);
  EXPECT_FALSE(s.list->worldViewRect().containsPoint(s.thumbOnScreen(1)));

  struct Case {
    const char* what;
    Vec2 at;
    Events expected;
  } cases[] = {
      {"a thumb inside the view", s.thumbOnScreen(4), {"4.began", "4.ended"}},
      {"where thumb 0 was", firstPlace, {"3.began", "3.ended"}},
      {"a thumb scrolled out of the view", s.thumbOnScreen(1), {}},
      {"the visible part of a thumb on the edge", s.thumbOnScreen(2) + Vec2(0, -20), {"2.began", "2.ended"}},
      {"the clipped part of that thumb", s.thumbOnScreen(2) + Vec2(0, 30), {}},
  };
  for (const auto& c : cases) {
    s.events.clear();
    int screenBefore = s.screenBegan;
    s.h.tap(c.at);
    EXPECT_EQ(s.events, c.expected) << c.what;
    EXPECT_EQ(s.screenBegan - screenBefore, c.expected.empty() ? 1 : 0) << c.what;
  }

  // The game's own rule: into the list's space, minus the offset, is the container's space.
  Vec2 touch = s.thumbOnScreen(4) + Vec2(7, -3);
  Vec2 game = s.list->convertToNodeSpace(touch) - s.list->scrollOffset();
  Vec2 inner = s.list->innerContainer()->convertToNodeSpace(touch);
  EXPECT_NEAR(game.x, inner.x, 1e-3);
  EXPECT_NEAR(game.y, inner.y, 1e-3);
  EXPECT_TRUE(s.thumbs[4]->boundingBox().containsPoint(game));
}

TEST(ScrollView, AHorizontalListScrollsSideways) {
  Stage s;
  auto list = ScrollView::create();
  list->setDirection(ScrollView::Direction::Horizontal);
  list->setContentSize({500, 200});
  list->setInnerContainerSize({1080, 200});
  list->setPosition({100, 100});
  s.scene->addChild(list);
  EXPECT_EQ(list->scrollOffset(), Vec2(0, 0)) << "starts at the left end";
  s.h.drag({{400, 200}, {250, 260}}, 0.3);
  EXPECT_NEAR(list->scrollOffset().x, -150, 1e-3);
  EXPECT_EQ(list->scrollOffset().y, 0) << "a horizontal list does not move up or down";
  list->scrollToRight(0, false);
  EXPECT_EQ(list->scrollOffset(), Vec2(-580, 0));
  list->scrollToPercentHorizontal(50, 0, false);
  EXPECT_EQ(list->scrollOffset(), Vec2(-290, 0));
}

TEST(ScrollView, SurvivesDegenerateSizesAndNumbers) {
  Stage s;
  auto list = ScrollView::create();
  s.scene->addChild(list);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  list->setContentSize({0, 0});
  list->setInnerContainerSize({nan, -5});
  list->scrollToTop(1, true);
  list->scrollToOffset({nan, inf}, nan, true);
  list->scrollToPercentVertical(nan, -1, false);
  list->scrollToPercentHorizontal(1e30f, 0, false);
  list->setScrollOffset({inf, -inf});
  s.h.tap({0, 0});
  s.h.advance(1.1);
  EXPECT_EQ(list->innerContainerSize(), Size(0, 0));
  EXPECT_EQ(list->scrollOffset(), Vec2(0, 0));
  // Content smaller than the view is shown from the top-left and cannot scroll.
  list->setContentSize({100, 100});
  list->setInnerContainerSize({50, 50});
  EXPECT_EQ(list->innerContainerSize(), Size(100, 100));
  EXPECT_EQ(list->minOffset(), Vec2(0, 0));
}

// A list that holds more than it shows gives one small nudge once it rests on screen: towards
// what is hidden and back, once per opening; a list that shows everything stays still.
TEST(ScrollView, ANudgeWhenItOpensShowsThatTheListScrolls) {
  ListStage s;
  s.list->setNudgeWhenShown(true);
  const Vec2 top = s.list->scrollOffset();
  s.h.step(ScrollView::kRestFrames + 1);
  EXPECT_TRUE(s.list->hasNudged());
  EXPECT_TRUE(s.list->isAutoScrolling());
  s.h.advance(ScrollView::kNudgeTime);
  EXPECT_NEAR(s.list->scrollOffset().y, top.y + ScrollView::kNudgeDistance, 1) << "the hidden thumbs come up a little";
  s.h.advance(ScrollView::kNudgeTime + 0.05f);
  EXPECT_EQ(s.list->scrollOffset(), top) << "and back to the top";
  s.h.advance(1);
  EXPECT_EQ(s.list->scrollOffset(), top) << "once only";

  // Hidden (its panel closed) and shown again: it nudges again.
  s.list->setVisible(false);
  s.h.step();
  EXPECT_FALSE(s.list->hasNudged());
  s.list->setVisible(true);
  s.h.step(ScrollView::kRestFrames + 1);
  EXPECT_TRUE(s.list->hasNudged());
  EXPECT_TRUE(s.list->isAutoScrolling());

  // A list whose content fits in its view has nothing to hint at.
  ListStage fits;
  fits.list->setNudgeWhenShown(true);
  fits.list->setInnerContainerSize({180, 423});
  fits.h.step(ScrollView::kRestFrames + 1);
  EXPECT_FALSE(fits.list->isAutoScrolling());
}
