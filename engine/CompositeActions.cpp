/*
 * Runs child actions one after another, side by side or repeatedly. A child's step returns the
 * time it did not use, and sequences and repeats feed that to the next child or round, so timing
 * does not drift to frame borders. After each child step the parent checks whether it was
 * cancelled meanwhile and, if so, touches no further child.
 */
#include "engine/CompositeActions.h"

#include <algorithm>

namespace eng {
namespace {
double totalDuration(const std::vector<ActionPtr>& list) {
  double d = 0;
  for (auto& a : list)
    if (a) d += a->duration();
  return d;
}
double longestDuration(const std::vector<ActionPtr>& list) {
  double d = 0;
  for (auto& a : list)
    if (a) d = std::max(d, a->duration());
  return d;
}
// Sequence and Spawn call through their child pointers without testing them, which holds only
// because nulls are dropped here.
std::vector<ActionPtr> withoutEmpty(std::vector<ActionPtr> list) {
  std::erase_if(list, [](const ActionPtr& a) { return !a; });
  return list;
}
// Repeating an action that takes no time would loop without end inside one frame; such an
// action repeats at most this many times per frame instead.
constexpr RepeatCount kMaxInstantRepeatsPerStep = 1000;
}  // namespace

// --- Sequence

Sequence::Sequence(std::vector<ActionPtr> actions)
    : Action(totalDuration(actions)), actions_(withoutEmpty(std::move(actions))) {}

void Sequence::start(Node* target) {
  Action::start(target);
  index_ = 0;
  if (!actions_.empty()) actions_[0]->start(target);
}

// With children of 0.5 s and 1 s and a dt of 0.7, the first ends and returns 0.2, then the second
// is started and gets that 0.2 in the same frame. An empty list finishes at once and returns dt
// whole.
double Sequence::advance(double dt) {
  while (index_ < actions_.size()) {
    double left = actions_[index_]->step(dt);
    if (isCancelled()) return 0;
    if (!actions_[index_]->isDone()) return 0;
    ++index_;
    if (index_ < actions_.size()) actions_[index_]->start(target_);
    dt = left;
  }
  finish();
  return dt;
}

Action* Sequence::runningLeaf() {
  return !isDone() && index_ < actions_.size() ? actions_[index_]->runningLeaf() : nullptr;
}

void Sequence::stop() {
  // Earlier children are done and later ones not yet started, so only the current one needs
  // stopping.
  if (index_ < actions_.size()) actions_[index_]->stop();
}

// --- Spawn

Spawn::Spawn(std::vector<ActionPtr> actions)
    : Action(longestDuration(actions)), actions_(withoutEmpty(std::move(actions))) {}

void Spawn::start(Node* target) {
  Action::start(target);
  for (auto& a : actions_) a->start(target);
}

double Spawn::advance(double dt) {
  elapsed_ += dt;
  bool all = true;
  for (auto& a : actions_) {
    if (!a->isDone()) a->step(dt);
    if (isCancelled()) return 0;
    all = all && a->isDone();
  }
  if (!all) return 0;
  finish();
  // Children of 1 s and 3 s, stepped to 3.5 s in total, leave 0.5 s for what follows.
  double left = elapsed_ - duration_;
  elapsed_ = duration_;
  return left > 0 ? left : 0;
}

void Spawn::stop() {
  for (auto& a : actions_)
    if (!a->isDone()) a->stop();
}

// --- Repeat

std::unique_ptr<Repeat> Repeat::create(ActionPtr action, RepeatCount times) {
  return std::make_unique<Repeat>(std::move(action), times);
}

// The base is built first, so the duration is read before the move. A null action gives 0 rounds,
// so times_ > 0 also means action_ is set.
Repeat::Repeat(ActionPtr action, RepeatCount times)
    : Action(action ? action->duration() * times : 0), action_(std::move(action)), times_(action_ ? times : 0) {}

void Repeat::start(Node* target) {
  Action::start(target);
  count_ = 0;
  if (times_ > 0) action_->start(target);
}

double Repeat::advance(double dt) {
  if (times_ == 0) {
    finish();
    return dt;
  }
  RepeatCount instantRounds = 0;
  for (;;) {
    double left = action_->step(dt);
    if (isCancelled()) return 0;
    if (!action_->isDone()) return 0;
    ++count_;
    if (count_ >= times_) {
      finish();
      return left;
    }
    // Restarted before any return, so the next frame finds the action ready to step.
    action_->start(target_);
    // 2500 rounds of an instant action take three frames: 1000, 1000 and 500.
    if (action_->duration() <= 0 && ++instantRounds >= kMaxInstantRepeatsPerStep) return 0;
    dt = left;
    if (dt <= 0 && action_->duration() > 0) return 0;
  }
}

Action* Repeat::runningLeaf() { return !isDone() && times_ > 0 ? action_->runningLeaf() : nullptr; }

void Repeat::stop() {
  if (action_ && !action_->isDone()) action_->stop();
}

// --- RepeatForever

std::unique_ptr<RepeatForever> RepeatForever::create(ActionPtr action) {
  return std::make_unique<RepeatForever>(std::move(action));
}

// Duration 0, as there is no end to measure; advance() never calls finish(), so a Sequence does
// not get past it.
RepeatForever::RepeatForever(ActionPtr action) : Action(0), action_(std::move(action)) {}

void RepeatForever::start(Node* target) {
  Action::start(target);
  if (action_) action_->start(target);
}

double RepeatForever::advance(double dt) {
  if (!action_) return 0;
  for (RepeatCount rounds = 0;; ++rounds) {
    double left = action_->step(dt);
    if (isCancelled() || !action_->isDone()) return 0;
    action_->start(target_);
    // An action that takes no time runs once a frame instead of looping here without end.
    if (action_->duration() <= 0 || left <= 0 || rounds >= kMaxInstantRepeatsPerStep) return 0;
    dt = left;
  }
}

Action* RepeatForever::runningLeaf() { return action_ ? action_->runningLeaf() : nullptr; }

void RepeatForever::stop() {
  if (action_) action_->stop();
}

}  // namespace eng
