#pragma once
// A progress indicator over a picture: a bar that shows a part of the picture, growing from a
// midpoint in the directions of its change rate, or a radial sweep (drawn by the renderer).
//
// The loading screen's bar fills from left to right: type Bar, midpoint (0, 0.5), change rate
// (1, 0). The percentage is kept in 0..100. The content size is the picture's; anchor (0.5, 0.5).
#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/Sprite.h"

namespace eng {

class ProgressTimer : public Node {
 public:
  enum class Type { Radial, Bar };

  // An empty sprite gives a bar of size 0 that draws nothing.
  static std::shared_ptr<ProgressTimer> create(std::shared_ptr<Sprite> sprite);
  static std::shared_ptr<ProgressTimer> create(const std::string& picture);
  ProgressTimer();

  void setSprite(std::shared_ptr<Sprite> sprite);
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  // The picture of the sprite ("" without one).
  const std::string& picture() const;

  void setType(Type t) { type_ = t; }
  Type type() const { return type_; }
  // Clamped to 0..100; not-a-number is ignored.
  void setPercentage(float percent);
  float percentage() const { return percentage_; }
  // Bar: where the bar grows from, as a fraction of the picture (each axis clamped to 0..1).
  // Radial: the centre of the sweep.
  void setMidpoint(Vec2 m);
  Vec2 midpoint() const { return midpoint_; }
  // Bar: 1 on an axis means the bar grows along it, 0 means it always spans it.
  void setBarChangeRate(Vec2 rate);
  Vec2 barChangeRate() const { return changeRate_; }
  // Radial: sweep counter-clockwise instead of clockwise.
  void setReverseDirection(bool on) { reverse_ = on; }
  bool isReverseDirection() const { return reverse_; }

  // Bar: the part of the picture shown, in the node's space (origin at its lower-left).
  // Radial: the whole picture.
  Rect visibleRect() const;

 private:
  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Radial;
  float percentage_ = 0;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 changeRate_{1, 1};
  bool reverse_ = false;
};

using ProgressTimerPtr = std::shared_ptr<ProgressTimer>;

}  // namespace eng
