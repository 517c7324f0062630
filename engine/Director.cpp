#include "engine/Director.h"

#include <vector>

#include "engine/Log.h"

namespace eng {

Director& Director::instance() {
  static Director d;
  return d;
}

void Director::setFrameSize(Size pixels) {
  if (pixels.width > 0 && pixels.height > 0) frameSize_ = pixels;
}

void Director::setDesignResolution(Size design) {
  if (design.width > 0 && design.height > 0) designSize_ = design;
}

Vec2 Director::convertToGL(Vec2 view) const { return viewport().toDesign(view); }

Vec2 Director::convertToView(Vec2 design) const { return viewport().toView(design); }

void Director::runWithScene(ScenePtr scene) {
  if (!scene) return;
  if (running_) return replaceScene(std::move(scene));
  running_ = std::move(scene);
  enter(running_.get());
}

void Director::enter(Scene* scene) {
  Scene* before = entering_;
  entering_ = scene;
  scene->onEnter();
  entering_ = before;
}

Scene* Director::activeScene() const {
  if (stepping_) return stepping_;
  if (entering_) return entering_;
  return running_.get();
}

// The scene is told at once, so nothing of it (a delayed call-back, a timer, a second touch of
// the same frame) runs as if its screen were still on.
void Director::beginLeaving(Scene* scene) {
  if (!scene || scene->leaving_) return;
  scene->leaving_ = true;
  scene->onLeaving();
}

void Director::replaceScene(ScenePtr scene, Transition transition) {
  if (!scene) return;
  // A screen on its way out (a call-back of its own still running during the transition away
  // from it) cannot send the game elsewhere: the first way out wins.
  if (incoming_ && stepping_ && stepping_ == running_.get()) {
    Log::debug("director", "a scene change asked for by the outgoing scene was ignored");
    return;
  }
  if (scene == running_ || scene == incoming_) return;  // a scene cannot follow itself
  pending_ = std::move(scene);
  pendingTransition_ = transition;
  hasPending_ = true;
  beginLeaving(running_.get());
  beginLeaving(incoming_.get());  // a new change cuts the transition to it short
}

TransitionState Director::transitionState() const {
  if (!incoming_) return {};
  float p = transition_.duration > 0 ? static_cast<float>(transitionElapsed_ / transition_.duration) : 1.0f;
  return {transition_.kind, p > 1 ? 1 : p, running_.get(), incoming_.get()};
}

// With hundreds of nodes or more, their nodes and running leaves lie apart on the heap, beyond
// the core's own cache, and each step would wait for its node and then for its leaf. The node
// sixteen places ahead is asked for first; eight steps later, when it has most likely arrived,
// its leaf is read from it and asked for too, unless the node steps a copy of its move (then its
// first line, asked for already, is all its step reads). So the loads of a node and of its leaf are each in
// flight while the steps in between run, instead of the leaf's request waiting for its node. A
// few nodes stay in the core's cache from frame to frame: there prefetching only adds work. The
// node read is one of this frame's list (alive for the frame, as below); a prefetch never
// faults, so a leaf that changes meanwhile only costs a useless prefetch.
void Director::stepScene(Scene* scene, const std::vector<Node*>& nodes, double dt, bool timers) {
  if (!scene) return;
  stepping_ = scene;
  constexpr size_t kAhead = 8, kPrefetchFrom = 512;
  Node* const* list = nodes.data();
  const size_t count = nodes.size();
  if (timers) {
    for (size_t i = 0; i < count; ++i)
      if (list[i]->isRunning()) list[i]->stepTimers(dt);
  } else if (count < kPrefetchFrom) {
    for (size_t i = 0; i < count; ++i)
      if (list[i]->isRunning()) list[i]->stepActions(dt);
  } else {
    for (size_t i = 0; i < count; ++i) {
      if (i + 2 * kAhead < count) __builtin_prefetch(&list[i + 2 * kAhead]->soleLeaf_, 1);
      if (i + kAhead < count) {
        const Node* ahead = list[i + kAhead];
        if (const Action* leaf = ahead->soleLeaf_; leaf && ahead->move_.duration == 0) {
          const char* bytes = reinterpret_cast<const char*>(leaf);
          __builtin_prefetch(bytes, 1);
          __builtin_prefetch(bytes + sizeof(Action) + 15, 1);  // a leaf's own state follows
        }
      }
      if (list[i]->isRunning()) list[i]->stepActions(dt);
    }
  }
  stepping_ = nullptr;
}

// Plain pointers are safe for the frame: removed nodes wait in the frame's graveyard, and any
// removal or destruction changes the graph generation, so the lists are made again before the
// next frame uses them. One walk finds the nodes with actions and those with timers; what the
// action phase adds (actions, timers, nodes) starts in the next frame anyway.
void Director::collect(Node* n, std::vector<Node*>& withActions, std::vector<Node*>& withTimers) {
  if (n->hasActions()) withActions.push_back(n);
  if (n->hasTimers()) withTimers.push_back(n);
  for (auto& c : n->children()) collect(c.get(), withActions, withTimers);
}

void Director::collectWork(Scene* running, Scene* incoming) {
  const Scene* scenes[2] = {running, incoming};
  if (workValid_ && workGeneration_ == Node::graphGeneration() && workScenes_[0] == scenes[0] &&
      workScenes_[1] == scenes[1])
    return;  // nothing joined, left or moved: last frame's lists are still right
  for (int i = 0; i < 2; ++i) {
    work_[i].actions.clear();
    work_[i].timers.clear();
    if (Scene* s = i == 0 ? running : incoming) collect(s, work_[i].actions, work_[i].timers);
    workScenes_[i] = scenes[i];
  }
  workGeneration_ = Node::graphGeneration();
  workValid_ = true;
}

void Director::mainLoop(double dt) {
  if (!animating_) return;
  if (dt < 0) dt = 0;
  time_ += dt;
  ++frames_;

  // Keep the scenes alive for the whole frame, whatever the handlers replace.
  ScenePtr running = running_, incoming = incoming_;
  std::vector<std::shared_ptr<Node>> graveyard;
  Node::setFrameGraveyard(&graveyard);

  dispatcher_.dispatchQueued(running.get(), isInTransition());

  Node::setActionPhase(true);
  collectWork(running.get(), incoming.get());
  stepScene(running.get(), work_[0].actions, dt, false);
  stepScene(incoming.get(), work_[1].actions, dt, false);
  Node::setActionPhase(false);

  stepScene(running.get(), work_[0].timers, dt, true);
  stepScene(incoming.get(), work_[1].timers, dt, true);

  if (incoming_) {
    transitionElapsed_ += dt;
    if (transitionElapsed_ + kTimeEpsilon >= transition_.duration) finishTransition();
  }
  applyPendingScene();
  Node::setFrameGraveyard(nullptr);

  if (draw_) draw_();
}

void Director::applyPendingScene() {
  if (!hasPending_) return;
  if (incoming_) finishTransition();  // a new change cuts the running transition short
  hasPending_ = false;
  ScenePtr next = std::move(pending_);
  ++sceneChanges_;
  dispatcher_.clear();
  if (pendingTransition_.kind == TransitionKind::None || pendingTransition_.duration <= 0) {
    if (running_) running_->onExit();
    running_ = std::move(next);
    enter(running_.get());
    return;
  }
  // The incoming scene's actions start now, while the outgoing one is still shown.
  transition_ = pendingTransition_;
  transitionElapsed_ = 0;
  incoming_ = std::move(next);
  enter(incoming_.get());
  if (!running_) finishTransition();
}

void Director::finishTransition() {
  if (running_) running_->onExit();
  running_ = std::move(incoming_);
  incoming_.reset();
  dispatcher_.setEnabled(true);
}

void Director::reset() {
  workValid_ = false;
  if (incoming_) incoming_->onExit();
  if (running_) running_->onExit();
  incoming_.reset();
  running_.reset();
  pending_.reset();
  hasPending_ = false;
  sceneChanges_ = 0;
  animating_ = true;
  ended_ = false;
  time_ = 0;
  frames_ = 0;
  draw_ = nullptr;
  viewName_.clear();
  surface_ = {};
  displayStats_ = false;
  frameSize_ = {1400, 768};
  designSize_ = {1400, 768};
  fit_ = FitMode::Keep;
  interval_ = 1.0 / 60;
  dispatcher_.clear();
  dispatcher_.setEnabled(true);
}

}  // namespace eng
