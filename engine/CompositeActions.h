#pragma once
// Actions made of actions: one after another, side by side, repeated, repeated forever.
#include <vector>

#include "engine/Action.h"

namespace eng {

// The actions of a brace-less argument list, in order.
template <typename... A>
std::vector<ActionPtr> actionList(A&&... actions) {
  std::vector<ActionPtr> list;
  list.reserve(sizeof...(actions));
  (list.push_back(std::forward<A>(actions)), ...);
  return list;
}

class Sequence : public Action {
 public:
  template <typename... A>
  static std::unique_ptr<Sequence> create(A&&... actions) {
    return std::make_unique<Sequence>(actionList(std::forward<A>(actions)...));
  }
  explicit Sequence(std::vector<ActionPtr> actions);
  void start(Node* target) override;
  void stop() override;
  bool isComposite() const override { return true; }
  Action* runningLeaf() override;

 protected:
  double advance(double dt) override;

 private:
  std::vector<ActionPtr> actions_;
  size_t index_ = 0;
};

// Runs its actions at the same time; done when the longest is done.
class Spawn : public Action {
 public:
  template <typename... A>
  static std::unique_ptr<Spawn> create(A&&... actions) {
    return std::make_unique<Spawn>(actionList(std::forward<A>(actions)...));
  }
  explicit Spawn(std::vector<ActionPtr> actions);
  void start(Node* target) override;
  void stop() override;
  bool isComposite() const override { return true; }
  // Its elapsed time moves with every step: no child alone takes its steps.
  Action* runningLeaf() override { return nullptr; }

 protected:
  double advance(double dt) override;

 private:
  std::vector<ActionPtr> actions_;
};

// Runs its action `times` times; 0 finishes at once and does nothing.
class Repeat : public Action {
 public:
  static std::unique_ptr<Repeat> create(ActionPtr action, RepeatCount times);
  Repeat(ActionPtr action, RepeatCount times);
  void start(Node* target) override;
  void stop() override;
  bool isComposite() const override { return true; }
  Action* runningLeaf() override;

 protected:
  double advance(double dt) override;

 private:
  ActionPtr action_;
  RepeatCount times_;
  RepeatCount count_ = 0;
};

class RepeatForever : public Action {
 public:
  static std::unique_ptr<RepeatForever> create(ActionPtr action);
  explicit RepeatForever(ActionPtr action);
  void start(Node* target) override;
  void stop() override;
  bool isComposite() const override { return true; }
  Action* runningLeaf() override;

 protected:
  double advance(double dt) override;

 private:
  ActionPtr action_;
};

}  // namespace eng
