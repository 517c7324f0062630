#pragma once
// The burger kitchen (level 4): bun dough in a bun machine, slicing the baked bun, frying the
// patty the child chooses, assembling the burger; then the level ends.
//
// CountBurgerView names the stage; the stage table (BurgerViewNew.cpp) names each stage's
// object (DoughStage, SlicingStage, FryingStage, AssemblyStage in namespace burger, one header
// each). Every stage gets a freshly built layer: 1 -> 2 and 3 -> 4 fade, 2 -> 3 passes through
// the loading screen, and the next button of the assembly ends the level in its own layer
// (AssemblyStage::nextInLayer). storeCookItm carries the patty chosen while frying into the
// assembly. The kitchen keeps its look and what the stages share: the hand's tap hint, the
// side panels' places and the tap rule of their lists.
//
// Conventions every stage follows (the pizza kitchen's too): a touch event is ignored while the
// background runs an action (the busy lock); an object accepts a tap or the start of a drag only
// at opacity 255 (kReady) and drops to 254 (kUsed) once used; a dragged object carries tag 1;
// the invisible drag probe (dummy()) detects drops by box intersection.
#include <array>

#include "game/kitchen/KitchenFrame.h"
#include "game/kitchen/ToolFlow.h"

namespace eng {
class ScrollView;
}

class BurgerViewNew : public KitchenFrame {
 public:
  static eng::ScenePtr createScene() { return createSceneFor<BurgerViewNew>(); }
  BurgerViewNew();

  static constexpr int kDragTag = ToolFlow::kDragTag;
  // Tools and panels wait this far right of (or above) their place before they come in.
  static constexpr float kOffstage = ToolFlow::kOffstage;
  // A touch that moves this far or more between down and up is a scroll, never a choice.
  static constexpr float kTapSlop = 10;
  // The side panels of the frying and assembly stages stand here once in, and wait this far
  // to the right before.
  static constexpr eng::Vec2 kPanelIn{1317, 420};
  static constexpr float kPanelTravel = 500;

  // --- What the stages share (BurgerViewNew.cpp).
  // The hand pulses at a point, as a tap.
  void pointAt(eng::Vec2 at);
  // A touch that ended less than kTapSlop from where it began, inside the list's view, gives
  // the first thumb (1-based) at opacity 255 under it; 0 for none.
  int thumbTapped(const eng::ScrollView* list, const std::array<eng::Sprite*, 6>& thumbs, eng::Vec2 point) const;
};
