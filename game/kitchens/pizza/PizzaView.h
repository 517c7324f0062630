#pragma once
// The pizza kitchen (level 2): dough, rolling, cutting, frying, sauce, toppings, serving.
//
// CountPizzaView names the stage; the stage table (PizzaView.cpp) gives each stage its code.
// Stages 1 to 5 each get a freshly built kitchen layer; stage 6 builds the objects of stages 6
// and 7 at once and baking moves the counter to 7 in the same layer. The next button ends a
// stage: 2 -> 3 and 5 -> 6 pass through the loading screen, the other steps fade for 0.5 s.
//
// Conventions every stage follows: a touch event is ignored while the background runs an action
// (the busy lock, see KitchenFrame); an object accepts a tap or the start of a drag only at
// opacity 255 (kReady) and drops to 254 (kUsed) once used; a dragged object carries tag 1; the
// invisible drag probe (dummy()) detects drops by box intersection; a drag that ends anywhere
// else flies home with the hint shown again.
#include <array>
#include <initializer_list>
#include <vector>

#include "engine/Animation.h"
#include "game/kitchen/KitchenFrame.h"
#include "game/kitchen/ToolFlow.h"

namespace eng {
class ParticleSystem;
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
  // Move events counted by the stirring (stage 1) and rolling and frying stages.
  int progress() const { return progress_; }



  // --- Stages 6 and 7: toppings, the oven, serving.
  static constexpr eng::Vec2 kPanelAway{1817, 420};
  static constexpr eng::Vec2 kPanelAt{1317, 420};
  static constexpr eng::Rect kOvenOpening{812, 235, 252, 150};
  static constexpr eng::Rect kOvenButton{1154, 271, 50, 53};
  struct Toppings {
    eng::Sprite* peel = nullptr;
    eng::Sprite* base = nullptr;
    eng::ParticleSystem* smoke = nullptr;
    eng::Sprite* panel = nullptr;
    eng::ScrollView* list = nullptr;
    std::array<eng::Sprite*, 4> categories{};
    eng::Node* popup = nullptr;
    eng::Sprite* popupPicture = nullptr;
    std::array<eng::Sprite*, 8> thumbs{};
    eng::Sprite* done = nullptr;
    std::array<int, 8> selected{};  // 0, or the topping's own number
    int category = 0;
    bool popupOpen = false;
    std::vector<eng::Sprite*> pieces;  // of the last category placed
    eng::Vec2 home;                    // where the pizza slides back to
  };
  struct Oven {
    eng::Sprite* oven = nullptr;
    eng::Sprite* button = nullptr;
    eng::Sprite* light = nullptr;
    eng::Sprite* door = nullptr;
    eng::Sprite* glow = nullptr;
    bool baked = false;
  };
  struct Serving {
    std::array<eng::Sprite*, 3> extras{};  // around the pizza: under it, right, left
    eng::Sprite* panel = nullptr;
    std::array<eng::Sprite*, 3> categories{};
    eng::Sprite* itemPanel = nullptr;
    eng::Sprite* done = nullptr;
    eng::ScrollView* list = nullptr;
    std::array<eng::Sprite*, 8> items{};
    int category = 0;
    bool confirmed = false;
  };
  const Toppings& toppings() const { return toppings_; }
  const Oven& oven() const { return oven_; }
  const Serving& serving() const { return serving_; }
  static int toppingCount(int category);

  // --- What the stages share (PizzaView.cpp).
  // The tool flow of the dough and frying stages, and the move events their stirring counts
  // (read through tools(), currentTool() and progress()).
  ToolFlow tools_{*this};
  int progress_ = 0;
  // Ready (opacity 255) and shown: it answers a touch.
  static bool isReady(const eng::Node* node);
  // Whether the drag probe's box meets the box (layer space).
  bool probeIn(const eng::Rect& box) const { return tools_.probeTouches(box); }

  static void playToolEntry();

 private:

  // Stage 6 (PizzaView_Toppings.cpp, PizzaView_Oven.cpp).
  void buildToppings();
  bool tapsList(const eng::Sprite* panel, const eng::ScrollView* list, eng::Vec2 point) const;
  void toppingsBegan(eng::Vec2 point);
  void toppingsMoved(eng::Vec2 point);
  void toppingsEnded(eng::Vec2 point);
  void toppingsNext();
  void chooseCategory(int category);
  void S6_PopupOpen();
  void toggleTopping(int j);
  void closePopup();
  void placeToppings();
  void buildOven();
  void OvenEnter();
  void pointPeelToOven();
  void ovenBegan(eng::Vec2 point);
  void ovenMoved(eng::Vec2 point);
  bool ovenEnded(eng::Vec2 point);
  void closeDoor();
  void pressOvenButton();

  // Stage 7 (PizzaView_Serving.cpp).
  void buildServingPanels();
  void servingBegan(eng::Vec2 point);
  void servingEnded(eng::Vec2 point);
  void servingNext();
  void chooseExtrasCategory(int category);
  void SubPanelCome();
  void chooseExtra(int j);
  void confirmExtras();


  // Objects and state of stages 2 to 7.
  Toppings toppings_;
  Oven oven_;
  Serving serving_;
};
