/*
 * Builds a scroll view centred on a panel and fills it with picture buttons, one call per thumb;
 * both functions return plain pointers that are good only while the panel keeps its children.
 */
#include "game/ThumbList.h"

using namespace eng;

ScrollView* addThumbList(Sprite* panel, ScrollView::Direction direction, Size viewSize, Size innerSize, Vec2 offset) {
  Size size = panel->contentSize();
  auto scroll = ScrollView::create();
  scroll->setNudgeWhenShown(true);  // one small nudge as it opens: it scrolls
  scroll->setDirection(direction);
  scroll->setAnchorPoint({0.5f, 0.5f});
  // Measured from the panel's corner to the list's centre: a 600 x 400 panel with offset {0, -20}
  // gives {300, 180}.
  scroll->setPosition(Vec2{size.width / 2, size.height / 2} + offset);
  scroll->setContentSize(viewSize);
  scroll->setInnerContainerSize(innerSize);
  scroll->setBounceEnabled(true);
  scroll->setScrollBarEnabled(false);
  ScrollView* raw = scroll.get();
  panel->addChild(scroll, 0);
  return raw;
}

Button* addThumb(ScrollView* list, const std::string& picture, int tag, Vec2 at,
                 std::function<void(Button*, TouchEventKind)> onTouch) {
  auto thumb = Button::create(picture, picture, picture);
  thumb->setPosition(at);
  thumb->setTag(tag);
  thumb->addTouchEventListener(std::move(onTouch));
  Button* raw = thumb.get();
  list->addChild(thumb, 0);
  return raw;
}
