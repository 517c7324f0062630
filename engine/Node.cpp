/*
 * Implements the scene tree: nodes own their children, cache a transform, and step their own
 * actions and timers. Call-backs may change a node while it is being stepped, so stopped actions
 * and timers leave an empty slot and are parked until the loop ends. An action phase counter marks
 * what was started during the current phase, so that it waits a frame. The graph generation rises
 * when the tree changes or a node gets its first action or timer.
 */
#include "engine/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <typeinfo>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Timer.h"

namespace eng {
namespace {
// Actions run during an action phase wait for the next frame's phase; this counts phases.
const char* kUpdateKey = "__update";
// While set, removed children are handed to this vector and live at least until its owner empties
// it.
std::vector<std::shared_ptr<Node>>* gGraveyard = nullptr;
unsigned long gGraphGeneration = 0;
}  // namespace

unsigned long Node::graphGeneration() { return gGraphGeneration; }

std::shared_ptr<Node> Node::create() { return std::make_shared<Node>(); }

Node::Node() : Node(NodeKind::Node) {}

Node::Node(NodeKind kind) : kind_(kind) {}

Node::~Node() {
  ++gGraphGeneration;
  // Children may have other owners and outlive this node; their raw parent pointer must not
  // dangle.
  for (auto& c : children_) c->setParent(nullptr);
}

// --- Hierarchy

void Node::addChild(std::shared_ptr<Node> child, int z) { addChild(std::move(child), z, -1); }

void Node::addChild(std::shared_ptr<Node> child, int z, int tag) {
  if (!child || child.get() == this) return;
  if (child->parent_) {
    Log::error("addChild: node already has a parent; it is moved");
    // This is a full removal, so the moved child loses its running actions and timers.
    child->removeFromParent();
  }
  child->setParent(this);
  child->z_ = z;
  // -1 means that no tag was given, and the child keeps the one it has.
  if (tag != -1) child->tag_ = tag;
  // Breaks ties between siblings of equal z in sortChildren().
  child->arrival_ = nextArrival_++;
  children_.push_back(child);
  childrenDirty_ = true;
  ++gGraphGeneration;
  // Comes last, so that onEnter() finds the child fully linked into the tree.
  if (running_) child->onEnter();
}

void Node::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

void Node::removeChild(Node* child) {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return removeChildAt(i, true);
}

// The child leaves the list before onExit() runs, yet its parent pointer is cleared only at the
// end, so onExit() can still reach the parent.
void Node::removeChildAt(size_t index, bool cleanup) {
  std::shared_ptr<Node> child = children_[index];  // keeps it alive through onExit
  children_.erase(children_.begin() + static_cast<long>(index));
  ++gGraphGeneration;
  if (child->running_) child->onExit();
  if (cleanup) {
    child->stopAllActions();
    child->unscheduleAll();
  }
  child->setParent(nullptr);
  if (gGraveyard) gGraveyard->push_back(std::move(child));
}

void Node::setFrameGraveyard(std::vector<std::shared_ptr<Node>>* graveyard) { gGraveyard = graveyard; }

// Checks the list afresh each time round, since an onExit() may add or remove siblings.
void Node::removeAllChildren() {
  while (!children_.empty()) removeChildAt(children_.size() - 1, true);
}

// Orders by z, then by arrival: arrivals 0, 1, 2 with z 1, 0, 1 come out as 1, 0, 2.
void Node::sortChildren() const {
  std::stable_sort(children_.begin(), children_.end(), [](const auto& a, const auto& b) {
    return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
  });
  childrenDirty_ = false;
}

// Looks at direct children only. If several share the tag, the first in the current order wins,
// and sorting can change that order.
Node* Node::childByTag(int tag) const {
  for (auto& c : children_)
    if (c->tag_ == tag) return c.get();
  return nullptr;
}

Node* Node::childByName(const std::string& name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

void Node::setLocalZOrder(int z) {
  if (z_ == z) return;
  z_ = z;
  if (parent_) {
    // A fresh arrival number puts the node after the siblings already at its new z.
    arrival_ = parent_->nextArrival_++;
    parent_->childrenDirty_ = true;
    ++gGraphGeneration;
  }
}

// --- Transform

void Node::setAnchorPoint(Vec2 a) {
  if (a == anchor_) return;
  anchor_ = a;
  markDirty();
}
void Node::setContentSize(Size s) {
  if (s == size_) return;
  size_ = s;
  markDirty();
}
void Node::setScale(float s) { setScale(s, s); }
void Node::setScale(float sx, float sy) {
  scaleX_ = sx;
  scaleY_ = sy;
  markDirty();
}
void Node::setScaleX(float sx) { setScale(sx, scaleY_); }
void Node::setScaleY(float sy) { setScale(scaleX_, sy); }
void Node::setRotation(float degrees) {
  rotation_ = degrees;
  markDirty();
}
void Node::setIgnoreAnchorPointForPosition(bool ignore) {
  ignoreAnchor_ = ignore;
  markDirty();
}

// A positive rotation turns clockwise with y up: at 90 degrees and scale 1, local (1, 0) maps to
// (0, -1).
const Affine& Node::updateTransform() const {
  const float r = rotation_ * std::numbers::pi_v<float> / 180.0f;
  const float cr = std::cos(r), sr = std::sin(r);
  Affine t;
  t.a = cr * scaleX_;
  t.b = -sr * scaleX_;
  t.c = sr * scaleY_;
  t.d = cr * scaleY_;
  const Vec2 ap = anchorPointInPoints();
  // The pivot sits at the position; a layer puts its lower-left corner there instead.
  Vec2 pivot = ignoreAnchor_ ? position_ + ap : position_;
  // Chosen so that the anchor lands on the pivot. With ap (50, 25), position (200, 100) and scale
  // 2 without rotation, tx is 200 - 100 = 100 and ty is 100 - 50 = 50, so (50, 25) maps back to
  // (200, 100).
  t.tx = pivot.x - (t.a * ap.x + t.c * ap.y);
  t.ty = pivot.y - (t.b * ap.x + t.d * ap.y);
  transform_ = t;
  transformDirty_ = false;
  return transform_;
}

Affine Node::nodeToWorldTransform() const {
  Affine t = nodeToParentTransform();
  // Each parent is multiplied on the left, so the node's own transform applies first and the
  // root's last.
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

Affine Node::worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
Vec2 Node::convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
Vec2 Node::convertViewToNodeSpace(Vec2 view) const {
  return convertToNodeSpace(Director::instance().convertToGL(view));
}

// The result is in the parent's coordinates, and covers the rotated and scaled content box.
Rect Node::boundingBox() const {
  return nodeToParentTransform().applyRect({0, 0, size_.width, size_.height});
}

// --- Actions

Action* Node::runAction(ActionPtr action) {
  if (!action) return nullptr;
  // The node owns the action; the returned pointer is good only until the action ends or is
  // stopped.
  Action* raw = action.get();
  action->start(this);
  if (actions_.empty()) ++gGraphGeneration;  // the director steps this node from now on
  // Read after start(), which decides what runs first inside a sequence.
  Action* leaf = action->runningLeaf();
  actions_.push_back({std::move(action), leaf, sInActionPhase ? sActionPhase : 0u});
  // Run in the action phase, it waits for the next frame: the full step skips it this frame.
  setSoleLeaf(actions_.size() == 1 && !sInActionPhase ? leaf : nullptr);
  return raw;
}

// With a single action, remembers its innermost running one, and if that is a linear move on this
// very node, copies the path and time into move_. The old move is handed back first, while
// soleLeaf_ still names its owner.
void Node::setSoleLeaf(Action* leaf) {
  handBackMove();
  soleLeaf_ = leaf;
  if (leaf && leaf->target() == this && leaf->linearMove(move_.from, move_.delta)) {
    move_.elapsed = leaf->elapsed();
    move_.duration = leaf->duration();  // above 0: a running leaf has a duration
  }
}

void Node::setActionPhase(bool inPhase) {
  sInActionPhase = inPhase;
  // Counting up on entry makes the stamps of the previous phase stale, so actions held back then
  // are stepped now.
  if (inPhase) ++sActionPhase;
}

// Steps the actions by index and leaves emptied slots in place, so positions stay valid while
// call-backs run or stop actions. Slots are erased after the loop, and only then is the sole leaf
// chosen again.
void Node::stepEveryAction(double dt) {
  if (paused_ || actions_.empty()) return;
  if (dt < 0) dt = 0;
  handBackMove();  // the sole leaf may be stepped directly below
  steppingActions_ = true;
  // Index loop: call-backs may run or stop actions on this node while it steps.
  for (size_t i = 0; i < actions_.size(); ++i) {
    auto& slot = actions_[i];
    if (!slot.action || (sInActionPhase && slot.phase == sActionPhase)) continue;
    // Until the innermost running action ends, a step changes nothing else (a sequence or
    // repeat only hands dt down): step that one directly. The slot is not touched afterwards,
    // since its update may run or stop actions on this node.
    if (slot.leaf && slot.leaf->stepWithinDuration(dt)) continue;
    slot.action->step(dt);
    auto& after = actions_[i];  // the vector may have grown
    // The slot is empty if a call-back stopped this action during its own step.
    if (!after.action) continue;
    if (after.action->isDone()) {
      // Moved out before stop(), so the slot already counts as empty while stop() runs.
      ActionPtr finished = std::move(after.action);
      after.leaf = nullptr;
      emptySlots_ = true;
      finished->stop();
    } else {
      // A sequence may have passed on to its next action.
      after.leaf = after.action->runningLeaf();
    }
  }
  steppingActions_ = false;
  if (emptySlots_) dropStoppedActions();
  setSoleLeaf(actions_.size() == 1 && actions_.front().action ? actions_.front().leaf : nullptr);
}

void Node::dropStoppedActions() {
  dropEmptyActionSlots();
  retired_.clear();
}

void Node::dropEmptyActionSlots() {
  std::erase_if(actions_, [](const RunningAction& r) { return !r.action; });
  emptySlots_ = false;
}

void Node::stopAction(Action* action) {
  for (auto& slot : actions_) {
    if (slot.action.get() != action) continue;
    // The shortcut stays off, even if one action remains, until a full step or runAction() sets it
    // again.
    setSoleLeaf(nullptr);  // before the action goes: its leaf gets its time back
    ActionPtr a = std::move(slot.action);
    a->cancel();
    a->stop();
    emptySlots_ = true;
    if (steppingActions_) {
      retired_.push_back(std::move(a));  // its step is still on the stack
    } else {
      dropEmptyActionSlots();
    }
    return;
  }
}

void Node::stopActionByTag(int tag) {
  if (Action* a = actionByTag(tag)) stopAction(a);
}

void Node::stopAllActions() {
  // Gathered first, because stopAction() may erase slots from actions_. A pointer whose action has
  // gone meanwhile matches no slot and is ignored.
  std::vector<Action*> all;
  for (auto& slot : actions_)
    if (slot.action) all.push_back(slot.action.get());
  for (Action* a : all) stopAction(a);
}

Action* Node::actionByTag(int tag) const {
  for (auto& slot : actions_)
    if (slot.action && slot.action->tag() == tag) return slot.action.get();
  return nullptr;
}

// Counts filled slots only, as stopped actions leave empty ones during a step.
size_t Node::numberOfRunningActions() const {
  size_t n = 0;
  for (auto& slot : actions_)
    if (slot.action) ++n;
  return n;
}

// --- Timers

void Node::schedule(std::function<void(float)> fn, const std::string& key, float interval, unsigned repeat,
                    float delay) {
  // A key names one timer per node, so scheduling it again replaces the old one; with an empty
  // function the call only unschedules.
  unschedule(key);
  if (!fn) return;  // nothing to call: an empty call would throw in the frame
  if (timers_.empty()) ++gGraphGeneration;  // the director steps this node's timers from now on
  timers_.push_back(std::make_unique<Timer>(std::move(fn), key, interval, repeat, delay));
  // stepTimers() skips timers with the current stamp, so one scheduled by an action waits for the
  // next frame.
  if (sInActionPhase) timers_.back()->phase = sActionPhase;
}

void Node::scheduleOnce(std::function<void(float)> fn, const std::string& key, float delay) {
  schedule(std::move(fn), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
  for (auto& t : timers_) {
    if (!t || t->key() != key) continue;
    t->cancel();
    // The timer may be the one whose call-back is running, so it is parked rather than destroyed,
    // and the null slot keeps the indices in stepTimers() valid.
    if (steppingTimers_) {
      retiredTimers_.push_back(std::move(t));
    } else {
      t.reset();
    }
  }
  if (!steppingTimers_) std::erase_if(timers_, [](const auto& t) { return !t; });
}

void Node::unscheduleAll() {
  // Keys are copied because unschedule() may erase from timers_.
  std::vector<std::string> keys;
  for (auto& t : timers_)
    if (t) keys.push_back(t->key());
  for (auto& k : keys) unschedule(k);
  updateScheduled_ = false;
}

bool Node::isScheduled(const std::string& key) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const auto& t) { return t && t->key() == key; });
}

void Node::scheduleUpdate() {
  updateScheduled_ = true;
  // update() runs as an ordinary timer under a reserved key, so scheduling it twice still leaves
  // one.
  schedule([this](float dt) { update(dt); }, kUpdateKey, 0);
}

void Node::unscheduleUpdate() {
  updateScheduled_ = false;
  unschedule(kUpdateKey);
}

void Node::stepTimers(double dt) {
  if (paused_ || timers_.empty()) return;
  steppingTimers_ = true;
  size_t count = timers_.size();  // timers added by a call-back start next frame
  for (size_t i = 0; i < count && i < timers_.size(); ++i) {
    if (!timers_[i] || timers_[i]->phase == sActionPhase) continue;  // scheduled by this frame's actions
    Timer* t = timers_[i].get();
    bool over = t->step(dt);
    // The call-back may have unscheduled its own timer, which is then parked already; t stays
    // valid either way, and the comparison avoids parking an empty or different slot.
    if (over && i < timers_.size() && timers_[i].get() == t) retiredTimers_.push_back(std::move(timers_[i]));
  }
  steppingTimers_ = false;
  if (retiredTimers_.empty()) return;  // every slot emptied while stepping went there
  std::erase_if(timers_, [](const auto& t) { return !t; });
  retiredTimers_.clear();
}

// --- Running state

void Node::pause() { paused_ = true; }
void Node::resume() { paused_ = false; }

void Node::onEnter() {
  running_ = true;
  // The copy keeps the children alive and the loop valid if an onEnter() changes the list. A child
  // added meanwhile is entered by addChild(), since running_ is already true.
  auto copy = children_;
  for (auto& c : copy)
    if (!c->running_) c->onEnter();
}

void Node::onExit() {
  running_ = false;
  // Copied for the same reason; children removed by a sibling's onExit() have already exited and
  // are skipped.
  auto copy = children_;
  for (auto& c : copy)
    if (c->running_) c->onExit();
}

void Node::onLeaving() {
  auto copy = children_;
  for (auto& c : copy) c->onLeaving();
}

// --- Input

void Node::addTouchListener(std::shared_ptr<TouchListener> listener) {
  if (listener) touchListeners_.push_back(std::move(listener));
}

void Node::addKeyListener(std::shared_ptr<KeyListener> listener) {
  if (listener) keyListeners_.push_back(std::move(listener));
}

std::string Node::className() const {
  int status = 0;
  const char* mangled = typeid(*this).name();
  // The returned buffer comes from malloc and must be freed here. If demangling fails, the raw
  // type name is used.
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : mangled;
  std::free(demangled);
  // Keeps what follows the last "::", so eng::Label becomes Label.
  if (auto pos = name.rfind("::"); pos != std::string::npos) name = name.substr(pos + 2);
  return name;
}

}  // namespace eng
