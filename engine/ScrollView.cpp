/*
 * Scrolls by moving one inner container under a fixed view. Touches arrive from the view's own
 * listener or from a child widget through the childTouch calls, and both routes share the same
 * tracking state and the same tap-or-drag test. Timed scrolls, the bounce back and the nudge run
 * as container actions under one tag, so stopAutoScroll ends whichever is running. A size change
 * goes through relayout, which also returns the list to its top-left.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Action.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"

namespace eng {
namespace {

constexpr int kAutoScrollTag = 0x5c7011;
// How far a bouncing list may be pulled past its end, as a fraction of the view.
constexpr float kMaxOverscroll = 0.5f;
// Past its end a bouncing list follows the finger at this fraction of the move.
constexpr float kOverscrollResistance = 0.5f;

// Moves the inner container to an offset over a time; stepped like every other action.
class AutoScroll : public Action {
 public:
  AutoScroll(double duration, Vec2 to, bool attenuated) : Action(duration), to_(to), attenuated_(attenuated) {}
  void start(Node* target) override {
    Action::start(target);
    // Read when the action starts, not when it is built, so a later step of a sequence sets off
    // from wherever the container is by then.
    from_ = target->position();
  }
  void update(float t) override {
    if (t >= 1) return target_->setPosition(to_);
    if (attenuated_) {
      float u = 1 - t;
      // At t = 0.5, u is 0.5 and t becomes 1 - 0.03125, about 0.97: nearly the whole way is
      // covered in the first half.
      t = 1 - u * u * u * u * u;  // quintic ease-out
    }
    target_->setPosition(from_ + (to_ - from_) * t);
  }

 private:
  Vec2 from_, to_;
  bool attenuated_;
};

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Local point of `node` for a world point, or nothing when the node is flattened to zero area.
bool worldToLocal(const Node* node, Vec2 world, Vec2& local) {
  Affine w = node->nodeToWorldTransform();
  float det = w.a * w.d - w.b * w.c;
  // Written as a negated comparison so that a NaN determinant is refused along with zero, which
  // has no inverse.
  if (!(std::fabs(det) > 0) || !std::isfinite(det)) return false;
  local = w.inverse().apply(world);
  return finite(local);
}

bool insideContent(const Node* node, Vec2 world) {
  Size s = node->contentSize();
  if (!(s.width > 0 && s.height > 0)) return false;  // a zero-area box contains nothing
  Vec2 local;
  return worldToLocal(node, world, local) && Rect(0, 0, s.width, s.height).containsPoint(local);
}

// Adds d at full rate up to the end and at kOverscrollResistance beyond it. With cur = -10, hi = 0
// and d = 30, the first 10 units count in full and the other 20 are halved, giving 10. When cur is
// already past the end, inside is 0 and the whole outward move is halved. The clamp caps the
// overshoot at `limit`.
float resistAxis(float cur, float d, float lo, float hi, float limit) {
  float next = cur + d;
  if (d > 0 && next > hi) {
    float inside = std::max(0.0f, hi - cur);
    next = cur + inside + (d - inside) * kOverscrollResistance;
  } else if (d < 0 && next < lo) {
    float inside = std::min(0.0f, lo - cur);
    next = cur + inside + (d - inside) * kOverscrollResistance;
  }
  return std::clamp(next, lo - limit, hi + limit);
}

}  // namespace

std::shared_ptr<ScrollView> ScrollView::create() {
  auto view = std::make_shared<ScrollView>();
  // The view owns the listener, so the callbacks hold a weak pointer; a shared one would close a
  // cycle and keep the view alive for ever.
  std::weak_ptr<ScrollView> weak = view;
  auto listener = std::make_shared<TouchListener>();
  listener->onBegan = [weak](const Touch& t) {
    auto v = weak.lock();
    return v && v->ownTouchBegan(t.location());
  };
  listener->onMoved = [weak](const Touch& t) {
    if (auto v = weak.lock()) v->moveTracking(t.location(), t.previousLocation());
  };
  listener->onEnded = [weak](const Touch&) {
    if (auto v = weak.lock()) v->endTracking();
  };
  listener->onCancelled = listener->onEnded;
  view->listener_ = listener;
  view->addTouchListener(listener);
  view->scheduleUpdate();
  return view;
}

ScrollView::ScrollView() : Node(NodeKind::ScrollView), container_(Node::create()) {
  setAnchorPoint({0, 0});
  // Node's version is named because ScrollView::addChild would put the container inside itself.
  Node::addChild(container_, 0);
}

// --- Size and content

void ScrollView::setContentSize(Size viewSize) {
  auto sane = [](float f) { return std::isfinite(f) && f > 0 ? f : 0.0f; };
  Node::setContentSize({sane(viewSize.width), sane(viewSize.height)});
  relayout();
}

void ScrollView::setInnerContainerSize(Size size) {
  auto sane = [](float f) { return std::isfinite(f) && f > 0 ? f : 0.0f; };
  // Kept as asked, not as widened to the view, so a view that grows and later shrinks does not
  // leave the container too large.
  requestedInner_ = {sane(size.width), sane(size.height)};
  relayout();
}

void ScrollView::relayout() {
  Size view = viewSize();
  container_->setContentSize(
      {std::max(requestedInner_.width, view.width), std::max(requestedInner_.height, view.height)});
  stopAutoScroll();
  // With a view 400 high, a request of 1000 starts at y = -600; a request of 300 is widened to 400
  // and starts at 0.
  container_->setPosition({0, minOffset().y});  // the top-left of the content
}

Size ScrollView::innerContainerSize() const { return container_->contentSize(); }

void ScrollView::addChild(std::shared_ptr<Node> child, int z) { container_->addChild(std::move(child), z); }
void ScrollView::addChild(std::shared_ptr<Node> child, int z, int tag) {
  container_->addChild(std::move(child), z, tag);
}
void ScrollView::removeAllChildren() { container_->removeAllChildren(); }

// --- Offset

Vec2 ScrollView::minOffset() const {
  Size view = viewSize(), inner = innerContainerSize();
  return {std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)};
}

Vec2 ScrollView::clampOffset(Vec2 o) const {
  Vec2 lo = minOffset();
  // A NaN or infinite offset leaves the container where it is; std::clamp would let a NaN through.
  if (!finite(o)) return container_->position();
  return {std::clamp(o.x, lo.x, 0.0f), std::clamp(o.y, lo.y, 0.0f)};
}

Vec2 ScrollView::scrollOffset() const { return container_->position(); }

void ScrollView::setScrollOffset(Vec2 offset) {
  stopAutoScroll();
  container_->setPosition(clampOffset(offset));
}

// --- Programmatic scrolling

void ScrollView::scrollToOffset(Vec2 offset, float time, bool attenuated) {
  Vec2 to = clampOffset(offset);
  stopAutoScroll();
  if (!(time > 0) || !std::isfinite(time)) return container_->setPosition(to);
  auto action = std::make_unique<AutoScroll>(time, to, attenuated);
  action->setTag(kAutoScrollTag);
  container_->runAction(std::move(action));
}

void ScrollView::scrollToTop(float time, bool attenuated) {
  scrollToOffset({scrollOffset().x, minOffset().y}, time, attenuated);
}
void ScrollView::scrollToBottom(float time, bool attenuated) { scrollToOffset({scrollOffset().x, 0}, time, attenuated); }
void ScrollView::scrollToLeft(float time, bool attenuated) { scrollToOffset({0, scrollOffset().y}, time, attenuated); }
void ScrollView::scrollToRight(float time, bool attenuated) {
  scrollToOffset({minOffset().x, scrollOffset().y}, time, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
  float p = std::isfinite(percent) ? std::clamp(percent, 0.0f, 100.0f) : 0.0f;
  // The minimum is the top, so the percentage counts down from it: with a minimum of -600, 25
  // percent gives -450 and 100 gives 0.
  scrollToOffset({scrollOffset().x, minOffset().y * (1 - p / 100)}, time, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated) {
  float p = std::isfinite(percent) ? std::clamp(percent, 0.0f, 100.0f) : 0.0f;
  scrollToOffset({minOffset().x * p / 100, scrollOffset().y}, time, attenuated);
}

void ScrollView::stopAutoScroll() { container_->stopActionByTag(kAutoScrollTag); }

bool ScrollView::isAutoScrolling() const { return container_->actionByTag(kAutoScrollTag) != nullptr; }

// --- The nudge of a list that opens

void ScrollView::nudge() {
  const Vec2 from = scrollOffset();
  const Vec2 lo = minOffset();
  Vec2 to = from;
  // Only one axis moves, the vertical one first if both can. Below 0 there is content hidden
  // underneath, so y rises, stopping at 0; a list already at its bottom goes up instead. From -600
  // the target is -560, from 0 it is -40.
  if (direction_ != Direction::Horizontal && lo.y < 0)
    to.y = from.y < 0 ? std::min(0.0f, from.y + kNudgeDistance) : std::max(lo.y, from.y - kNudgeDistance);
  else if (direction_ != Direction::Vertical && lo.x < 0)
    to.x = from.x > lo.x ? std::max(lo.x, from.x - kNudgeDistance) : std::min(0.0f, from.x + kNudgeDistance);
  nudged_ = true;
  if (to == from) return;  // everything shows: nothing to hint at
  stopAutoScroll();
  auto nudge = Sequence::create(std::make_unique<AutoScroll>(kNudgeTime, to, true),
                                std::make_unique<AutoScroll>(kNudgeTime, from, true));
  nudge->setTag(kAutoScrollTag);
  container_->runAction(std::move(nudge));
}

bool ScrollView::isOnScreen() const {
  for (const Node* n = this; n; n = n->parent())
    if (!n->isVisible()) return false;
  const Size win = Director::instance().winSize();
  const Rect r = worldViewRect();
  const Vec2 centre{r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
  return Rect(0, 0, win.width, win.height).containsPoint(centre);
}

void ScrollView::update(float) {
  if (!nudgeWhenShown_) return;
  if (!isOnScreen()) {
    nudged_ = false;
    restFrames_ = 0;
    return;
  }
  if (nudged_) return;
  if (tracking_ || isAutoScrolling()) {
    nudged_ = true;  // the child or the screen scrolls it already: it needs no hint
    return;
  }
  const Rect r = worldViewRect();
  const Vec2 offset = scrollOffset();
  // A move of the view or of its content restarts the count, so a nudge needs kRestFrames updates
  // in a row that each match the one before.
  restFrames_ = r == lastWorldRect_ && offset == lastOffset_ ? restFrames_ + 1 : 0;
  lastWorldRect_ = r;
  lastOffset_ = offset;
  if (restFrames_ >= kRestFrames) nudge();
}

// --- Switches

void ScrollView::setTouchEnabled(bool on) {
  touchEnabled_ = on;
  if (!on && tracking_) endTracking();
}

void ScrollView::setSwallowTouches(bool on) { listener_->swallow = on; }

Rect ScrollView::worldViewRect() const {
  Size s = viewSize();
  return nodeToWorldTransform().applyRect({0, 0, s.width, s.height});
}

// --- The touch rule

bool ScrollView::isTouchable(const Node* node, Vec2 world) {
  if (!node || !finite(world)) return false;
  for (const Node* n = node; n; n = n->parent())
    if (!n->isVisible()) return false;
  return insideContent(node, world) && !isClippedAway(node, world);
}

bool ScrollView::isClippedAway(const Node* node, Vec2 world) {
  // The walk goes on past the nearest scroll view, because an outer list can hide what an inner
  // one shows.
  for (const Node* p = node ? node->parent() : nullptr; p; p = p->parent()) {
    auto* view = dynamic_cast<const ScrollView*>(p);
    if (view && view->clipping_ && !insideContent(view, world)) return true;
  }
  return false;
}

ScrollView* ScrollView::enclosing(const Node* node) {
  for (Node* p = node ? node->parent() : nullptr; p; p = p->parent())
    if (auto* view = dynamic_cast<ScrollView*>(p)) return view;
  return nullptr;
}

// --- Touch tracking

bool ScrollView::ownTouchBegan(Vec2 world) {
  if (!touchEnabled_ || !isTouchable(this, world)) return false;
  beginTracking(world);
  return true;
}

// Drops what is left of an earlier touch without springing back. With touch off both flags stay
// false, so childTouchMoved returns false and the widget keeps its touch.
void ScrollView::childTouchBegan(Vec2 world) {
  tracking_ = false;
  dragging_ = false;
  if (touchEnabled_) beginTracking(world);
}

bool ScrollView::childTouchMoved(Vec2 world, Vec2 previousWorld) { return moveTracking(world, previousWorld); }

void ScrollView::childTouchEnded() { endTracking(); }

void ScrollView::beginTracking(Vec2 world) {
  tracking_ = true;
  dragging_ = false;
  touchStart_ = world;
}

bool ScrollView::moveTracking(Vec2 world, Vec2 previousWorld) {
  if (!tracking_ || !finite(world)) return false;
  Vec2 from = previousWorld;
  if (!dragging_) {
    // Measured from where the touch began, not from the last move, so many small moves in one
    // direction still add up to a drag.
    if (world.distance(touchStart_) < kTapSlop) return false;
    dragging_ = true;
    stopAutoScroll();
    from = touchStart_;  // the content catches up with the finger
  }
  Vec2 a, b;
  // Both points go through the view's transform, not the container's, which this very move
  // changes. It also undoes scaling: in a view drawn at twice its size, 20 world units scroll the
  // content by 10.
  if (worldToLocal(this, from, a) && worldToLocal(this, world, b)) moveContentBy(b - a);
  // True even when the content cannot move, since the drag has claimed the touch by now.
  return true;
}

void ScrollView::endTracking() {
  bool wasDragging = dragging_;
  tracking_ = false;
  dragging_ = false;
  if (!wasDragging) return;
  Vec2 inside = clampOffset(container_->position());
  if (!(inside == container_->position())) scrollToOffset(inside, kBounceBackTime, true);
}

void ScrollView::moveContentBy(Vec2 d) {
  if (direction_ == Direction::Vertical) d.x = 0;
  if (direction_ == Direction::Horizontal) d.y = 0;
  Vec2 cur = container_->position();
  if (!bounce_) return container_->setPosition(clampOffset(cur + d));
  Vec2 lo = minOffset();
  Size view = viewSize();
  // A view 400 high can be pulled at most 200 past either end. Content that fits can be pulled
  // too, since both its limits are 0.
  container_->setPosition({resistAxis(cur.x, d.x, lo.x, 0, view.width * kMaxOverscroll),
                           resistAxis(cur.y, d.y, lo.y, 0, view.height * kMaxOverscroll)});
}

}  // namespace eng
