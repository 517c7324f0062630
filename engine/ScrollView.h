#pragma once
// A scrolling list: a view rectangle (the node's content size, placed by its lower-left corner
// at anchor (0, 0)) that shows part of a larger inner container.
//
// The scroll offset is the inner container's position in the view: (0, 0) shows the bottom-left
// of the content; a vertical list showing its top has offset y = view height - inner height
// (negative). So a point taken into the view's space minus the offset is a point in the
// container's space, and children of the container are hit-tested through it naturally.
//
// Touches: a touch that moves less than kTapSlop design units is a tap and reaches the button
// under it; a larger move (while touch is enabled) scrolls the container and cancels the
// button's touch. Content outside the view is clipped when drawn and gets no touch.
#include <memory>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace eng {

class Button;

class ScrollView : public Node {
 public:
  enum class Direction { Vertical, Horizontal, Both };
  static constexpr float kTapSlop = 10;          // design units a tap may move
  static constexpr float kBounceBackTime = 0.3f;  // s, back inside after an overscroll

  static std::shared_ptr<ScrollView> create();
  ScrollView();

  // --- Size and content. The view size is the content size; the inner container is at least
  // as large and starts showing the top-left of the content.
  void setContentSize(Size viewSize);
  Size viewSize() const { return contentSize(); }
  void setInnerContainerSize(Size size);
  Size innerContainerSize() const;
  Node* innerContainer() const { return container_.get(); }
  // Children of a scroll view go into its inner container (call through a ScrollView handle).
  void addChild(std::shared_ptr<Node> child, int z = 0);
  void addChild(std::shared_ptr<Node> child, int z, int tag);
  void removeAllChildren();

  // --- Offset (the inner container's position), clamped to the scroll range.
  Vec2 scrollOffset() const;
  void setScrollOffset(Vec2 offset);
  Vec2 innerContainerPosition() const { return scrollOffset(); }
  void setInnerContainerPosition(Vec2 p) { setScrollOffset(p); }
  // The range of the offset: min is the top (vertical) or the right end (horizontal), max is (0, 0).
  Vec2 minOffset() const;
  Vec2 maxOffset() const { return {0, 0}; }

  // --- Programmatic scrolling over `time` seconds (0 or less: at once); `attenuated` slows
  // down towards the end. A later call, or a drag, replaces a running one.
  void scrollToTop(float time, bool attenuated);
  void scrollToBottom(float time, bool attenuated);
  void scrollToLeft(float time, bool attenuated);
  void scrollToRight(float time, bool attenuated);
  // 0 percent is the top (vertical) or the left end (horizontal), 100 the other end.
  void scrollToPercentVertical(float percent, float time, bool attenuated);
  void scrollToPercentHorizontal(float percent, float time, bool attenuated);
  void scrollToOffset(Vec2 offset, float time, bool attenuated);
  void jumpToTop() { scrollToTop(0, false); }
  void jumpToBottom() { scrollToBottom(0, false); }
  void stopAutoScroll();
  bool isAutoScrolling() const;
  // A finger is dragging the content.
  bool isDragging() const { return dragging_; }

  // --- Behaviour switches.
  void setDirection(Direction d) { direction_ = d; }
  Direction direction() const { return direction_; }
  // Scrolling by touch on or off; programmatic scrolling works either way.
  void setTouchEnabled(bool on);
  bool isTouchEnabled() const { return touchEnabled_; }
  // With bounce, a drag may pull the content past its ends; it springs back on release.
  void setBounceEnabled(bool on) { bounce_ = on; }
  bool isBounceEnabled() const { return bounce_; }
  void setScrollBarEnabled(bool on) { scrollBar_ = on; }
  bool isScrollBarEnabled() const { return scrollBar_; }
  void setClippingEnabled(bool on) { clipping_ = on; }
  bool isClippingEnabled() const { return clipping_; }
  // Off by default, so the screen's own listener below still sees touches on the list.
  void setSwallowTouches(bool on);

  // The view rectangle in world (design) space.
  Rect worldViewRect() const;

  // A list that holds more than it shows can say so (setNudgeWhenShown): when it comes to rest
  // on screen (its screen opens, or its panel slides in and stops) it gives one small nudge,
  // scrolling kNudgeDistance towards what is hidden and back. Once per opening: again only after
  // it has left the screen or been hidden. A list the child or the screen scrolls first needs no
  // hint; a drag or a scroll the screen asks for stops a nudge under way.
  static constexpr float kNudgeDistance = 40;
  static constexpr float kNudgeTime = 0.3f;  // s each way
  static constexpr int kRestFrames = 6;      // frames standing still on screen before it nudges
  void setNudgeWhenShown(bool on) { nudgeWhenShown_ = on; }
  void nudge();
  bool hasNudged() const { return nudged_; }
  void update(float dt) override;

  // The touch rule shared by the widgets: `node` and every ancestor visible, the world point
  // inside the node's content rectangle under its world transform (a node scaled to 0 anywhere
  // up the chain is hit by nothing), and not clipped away by a clipping scroll view above it.
  static bool isTouchable(const Node* node, Vec2 world);
  // True when a clipping scroll view among the ancestors of `node` does not show `world`.
  static bool isClippedAway(const Node* node, Vec2 world);
  // The nearest scroll view among the ancestors, or nullptr.
  static ScrollView* enclosing(const Node* node);

 private:
  friend class Button;
  // A widget inside the view that claimed a touch reports it here. childTouchMoved returns true
  // once the view scrolls: the widget then cancels its own touch and keeps forwarding.
  void childTouchBegan(Vec2 world);
  bool childTouchMoved(Vec2 world, Vec2 previousWorld);
  void childTouchEnded();

  bool ownTouchBegan(Vec2 world);
  void beginTracking(Vec2 world);
  bool moveTracking(Vec2 world, Vec2 previousWorld);
  void endTracking();
  void moveContentBy(Vec2 localDelta);
  Vec2 clampOffset(Vec2 offset) const;
  void relayout();

  std::shared_ptr<Node> container_;
  Size requestedInner_;  // what the screen asked for; the container is at least the view size
  std::shared_ptr<TouchListener> listener_;
  Direction direction_ = Direction::Vertical;
  bool touchEnabled_ = true;
  bool bounce_ = false;
  bool scrollBar_ = true;
  bool clipping_ = true;

  bool tracking_ = false;
  bool dragging_ = false;
  Vec2 touchStart_;

  bool isOnScreen() const;
  bool nudgeWhenShown_ = false;
  bool nudged_ = false;
  Vec2 lastOffset_;
  int restFrames_ = 0;
  Rect lastWorldRect_;
};

using ScrollViewPtr = std::shared_ptr<ScrollView>;

}  // namespace eng
