/*
 * Drives a button from its touch listener: a claimed touch sets tracking_, moves update the
 * highlight, and the touch ends in an Ended or Cancelled report. If the enclosing scroll view
 * starts to scroll, tracking_ gives way to handedToScroll_ and later moves go to the view instead
 * of the call-back. State changes go through refreshPicture(), which picks the picture from the
 * enabled and highlighted flags. Buttons are made with create(), since that is where the listener
 * is attached.
 */
#include "engine/Button.h"

#include "engine/Assets.h"
#include "engine/ScrollView.h"

namespace eng {

std::shared_ptr<Button> Button::create(const std::string& normal, const std::string& pressed,
                                       const std::string& disabled) {
  auto button = std::make_shared<Button>();
  button->loadTextures(normal, pressed, disabled);
  // The listener holds the button weakly: a call-back may remove the button mid-touch.
  std::weak_ptr<Button> weak = button;
  auto listener = std::make_shared<TouchListener>();
  listener->swallow = true;
  // The locked pointer is held through the call, so the button outlives its own call-back even if
  // that drops the last other owner.
  listener->onBegan = [weak](const Touch& t) {
    auto b = weak.lock();
    return b && b->touchBegan(t);
  };
  listener->onMoved = [weak](const Touch& t) {
    if (auto b = weak.lock()) b->touchMoved(t);
  };
  listener->onEnded = [weak](const Touch& t) {
    if (auto b = weak.lock()) b->touchEnded(t, false);
  };
  listener->onCancelled = [weak](const Touch& t) {
    if (auto b = weak.lock()) b->touchEnded(t, true);
  };
  button->listener_ = listener;
  button->addTouchListener(listener);
  return button;
}

Button::Button() : Sprite(NodeKind::Button) {}

// --- Pictures and state

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  normal_ = normal;
  pressed_ = pressed;
  disabled_ = disabled;
  refreshPicture();
}

void Button::loadTextureNormal(const std::string& picture) {
  normal_ = picture;
  refreshPicture();
}

void Button::loadTexturePressed(const std::string& picture) {
  pressed_ = picture;
  refreshPicture();
}

void Button::loadTextureDisabled(const std::string& picture) {
  disabled_ = picture;
  refreshPicture();
}

Button::State Button::state() const {
  if (!enabled_) return State::Disabled;
  return highlighted_ ? State::Pressed : State::Normal;
}

void Button::refreshPicture() {
  const std::string& want = state() == State::Disabled  ? disabledPicture()
                            : state() == State::Pressed ? pressedPicture()
                                                        : normalPicture();
  if (want != picture() || !hasPicture()) setPicture(want);
  // The hit box stays the normal picture's, whatever the pressed one measures.
  const PictureInfo* info = normal_.empty() ? nullptr : Assets::instance().picture(normal_);
  setContentSize(info ? info->size : Size{});
}

void Button::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // A finger may still be down here. tracking_ stays set, so a release while disabled fails
  // hitTest() and reports Cancelled.
  if (!on) highlighted_ = false;
  refreshPicture();
}

void Button::setHighlighted(bool on) {
  if (highlighted_ == on) return;
  highlighted_ = on;
  refreshPicture();
}

// Needs a button made by create(), which sets listener_.
void Button::setSwallowTouches(bool on) { listener_->swallow = on; }

bool Button::hitTest(Vec2 world) const { return enabled_ && ScrollView::isTouchable(this, world); }

// --- Touches

void Button::report(TouchEventKind kind) {
  auto callback = callback_;  // the call-back may replace itself or remove the button
  if (callback) callback(this, kind);
}

bool Button::touchBegan(const Touch& t) {
  if (!isRunning() || !hitTest(t.location())) return false;
  tracking_ = true;
  handedToScroll_ = false;
  // The view hears the starting point now, because touchMoved() later asks it whether the drag has
  // turned into a scroll.
  if (ScrollView* view = ScrollView::enclosing(this)) view->childTouchBegan(t.location());
  setHighlighted(true);
  report(TouchEventKind::Began);
  return true;
}

void Button::touchMoved(const Touch& t) {
  if (handedToScroll_) {
    if (ScrollView* view = ScrollView::enclosing(this)) view->childTouchMoved(t.location(), t.previousLocation());
    return;
  }
  if (!tracking_) return;
  // Looked up on each move rather than kept, so a button given another parent mid-touch does not
  // use an old view.
  ScrollView* view = ScrollView::enclosing(this);
  if (view && view->childTouchMoved(t.location(), t.previousLocation())) {
    // The list scrolls now: the button lets the touch go.
    handedToScroll_ = true;
    tracking_ = false;
    setHighlighted(false);
    report(TouchEventKind::Cancelled);
    return;
  }
  setHighlighted(hitTest(t.location()));
  report(TouchEventKind::Moved);
}

void Button::touchEnded(const Touch& t, bool cancelled) {
  // Saved because the flags are cleared before the report, so the call-back finds the touch
  // already over.
  bool wasTracking = tracking_;
  if (handedToScroll_ || tracking_) {
    if (ScrollView* view = ScrollView::enclosing(this)) view->childTouchEnded();
  }
  tracking_ = false;
  handedToScroll_ = false;
  // A touch handed to the scroll view was already reported as Cancelled, so it gets no second
  // report.
  if (!wasTracking) return;
  bool inside = !cancelled && hitTest(t.location());
  setHighlighted(false);
  report(inside ? TouchEventKind::Ended : TouchEventKind::Cancelled);
}

}  // namespace eng
