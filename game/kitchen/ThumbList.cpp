/*
 * Builds scrolling thumb lists and their buttons from a described look. The sized overload and
 * sideListLook only fill in a ThumbListLook; the first addThumbList turns it into a scroll view on
 * the panel, and addThumb then hangs buttons in that view.
 */
#include "game/kitchen/ThumbList.h"

using namespace eng;

ScrollView* addThumbList(Sprite* panel, const ThumbListLook& look) {
  auto scroll = ScrollView::create();
  scroll->setNudgeWhenShown(true);  // one small nudge as it opens: it scrolls
  scroll->setDirection(look.direction);
  if (look.place == ThumbListLook::Place::Centred) {
    const Size size = panel->contentSize();
    scroll->setAnchorPoint({0.5f, 0.5f});
    // With a 400 by 600 panel and an offset of (0, -20), the list's middle lands at (200, 280).
    scroll->setPosition(Vec2{size.width / 2, size.height / 2} + look.at);
  } else {
    scroll->setAnchorPoint({0, 0});
    scroll->setPosition(look.at);
  }
  scroll->setContentSize(look.view);
  scroll->setInnerContainerSize(look.inner);
  scroll->setBounceEnabled(look.bounce);
  scroll->setScrollBarEnabled(look.scrollBar);
  scroll->setTouchEnabled(look.touchable);
  // Comes after both sizes are set, because where the top lies depends on them.
  if (look.startsAtTop) scroll->jumpToTop();
  ScrollView* raw = scroll.get();
  panel->addChild(scroll, look.z);
  return raw;
}

// Direction, scroll bar and z are not named here, so they keep the struct's defaults: vertical, no
// bar, z 0.
ThumbListLook sideListLook(const Sprite* panel, float innerHeight) {
  const float width = panel->contentSize().width;
  return {.view = {width, 428},
          .inner = {width - 20, innerHeight},
          .place = ThumbListLook::Place::LowerLeftAt,
          .at = {5, 50},
          .bounce = false,
          .startsAtTop = true,
          .touchable = false};
}

ScrollView* addThumbList(Sprite* panel, ScrollView::Direction direction, Size viewSize, Size innerSize, Vec2 offset) {
  return addThumbList(panel, {.direction = direction, .view = viewSize, .inner = innerSize, .at = offset});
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
