#pragma once
// Runs the scenes and the frame loop.
//
// One frame: queued input is dispatched, then actions advance, then scheduled calls fire, then
// a pending scene change takes effect, then the frame is drawn. While a transition runs no
// input is dispatched; when it ends the outgoing scene is destroyed and input is switched on.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EventDispatcher.h"
#include "engine/Geometry.h"
#include "engine/Scene.h"
#include "engine/Viewport.h"

namespace eng {

enum class TransitionKind { None, Fade, FadeTowardsTopRight, ProgressInOut, TurnOffTiles };

struct Transition {
  TransitionKind kind = TransitionKind::None;
  float duration = 0;
  static Transition none() { return {}; }
  static Transition fade(float d) { return {TransitionKind::Fade, d}; }
  static Transition fadeTowardsTopRight(float d) { return {TransitionKind::FadeTowardsTopRight, d}; }
  static Transition progressInOut(float d) { return {TransitionKind::ProgressInOut, d}; }
  static Transition turnOffTiles(float d) { return {TransitionKind::TurnOffTiles, d}; }
};

// What a renderer needs to draw a transition in progress.
struct TransitionState {
  TransitionKind kind = TransitionKind::None;
  float progress = 0;  // 0..1
  Scene* outgoing = nullptr;
  Scene* incoming = nullptr;
};

// Bits of the drawing surface the game asks for before the view is made.
struct SurfaceAttributes {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisampling = 0;
  bool operator==(const SurfaceAttributes&) const = default;
};

class Director {
 public:
  static Director& instance();

  // --- The view the game draws into. The desktop platform makes its window before launch;
  // headless, the game makes a view of the current frame size itself.
  bool hasView() const { return !viewName_.empty(); }
  void setView(const std::string& name) { viewName_ = name; }
  const std::string& viewName() const { return viewName_; }
  void setSurfaceAttributes(SurfaceAttributes a) { surface_ = a; }
  SurfaceAttributes surfaceAttributes() const { return surface_; }

  // --- Window and design space. The fit mode says how the window shows the design rectangle
  // (Viewport.h): kept in proportion and centred (the default), or stretched on each axis.
  void setFrameSize(Size pixels);
  Size frameSize() const { return frameSize_; }
  void setDesignResolution(Size design);
  Size designSize() const { return designSize_; }
  Size winSize() const { return designSize_; }
  void setFitMode(FitMode mode) { fit_ = mode; }
  FitMode fitMode() const { return fit_; }
  Viewport viewport() const { return Viewport::fit(frameSize_, designSize_, fit_); }
  Vec2 convertToGL(Vec2 view) const;    // window pixels (y down) to design units (y up)
  Vec2 convertToView(Vec2 design) const;  // and back
  void setAnimationInterval(double seconds) { interval_ = seconds; }
  double animationInterval() const { return interval_; }
  void setDisplayStats(bool on) { displayStats_ = on; }
  bool isDisplayStats() const { return displayStats_; }

  // --- Scenes.
  void runWithScene(ScenePtr scene);
  // Takes effect at the end of the current (or next) frame's update.
  void replaceScene(ScenePtr scene, Transition transition = {});
  Scene* runningScene() const { return running_.get(); }
  bool isInTransition() const { return incoming_ != nullptr; }
  // The scene whose code runs right now: the one whose actions or timers are stepping, the one
  // entering, else the running one (its input). What it starts belongs to it (looping sounds).
  Scene* activeScene() const;
  TransitionState transitionState() const;
  // How many scenes were replaced so far (tests read it to count transitions).
  unsigned sceneChanges() const { return sceneChanges_; }

  // --- Frame loop.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  // Runs one frame of dt seconds (nothing while the loop is stopped).
  void mainLoop(double dt);
  double time() const { return time_; }
  unsigned long frames() const { return frames_; }
  void setDrawHandler(std::function<void()> draw) { draw_ = std::move(draw); }
  // Ends the application: the platform's loop stops after this frame.
  void end() { ended_ = true; }
  bool hasEnded() const { return ended_; }

  EventDispatcher& dispatcher() { return dispatcher_; }

  // Drops every scene and puts the director back to its starting state (tests, relaunch).
  void reset();

 private:
  Director() = default;
  void applyPendingScene();
  void finishTransition();
  void stepScene(Scene* scene, const std::vector<Node*>& nodes, double dt, bool timers);
  void enter(Scene* scene);
  static void beginLeaving(Scene* scene);

  std::string viewName_;
  SurfaceAttributes surface_;
  Size frameSize_{1400, 768};
  Size designSize_{1400, 768};
  FitMode fit_ = FitMode::Keep;
  double interval_ = 1.0 / 60;
  bool displayStats_ = false;

  ScenePtr running_;
  ScenePtr pending_;
  Transition pendingTransition_;
  bool hasPending_ = false;
  ScenePtr incoming_;
  Transition transition_;
  double transitionElapsed_ = 0;
  unsigned sceneChanges_ = 0;

  bool animating_ = true;
  bool ended_ = false;
  double time_ = 0;
  unsigned long frames_ = 0;
  std::function<void()> draw_;
  EventDispatcher dispatcher_;
  // Per scene (running, incoming): the nodes with actions and with timers, in draw order. Kept
  // from frame to frame while no tree changes (Node::graphGeneration()), so a steady frame
  // steps what runs without walking the scenes.
  struct FrameWork {
    std::vector<Node*> actions, timers;
  };
  FrameWork work_[2];
  const Scene* workScenes_[2] = {nullptr, nullptr};
  unsigned long workGeneration_ = 0;
  bool workValid_ = false;
  void collectWork(Scene* running, Scene* incoming);
  static void collect(Node* n, std::vector<Node*>& withActions, std::vector<Node*>& withTimers);
  Scene* stepping_ = nullptr;  // the scene whose actions or timers run right now
  Scene* entering_ = nullptr;  // the scene whose onEnter runs right now
};

}  // namespace eng
