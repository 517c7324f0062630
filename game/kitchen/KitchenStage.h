#pragma once
// One stage of a kitchen as an object of its own: the sprites it builds, what its touches do,
// its hint and how it ends. The kitchen lists its stages in its table (one row each, see
// KitchenStages.h) and keeps only its look and what its stages share, which a stage reaches
// through kitchen().
//
// Tests and the autoplay see a stage through its view(): what it has on screen and the few
// facts that say how far it has come, documented in the stage's header. They find it with
// KitchenFrame::stageOf<TheStage>().
#include "engine/Geometry.h"

class StageObject {
 public:
  virtual ~StageObject() = default;
  StageObject() = default;
  StageObject(const StageObject&) = delete;
  StageObject& operator=(const StageObject&) = delete;

  // Builds the stage's sprites in the kitchen layer when the layer is made for it.
  virtual void build() {}
  // The touch handlers, with points in the kitchen layer's space.
  virtual void began(eng::Vec2) {}
  virtual void moved(eng::Vec2) {}
  virtual void ended(eng::Vec2) {}
  // The stage's hint of this kind (KitchenFrame::stageHint).
  virtual void hint(int) {}
  // Advance::InLayer: what the next button does from this stage, in the same layer.
  virtual void nextInLayer() {}
};

// A stage of the kitchen class K.
template <class K>
class KitchenStage : public StageObject {
 public:
  explicit KitchenStage(K& kitchen) : kitchen_(kitchen) {}

 protected:
  K& kitchen() const { return kitchen_; }

 private:
  K& kitchen_;
};
