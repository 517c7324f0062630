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

void Director::stepTimers(Scene* scene, const std::vector<Node*>& nodes, double dt) {
  if (!scene) return;
  stepping_ = scene;
  for (Node* n : nodes)
    if (n->isRunning()) n->stepTimers(dt);
  stepping_ = nullptr;
}

// With hundreds of nodes or more, the nodes and their running leaves lie apart on the heap,
// beyond the core's own cache. The node eight places ahead and its leaf as of its last step
// (still its leaf in most frames) are asked for together, so those loads overlap with the steps
// in between; reading the node to find its leaf would make the leaf wait for the node. A few
// nodes stay in the core's cache from frame to frame: there prefetching only adds work. A
// prefetch never faults, so a remembered leaf that has ended since costs only a useless one.
void Director::stepActions(Scene* scene, FrameWork& work, double dt) {
  if (!scene) return;
  stepping_ = scene;
  constexpr size_t kAhead = 8, kPrefetchFrom = 512;
  Node* const* list = work.actions.data();
  const size_t count = work.actions.size();
  if (count < kPrefetchFrom) {
    for (size_t i = 0; i < count; ++i)
      if (list[i]->isRunning()) list[i]->stepActions(dt);
  } else {
    if (work.leaves.size() != count) work.leaves.assign(count, nullptr);
    const Action** leaves = work.leaves.data();
    for (size_t i = 0; i < count; ++i) {
      if (i + kAhead < count) {
        const Node* ahead = list[i + kAhead];  // the fields a step reads and writes:
        __builtin_prefetch(&ahead->soleLeaf_, 1);
        __builtin_prefetch(&ahead->transformDirty_, 1);
        if (const Action* leaf = leaves[i + kAhead]) {
          const char* bytes = reinterpret_cast<const char*>(leaf);
          __builtin_prefetch(bytes, 1);
          __builtin_prefetch(bytes + sizeof(Action) + 15, 1);  // a leaf's own state follows
        }
      }
      Node* n = list[i];
      if (n->isRunning()) n->stepActions(dt);
      leaves[i] = n->soleLeaf_;  // the node stays alive for the frame (the graveyard)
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
    work_[i].leaves.clear();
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
  stepActions(running.get(), work_[0], dt);
  stepActions(incoming.get(), work_[1], dt);
  Node::setActionPhase(false);

  stepTimers(running.get(), work_[0].timers, dt);
  stepTimers(incoming.get(), work_[1].timers, dt);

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
