#pragma once
// A node of the scene graph: transform, look, children, actions, timers and input listeners.
//
// The graph owns its nodes (std::shared_ptr); a handle kept outside the tree is a
// std::weak_ptr and reads empty once the node is gone. A node caches its local transform and
// marks it dirty when position, anchor, size, scale or rotation change.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Input.h"
#include "engine/PictureName.h"

namespace eng {

class Timer;

// The engine class a node is (or derives from, for the game's own screens and pieces): the
// renderer and the state dump tell nodes apart by it instead of by chains of casts.
enum class NodeKind : uint8_t { Node, Scene, Layer, Sprite, Button, Label, ParticleSystem, ProgressTimer, ScrollView };

// Aligned to a cache line, so that all the common frame of a moving node touches (the start of
// the node, below) is one line.
class alignas(64) Node {
 public:
  static std::shared_ptr<Node> create();
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- Hierarchy. Children draw in z order (ties keep the order of adding); negative z before
  // the parent, the rest after it.
  void addChild(std::shared_ptr<Node> child, int z = 0);
  void addChild(std::shared_ptr<Node> child, int z, int tag);
  void removeFromParent();
  void removeChild(Node* child);
  void removeAllChildren();
  Node* parent() const { return parent_; }
  const std::vector<std::shared_ptr<Node>>& children() const {
    if (childrenDirty_) sortChildren();
    return children_;
  }
  Node* childByTag(int tag) const;
  Node* childByName(const std::string& name) const;

  // --- Transform.
  void setPosition(Vec2 p) {
    if (p == position_) return;
    position_ = p;
    markDirty();
  }
  void setPosition(float x, float y) { setPosition({x, y}); }
  void setPositionX(float x) { setPosition({x, position_.y}); }
  void setPositionY(float y) { setPosition({position_.x, y}); }
  Vec2 position() const { return position_; }
  // Fraction of the content size; the pivot for scale and rotation.
  void setAnchorPoint(Vec2 a);
  Vec2 anchorPoint() const { return anchor_; }
  Vec2 anchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
  void setContentSize(Size s);
  Size contentSize() const { return size_; }
  void setScale(float s);
  void setScale(float sx, float sy);
  void setScaleX(float sx);
  void setScaleY(float sy);
  float scale() const { return scaleX_; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  // Degrees, clockwise.
  void setRotation(float degrees);
  float rotation() const { return rotation_; }
  // Layers and scenes are placed by their lower-left corner whatever their anchor.
  void setIgnoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

  const Affine& nodeToParentTransform() const { return transformDirty_ ? updateTransform() : transform_; }
  Affine nodeToWorldTransform() const;
  Affine worldToNodeTransform() const;
  Vec2 convertToNodeSpace(Vec2 world) const;
  Vec2 convertToWorldSpace(Vec2 local) const;
  // A touch point in window pixels (y down) into this node's space.
  Vec2 convertViewToNodeSpace(Vec2 view) const;
  // Axis-aligned box of the transformed content rectangle, in the parent's space.
  Rect boundingBox() const;

  // --- Look. Opacity and colour do not pass to children.
  void setLocalZOrder(int z);
  int localZOrder() const { return z_; }
  void setTag(int tag) { tag_ = tag; }
  int tag() const { return tag_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& name() const { return name_; }
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  void setOpacity(uint8_t o) { opacity_ = o; }
  uint8_t opacity() const { return opacity_; }
  void setColor(Color3B c) { color_ = c; }
  Color3B color() const { return color_; }
  void setFlippedX(bool f) { flippedX_ = f; }
  bool isFlippedX() const { return flippedX_; }

  // --- Actions. They advance only while the node is in the running scene.
  Action* runAction(ActionPtr action);
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActions();
  Action* actionByTag(int tag) const;
  size_t numberOfRunningActions() const;
  bool isRunningAction() const { return numberOfRunningActions() > 0; }

  // --- Timers, owned and paused with the node. `repeat` counts the runs after the first.
  static constexpr unsigned kRepeatForever = 0xffffffffu;
  void schedule(std::function<void(float)> fn, const std::string& key, float interval,
                unsigned repeat = kRepeatForever, float delay = 0);
  void scheduleOnce(std::function<void(float)> fn, const std::string& key, float delay);
  void unschedule(const std::string& key);
  void unscheduleAll();
  bool isScheduled(const std::string& key) const;
  // Calls update(dt) every frame.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float dt) {}

  // --- Running state.
  bool isRunning() const { return running_; }
  void pause();
  void resume();
  bool isPaused() const { return paused_; }
  virtual void onEnter();
  virtual void onExit();
  // The director was asked to replace the scene this node is in: it may still be drawn (a
  // transition), but its screen is over. Called once per scene, at the moment of the ask
  // (before any more of its input, actions or timers), on every node of the scene.
  virtual void onLeaving();

  // --- Input. Listeners are asked in draw order, front to back.
  void addTouchListener(std::shared_ptr<TouchListener> listener);
  void addKeyListener(std::shared_ptr<KeyListener> listener);
  const std::vector<std::shared_ptr<TouchListener>>& touchListeners() const { return touchListeners_; }
  const std::vector<std::shared_ptr<KeyListener>>& keyListeners() const { return keyListeners_; }

  // The class name shown in dumps and used by "find by class" (demangled, no namespace).
  virtual std::string className() const;
  NodeKind kind() const { return kind_; }

 protected:
  // Each engine class names its kind; a Button is still drawn like a Sprite.
  explicit Node(NodeKind kind);

 private:
  // --- The director's work each frame (Director.cpp).
  friend class Director;
  // The common frame of a node with one action whose innermost running action goes on is
  // inline; anything else (several actions, an action ending, the first frame) takes the full
  // step. dt is not negative (the director clamps it).
  void stepActions(double dt) {
    if (soleLeaf_ && !paused_) {
      if (move_.duration > 0) {
        // A plain move, stepped from the copy with the same arithmetic as its own step
        // (Action::stepWithinDuration, then MoveBy::update): nothing else can run meanwhile.
        const double e = move_.elapsed + dt;
        if (e + kTimeEpsilon < move_.duration) {
          move_.elapsed = e;
          setPosition(move_.from + move_.delta * static_cast<float>(e / move_.duration));
          return;
        }
        handBackMove();  // it ends in this step, which the full step takes
      } else {
        steppingActions_ = true;  // its update may stop it: it is then freed after the step
        bool stepped = soleLeaf_->stepWithinDuration(dt);
        steppingActions_ = false;
        if (stepped) {
          if (emptySlots_) dropStoppedActions();
          return;
        }
      }
    }
    stepEveryAction(dt);
  }
  // Sets soleLeaf_, and its copy when it is a plain move of this node; the time of a copy in
  // use goes back to its leaf first.
  void setSoleLeaf(Action* leaf);
  // Gives a plain move stepped from the copy its time back and stops using the copy.
  void handBackMove() {
    if (move_.duration > 0) soleLeaf_->resumeAt(move_.elapsed);
    move_.duration = 0;
  }
  void stepEveryAction(double dt);
  void dropStoppedActions();
  void stepTimers(double dt);
  // Marks every action run from now on as waiting for the next frame's action phase.
  static void setActionPhase(bool inPhase);
  // While set, removed children are kept alive here until the director's frame is over, so a
  // call-back may remove any node while the frame still holds plain pointers to it.
  static void setFrameGraveyard(std::vector<std::shared_ptr<Node>>* graveyard);
  // Changes whenever a node joins, leaves or is reordered in any tree, is destroyed, or gets a
  // first action or timer: the director's lists of nodes to step stay right until it changes.
  static unsigned long graphGeneration();
  bool hasActions() const { return !actions_.empty(); }
  bool hasTimers() const { return !timers_.empty(); }

  void setParent(Node* p) { parent_ = p; }
  void markDirty() { transformDirty_ = true; }
  const Affine& updateTransform() const;  // works the local transform out again
  void removeChildAt(size_t index, bool cleanup);
  void sortChildren() const;
  void dropEmptyActionSlots();

  // What a frame touches comes first, so a stepped node costs one cache line.
  struct RunningAction {
    ActionPtr action;
    Action* leaf = nullptr;  // action->runningLeaf() as of its last full step
    unsigned phase = 0;  // the action phase it was run in: first stepped in the next one
  };
  // The running leaf of the node's only action as of its last full step, when the next frame
  // may step it directly; nullptr whenever the list changed since (run, stopped, several).
  Action* soleLeaf_ = nullptr;
  Vec2 position_;
  bool running_ = false;
  bool paused_ = false;
  bool steppingActions_ = false;
  bool emptySlots_ = false;  // an action finished or was stopped while stepping
  mutable bool transformDirty_ = true;
  mutable bool childrenDirty_ = false;
  bool visible_ = true;
  uint8_t opacity_ = 255;
  // When the sole leaf is a plain move of this node (most moving things), the frame steps it
  // from this copy of its state, without reading the move itself: so a moving node costs the
  // frame this one cache line. The time goes back to the move (handBackMove) before anything
  // else steps or changes the node's actions. duration 0: no copy in use.
  struct CopiedMove {
    double elapsed = 0, duration = 0;
    Vec2 from, delta;
  };
  CopiedMove move_;
  // Then what drawing a node reads, in the next line.
  NodeKind kind_;
  bool flippedX_ = false;
  Color3B color_;
  mutable Affine transform_;
  Size size_;
  mutable std::vector<std::shared_ptr<Node>> children_;

 protected:
  // The picture a sprite (or button) shows, kept here rather than in Sprite so that it is the
  // first thing of the node's third cache line: the renderer asks for the three lines ahead.
  PictureName picture_;

 private:
  std::vector<RunningAction> actions_;
  // Set during the director's action phase, which is counted: actions run in it wait for the next.
  static inline bool sInActionPhase = false;
  static inline unsigned sActionPhase = 1;
  Node* parent_ = nullptr;

  Vec2 anchor_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  bool ignoreAnchor_ = false;
  int z_ = 0;
  int tag_ = -1;
  unsigned arrival_ = 0;
  unsigned nextArrival_ = 0;
  std::string name_;

  std::vector<std::unique_ptr<Timer>> timers_;
  bool steppingTimers_ = false;
  bool updateScheduled_ = false;
  std::vector<ActionPtr> retired_;  // stopped while stepping; freed after the step
  std::vector<std::unique_ptr<Timer>> retiredTimers_;

  std::vector<std::shared_ptr<TouchListener>> touchListeners_;
  std::vector<std::shared_ptr<KeyListener>> keyListeners_;
};

using NodePtr = std::shared_ptr<Node>;

}  // namespace eng
