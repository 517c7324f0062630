#pragma once
// A kitchen's stage table: one row per value of its stage counter, naming the stage's object
// (its class, KitchenStage.h) and how the next button leaves it. The kitchen declares
// the rows once (KitchenFrame::declareStages); the frame builds the row of the counter, sends
// every touch to the row of the counter's current value and runs the next button's advance.
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/Geometry.h"
#include "game/kitchen/KitchenStage.h"

// How the next button leaves a stage.
enum class Advance {
  None,     // it does nothing from here (the last stage ends through the completion panel)
  Fade,     // counter + 1, a fresh kitchen through a 0.5 s fade
  Direct,   // counter + 1, a fresh kitchen at once
  Loading,  // counter + 1, the loading screen for whichLevel (1 s progress-in-out)
  InLayer,  // the row's own step runs in this layer (it moves the stage with moveToStage if it
            // must, and calls stageArrived once the next stage's tools are in place)
};

// One row, written with designated initializers; it names the stage's class:
//   {.stage = 2, .object = stageObject<RollingStage>, .next = Advance::Loading}
// The stage object's build, touches, hint and in-layer step are the stage's (KitchenStage.h).
template <typename K>
struct StageRow {
  int stage = 0;
  std::unique_ptr<StageObject> (*object)(K&) = nullptr;
  Advance next = Advance::None;
};

// The maker of a stage object, for a row's `object`.
template <class S, class K>
std::unique_ptr<StageObject> stageObject(K& kitchen) {
  return std::make_unique<S>(kitchen);
}

// A row bound to one kitchen object, as the frame keeps it.
struct Stage {
  int number = 0;
  Advance next = Advance::None;
  std::shared_ptr<StageObject> object;  // none: the stage builds nothing and answers nothing
};

// Binds the rows to `kitchen`: each row's object is made for it.
template <typename K>
std::vector<Stage> bindStages(K* kitchen, std::initializer_list<StageRow<K>> rows) {
  std::vector<Stage> stages;
  for (const StageRow<K>& row : rows)
    stages.push_back({.number = row.stage, .next = row.next, .object = row.object ? row.object(*kitchen) : nullptr});
  return stages;
}
