#pragma once
// The pizza kitchen (level 2): dough, rolling, cutting, frying, sauce, toppings, serving.
//
// CountPizzaView names the stage; the stage table (PizzaView.cpp) names each stage's object
// (DoughStage, RollingStage, CuttingStage, FryingStage, SauceStage, ToppingsStage, ServingStage
// in namespace pizza, one header each). The kitchen keeps its look and what the stages share:
// the tool flow, the move counter, the side panels' places and tap rule. Stages 1 to 5 each get
// a freshly built kitchen layer; stage 6 builds the objects of stages 6 and 7 at once and
// baking moves the counter to 7 in the same layer. The next button ends a
// stage: 2 -> 3 and 5 -> 6 pass through the loading screen, the other steps fade for 0.5 s.
//
// Conventions every stage follows: a touch event is ignored while the background runs an action
// (the busy lock, see KitchenFrame); an object accepts a tap or the start of a drag only at
// opacity 255 (kReady) and drops to 254 (kUsed) once used; a dragged object carries tag 1; the
// invisible drag probe (dummy()) detects drops by box intersection; a drag that ends anywhere
// else flies home with the hint shown again.
#include <span>
#include <vector>

#include "engine/Animation.h"
#include "game/kitchen/KitchenFrame.h"
#include "game/kitchen/ToolFlow.h"

namespace eng {
class ScrollView;
}

class PizzaView : public KitchenFrame {
 public:
  static eng::ScenePtr createScene() { return createSceneFor<PizzaView>(); }
  PizzaView();

  static constexpr int kDragTag = ToolFlow::kDragTag;
  // Tools travel this far right of their home, at scale 0, before they come in.
  static constexpr float kOffstage = ToolFlow::kOffstage;

  // A tool of the side panel: tapped at its home, it becomes the use picture that follows the
  // finger and pours.
  using Tool = ToolFlow::Tool;

  // --- The tool flow of stages 1 and 4 (see ToolFlow).
  void ToolOpen() { tools_.open(); }
  void ToolEffect() { tools_.ready(); }
  void ShowHint() { tools_.showHint(); }

  const std::vector<Tool>& tools() const { return tools_.tools(); }
  int currentTool() const { return tools_.currentNumber(); }  // 1-based
  // Move events counted by the stirring of the dough and frying stages.
  int progress() const { return progress_; }

  // --- The side panels and the oven of the toppings and serving stages.
  static constexpr eng::Vec2 kPanelAway{1817, 420};
  static constexpr eng::Vec2 kPanelAt{1317, 420};
  static constexpr eng::Rect kOvenOpening{812, 235, 252, 150};
  static constexpr eng::Rect kOvenButton{1154, 271, 50, 53};

  // --- What the stages share (PizzaView.cpp).
  // The tool flow of the dough and frying stages, and the move events their stirring counts
  // (read through tools(), currentTool() and progress()).
  ToolFlow tools_{*this};
  int progress_ = 0;
  // Ready (opacity 255) and shown: it answers a touch.
  static bool isReady(const eng::Node* node);
  // Whether the drag probe's box meets the box (layer space).
  bool probeIn(const eng::Rect& box) const { return tools_.probeTouches(box); }
  // What the dough and frying stages stir, as data.
  struct Stirring {
    eng::Rect area;             // where the tool's tip must be
    double soundPause;          // the sound and the animation start again at most this often
    const char* sound;
    eng::Sprite* mix;           // fades in as the items fade out
    eng::AnimationPtr animation;
    std::span<eng::Sprite* const> items;
    int movesToFinish;          // moves counted once the mix is fully shown
  };
  // One stirring move with the drag probe at `tip`: outside the area the sound stops (once);
  // inside, the sound and the animation are paced, the items fade into the mix by 3 a move,
  // and once the mix is fully shown each move counts (progress()). True when the last move was
  // counted: the stirring is done.
  bool stirMove(eng::Vec2 tip, const Stirring& stirring);

  static void playToolEntry();
  // The tap rule of the side panels' lists (toppings, serving): a touch that moved less than
  // 10 from where it began, ending inside the list's view.
  bool tapsList(const eng::Sprite* panel, const eng::ScrollView* list, eng::Vec2 point) const;
};
