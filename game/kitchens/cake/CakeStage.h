#pragma once
// What every stage of the cake kitchens is: a small state machine whose `step` names the task
// the child must do next (only that task's object reacts) and whose `dragging` names what is
// being dragged (0: nothing). A drag ends the same way in every stage: the picked thing shows
// again, the drag picture goes, the stage's own release runs, and the hint shows the way again.
#include <initializer_list>
#include <utility>

#include "engine/Node.h"
#include "game/kitchen/KitchenStage.h"

class CakeKitchen;

namespace cake {

// The part of a cake stage's view every stage has.
struct Progress {
  int step = 1;      // the task the child must do next
  int dragging = 0;  // what is being dragged, in the stage's own numbering; 0: nothing
};

class CakeStage : public KitchenStage<CakeKitchen> {
 public:
  using KitchenStage::KitchenStage;

  // A move reaches the stage's drag only while something is dragged.
  void moved(eng::Vec2 point) final;
  // A lift while dragging: nothing was dropped, so the thing goes back and the hint shows again.
  void ended(eng::Vec2 point) final;
  // The stage's task and drag (each stage's view has them too).
  const Progress& progress() const { return const_cast<CakeStage*>(this)->state(); }
  // The kitchen has ended the stage (CakeKitchen::viewComplete): the step moves past the last
  // task, so nothing of it answers again.
  void stageEnded() { state().step += 1; }

 protected:
  // The progress in the stage's view.
  virtual Progress& state() = 0;
  // The finger moved while dragging.
  virtual void drag(eng::Vec2) {}
  // The finger lifted while dragging, nothing dropped: what goes back to its place.
  virtual void release(eng::Vec2) {}

  int step() { return state().step; }
  void setStep(int step) { state().step = step; }
  // A touch the stage answers: the hint hides and the tap sounds.
  void answer();
  // The same, and the drag of `what` starts, picked from `source` (shown again if the drag ends
  // with no drop).
  void pickUp(int what, eng::Node* source);
  void stopDrag() { state().dragging = 0; }
  // The pick rule: the task the current one and the point on the node (CakeKitchen::hits).
  bool canPick(eng::Node* node, int task, eng::Vec2 point);
  // A stage's opening: wait 0.2 s, slide the tools in, wait 1.2 s, the hint; a 2 s lock.
  void openWith(std::initializer_list<std::pair<eng::Node*, bool>> slides);
  // The stage is done: the kitchen ends it (CakeKitchen::viewComplete).
  void complete();

  eng::Node* dragSource_ = nullptr;
};

}  // namespace cake
