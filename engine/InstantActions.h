#pragma once
// Actions that take no time and act when reached: show, hide, place, call back.
#include <functional>

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace eng {

class Show : public Action {
 public:
  static std::unique_ptr<Show> create() { return std::make_unique<Show>(); }
  Show() : Action(0) {}
  void update(float) override;
};

class Hide : public Action {
 public:
  static std::unique_ptr<Hide> create() { return std::make_unique<Hide>(); }
  Hide() : Action(0) {}
  void update(float) override;
};

class Place : public Action {
 public:
  static std::unique_ptr<Place> create(Vec2 at) { return std::make_unique<Place>(at); }
  explicit Place(Vec2 at) : Action(0), at_(at) {}
  void update(float) override;

 private:
  Vec2 at_;
};

// Calls back when reached. The call-back may run, stop or remove actions and nodes freely.
class CallFunc : public Action {
 public:
  static std::unique_ptr<CallFunc> create(std::function<void()> fn) { return std::make_unique<CallFunc>(std::move(fn)); }
  explicit CallFunc(std::function<void()> fn) : Action(0), fn_(std::move(fn)) {}
  void update(float) override;

 private:
  std::function<void()> fn_;
};

}  // namespace eng
