#pragma once
// A press-and-release button: normal, pressed and disabled pictures, an enabled flag and one
// call-back that hears every touch event kind.
//
// It claims and swallows a touch that begins inside it while it is enabled and it and every
// ancestor are visible (a node scaled to 0 anywhere up the chain is hit by nothing; content a
// clipping scroll view hides is not hit). While the finger is down it shows the pressed picture
// when inside; a release inside reports Ended, a release outside Cancelled. Inside a scroll
// view a drag past the view's tap slop scrolls the view and reports Cancelled.
//
// It is a Sprite whose picture is the one for its current state; its content size is the
// normal picture's. Change pictures with loadTextures, not setPicture.
#include <functional>
#include <memory>
#include <string>

#include "engine/Sprite.h"

namespace eng {

enum class TouchEventKind { Began, Moved, Ended, Cancelled };

class Button : public Sprite {
 public:
  enum class State { Normal, Pressed, Disabled };
  using Callback = std::function<void(Button*, TouchEventKind)>;

  // An empty pressed or disabled name uses the normal picture.
  static std::shared_ptr<Button> create(const std::string& normal, const std::string& pressed = "",
                                        const std::string& disabled = "");
  Button();

  void loadTextures(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "");
  void loadTextureNormal(const std::string& picture);
  void loadTexturePressed(const std::string& picture);
  void loadTextureDisabled(const std::string& picture);
  const std::string& normalPicture() const { return normal_; }
  const std::string& pressedPicture() const { return pressed_.empty() ? normal_ : pressed_; }
  const std::string& disabledPicture() const { return disabled_.empty() ? normal_ : disabled_; }
  // The picture drawn now, for the state below.
  const std::string& currentPicture() const { return picture(); }
  State state() const;

  // A disabled button shows its disabled picture and claims no touch.
  void setEnabled(bool on);
  bool isEnabled() const { return enabled_; }
  bool isHighlighted() const { return highlighted_; }
  // On by default: a claimed touch does not reach the listeners below.
  void setSwallowTouches(bool on);

  void addTouchEventListener(Callback callback) { callback_ = std::move(callback); }

  // Would a touch at this world (design) point begin on the button now?
  bool hitTest(Vec2 world) const;

 private:
  bool touchBegan(const Touch& t);
  void touchMoved(const Touch& t);
  void touchEnded(const Touch& t, bool cancelled);
  void setHighlighted(bool on);
  void refreshPicture();
  void report(TouchEventKind kind);

  std::string normal_, pressed_, disabled_;
  bool enabled_ = true;
  bool highlighted_ = false;
  bool tracking_ = false;       // this button holds the touch
  bool handedToScroll_ = false;  // the enclosing scroll view took the touch over
  Callback callback_;
  std::shared_ptr<TouchListener> listener_;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace eng
