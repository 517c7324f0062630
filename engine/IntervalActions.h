/*
 * Declares the timed actions on top of Action. Those that change a node store their goal in the
 * constructor, capture the node's state in start() and write the blended value in update(t), so
 * start() must run before update(). JumpTo and ScaleBy reuse the update() of their base class by
 * working out the goal in their own start().
 */
#pragma once
// Actions that change a node over a duration: move, jump, scale, rotate, fade, tint, wait.
// Each reads its starting value when it starts (when run, or when a sequence reaches it).
#include "engine/Action.h"
#include "engine/Geometry.h"

namespace eng {

class MoveTo : public Action {
 public:
  static std::unique_ptr<MoveTo> create(double duration, Vec2 to);
  MoveTo(double duration, Vec2 to) : Action(duration), to_(to) {}
  void start(Node* target) override;
  void update(float t) override;

 protected:
  Vec2 from_, to_;
};

// Final, so no subclass can change update() and leave linearMove() describing a different path.
class MoveBy final : public Action {
 public:
  static std::unique_ptr<MoveBy> create(double duration, Vec2 delta);
  MoveBy(double duration, Vec2 delta) : Action(duration), delta_(delta) {}
  void start(Node* target) override;
  void update(float t) override;  // from + delta * t, as linearMove() says
  // Meaningful only after start(), which captures from_. Node::setSoleLeaf() asks for these values
  // and keeps them in the node's move_.
  bool linearMove(Vec2& from, Vec2& delta) const override {
    from = from_;
    delta = delta_;
    return true;
  }

 private:
  Vec2 from_, delta_;
};

// Hops `jumps` times of `height` while travelling by `delta` (JumpBy) or to a point (JumpTo).
class JumpBy : public Action {
 public:
  static std::unique_ptr<JumpBy> create(double duration, Vec2 delta, float height, int jumps);
  JumpBy(double duration, Vec2 delta, float height, int jumps)
      : Action(duration), delta_(delta), height_(height), jumps_(jumps) {}
  void start(Node* target) override;
  void update(float t) override;

 protected:
  Vec2 from_, delta_;
  float height_;
  int jumps_;
};

class JumpTo : public JumpBy {
 public:
  static std::unique_ptr<JumpTo> create(double duration, Vec2 to, float height, int jumps);
  // The base gets an empty delta, because the distance is known only once start() has read the
  // node's position.
  JumpTo(double duration, Vec2 to, float height, int jumps) : JumpBy(duration, {}, height, jumps), to_(to) {}
  void start(Node* target) override;

 private:
  Vec2 to_;
};

class ScaleTo : public Action {
 public:
  static std::unique_ptr<ScaleTo> create(double duration, float scale);
  static std::unique_ptr<ScaleTo> create(double duration, float sx, float sy);
  ScaleTo(double duration, float sx, float sy) : Action(duration), toX_(sx), toY_(sy) {}
  void start(Node* target) override;
  void update(float t) override;

 protected:
  // Protected because ScaleBy replaces toX_ and toY_ in its start().
  float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

class ScaleBy : public ScaleTo {
 public:
  static std::unique_ptr<ScaleBy> create(double duration, float factor);
  // The factors given to ScaleTo sit in toX_ and toY_ only until start() puts the multiplied
  // scales there.
  ScaleBy(double duration, float fx, float fy) : ScaleTo(duration, fx, fy), factorX_(fx), factorY_(fy) {}
  void start(Node* target) override;

 private:
  float factorX_, factorY_;
};

// Turns to an angle the short way (at most 180 degrees).
class RotateTo : public Action {
 public:
  static std::unique_ptr<RotateTo> create(double duration, float degrees);
  RotateTo(double duration, float degrees) : Action(duration), to_(degrees) {}
  void start(Node* target) override;
  void update(float t) override;

 private:
  // diff_ is the signed turn from from_, between -180 and 180 degrees.
  float from_ = 0, to_, diff_ = 0;
};

// Turns by the whole angle: 720 makes two full turns, whereas RotateTo(720) on a node at 0 does
// not turn.
class RotateBy : public Action {
 public:
  static std::unique_ptr<RotateBy> create(double duration, float degrees);
  RotateBy(double duration, float degrees) : Action(duration), by_(degrees) {}
  void start(Node* target) override;
  void update(float t) override;

 private:
  float from_ = 0, by_;
};

class FadeTo : public Action {
 public:
  static std::unique_ptr<FadeTo> create(double duration, uint8_t opacity);
  FadeTo(double duration, uint8_t opacity) : Action(duration), to_(opacity) {}
  void start(Node* target) override;
  void update(float t) override;

 private:
  uint8_t from_ = 255, to_;
};

// Not an action itself: create() returns a FadeTo, which starts at the node's current opacity, so
// a node already at 255 shows no change.
struct FadeIn {
  static std::unique_ptr<FadeTo> create(double duration) { return FadeTo::create(duration, 255); }
};
struct FadeOut {
  static std::unique_ptr<FadeTo> create(double duration) { return FadeTo::create(duration, 0); }
};

class TintTo : public Action {
 public:
  static std::unique_ptr<TintTo> create(double duration, uint8_t r, uint8_t g, uint8_t b);
  TintTo(double duration, Color3B to) : Action(duration), to_(to) {}
  void start(Node* target) override;
  void update(float t) override;

 private:
  Color3B from_, to_;
};

// Has no update() of its own; it only takes up time.
class DelayTime : public Action {
 public:
  static std::unique_ptr<DelayTime> create(double duration);
  explicit DelayTime(double duration) : Action(duration) {}
};

}  // namespace eng
