#pragma once
// An action is an object with a duration that is told how far along it is.
//
// `step(dt)` advances it by dt seconds and returns the time left over once it is done, so a
// sequence or repeat hands the remainder to its next step and timing never drifts by a frame.
// `update(t)` receives the progress 0..1; instant actions have duration 0 and act when reached.
#include <cstdint>
#include <memory>

#include "engine/Geometry.h"

namespace eng {

class Node;

// Durations are compared with this slack so that 18 frames of 1/60 s make 0.3 s exactly.
constexpr double kTimeEpsilon = 1e-7;

class Action {
 public:
  virtual ~Action() = default;

  // Binds the action to its node and reads the starting values (called when it is run or reached).
  virtual void start(Node* target);
  // Advances by dt seconds; returns the unused part of dt once the action is done, else 0.
  double step(double dt) {
    if (done_) return dt;
    return advance(dt < 0 ? 0 : dt);
  }
  // Called with the progress 0..1 (1 exactly at the end).
  virtual void update(float t) {}
  // Called when the action is removed from its node, done or not.
  virtual void stop() {}
  // Composites (sequence, spawn, repeat) move their children by time, not by progress, so an
  // easing curve cannot bend them.
  virtual bool isComposite() const { return false; }

  // The innermost action that a step of this one hands dt to unchanged, when nothing but that
  // action changes until it ends: itself for an action with a duration that uses the plain
  // advance(); the running child of a sequence or repeat; nullptr where there is none (an
  // instant action, a spawn). A class that overrides advance() overrides this too.
  virtual Action* runningLeaf() { return duration_ > 0 && !done_ ? this : nullptr; }
  // Advances a running leaf by dt (not negative) when that does not end it: the same elapsed
  // time and update() as step(dt). Returns false, changing nothing, when dt would end it.
  bool stepWithinDuration(double dt) {
    double e = elapsed_ + dt;
    if (e + kTimeEpsilon >= duration_) return false;
    elapsed_ = e;
    update(static_cast<float>(e / duration_));
    return true;
  }

  // A plain move of its target's position, from + delta * t, as the node may step it from a
  // copy of these and its time (Node::stepActions): then true, with the two filled in.
  virtual bool linearMove(Vec2& from, Vec2& delta) const { return false; }
  // Hands back the time a node stepped this running leaf by on its behalf (within its duration).
  void resumeAt(double elapsed) { elapsed_ = elapsed; }

  bool isDone() const { return done_; }
  double duration() const { return duration_; }
  double elapsed() const { return elapsed_; }
  Node* target() const { return target_; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // Set when the action is stopped from inside its own step (a call-back that stops it):
  // composite actions check it and stop stepping their children.
  void cancel() { cancelled_ = true; }
  bool isCancelled() const { return cancelled_; }

 protected:
  explicit Action(double duration) : duration_(duration < 0 ? 0 : duration) {}
  // Composite actions override this to pass dt through their children.
  virtual double advance(double dt);
  void finish() { done_ = true; }

  Node* target_ = nullptr;
  double duration_ = 0;
  double elapsed_ = 0;

 private:
  int tag_ = -1;
  bool done_ = false;
  bool cancelled_ = false;
};

using ActionPtr = std::unique_ptr<Action>;

// Repeat counts are unsigned 32-bit; callers pass -2 for "practically forever".
using RepeatCount = uint32_t;

}  // namespace eng
