#pragma once
// The burger kitchen (level 4): bun dough in a bun machine, slicing the baked bun, frying the
// patty the child chooses, assembling the burger; then the level ends.
//
// CountBurgerView names the stage and every stage gets a freshly built layer: 1 -> 2 and
// 3 -> 4 fade, 2 -> 3 passes through the loading screen, and the next button of the assembly
// ends the level in its own layer. storeCookItm carries the patty chosen while frying into the
// assembly.
//
// Conventions every stage follows (the pizza kitchen's too): a touch event is ignored while the
// background runs an action (the busy lock); an object accepts a tap or the start of a drag only
// at opacity 255 (kReady) and drops to 254 (kUsed) once used; a dragged object carries tag 1;
// the invisible drag probe (dummy()) detects drops by box intersection.
#include <array>
#include <initializer_list>
#include <vector>

#include "engine/Animation.h"
#include "game/kitchen/KitchenFrame.h"
#include "game/kitchen/ToolFlow.h"

namespace eng {
class ParticleSystem;
class ProgressTimer;
class ScrollView;
}  // namespace eng

class BurgerViewNew : public KitchenFrame {
 public:
  static eng::ScenePtr createScene() { return createSceneFor<BurgerViewNew>(); }
  BurgerViewNew();

  static constexpr int kDragTag = ToolFlow::kDragTag;
  // Tools and panels wait this far right of (or above) their place before they come in.
  static constexpr float kOffstage = ToolFlow::kOffstage;
  // A touch that moves this far or more between down and up is a scroll, never a choice.
  static constexpr float kTapSlop = 10;

  // The tools of stages 1 and 3, one after the other (see ToolFlow).
  using Tool = ToolFlow::Tool;
  const std::vector<Tool>& tools() const { return tools_.tools(); }
  int currentTool() const { return tools_.currentNumber(); }  // 1-based
  // Stage 1: presses of the machine button; stage 3: turns of the patty.
  int runCount() const { return runCount_; }

  // --- Stage 1: the bun dough in the bun machine.
  // The machine's button answers anywhere in this rectangle (x, y, width, height).
  static constexpr eng::Rect kButtonArea{548, 338, 616, 395};
  eng::Sprite* machine() const { return machine_; }
  eng::Sprite* content(int k) const { return contents_[static_cast<size_t>(k - 1)]; }  // 1..5
  eng::Sprite* doughBall() const { return doughBall_; }
  eng::Sprite* seededBall() const { return seededBall_; }
  eng::Sprite* door() const { return door_; }
  eng::Sprite* machineButton() const { return machineButton_; }
  eng::Sprite* machineLight() const { return machineLight_; }
  eng::Sprite* bowlEgg() const { return bowlEgg_; }      // the egg that goes with the finger
  eng::Sprite* plateButter() const { return plateButter_; }  // the butter that goes with the finger
  eng::Sprite* crackingEgg() const { return crackingEgg_; }
  eng::Sprite* butterKnife() const { return butterKnife_; }
  eng::Sprite* butterSlice() const { return butterSlice_; }
  eng::Sprite* progressFrame() const { return progressFrame_; }
  eng::ProgressTimer* progressBar() const { return progressBar_; }
  eng::ParticleSystem* doughParticles(int k) const { return doughParticles_[static_cast<size_t>(k - 1)]; }  // 1 flour, 2 water, 3 yeast, 4 seeds

  // --- Stage 2: slicing the bun.
  static constexpr float kKnifeMaxX = 962;    // the bread knife never goes further right
  static constexpr float kSlicedBelowX = 440;  // the finger past this slices the bun
  eng::Sprite* bunBottom() const { return bunBottom_; }
  eng::Sprite* bunTop() const { return bunTop_; }
  eng::Sprite* breadKnife() const { return breadKnife_; }

  // --- Stage 3: frying the patty.
  eng::Sprite* pan() const { return pan_; }
  eng::Sprite* panOil() const { return panOil_; }
  eng::Sprite* patty() const { return patty_; }
  eng::Sprite* turner() const { return turner_; }
  eng::Sprite* stoveButton() const { return stoveButton_; }
  eng::Sprite* stoveLight() const { return stoveLight_; }
  eng::Sprite* pattyPanel() const { return pattyPanel_; }
  eng::Sprite* pattyDone() const { return pattyDone_; }
  eng::ScrollView* pattyList() const { return pattyList_; }
  eng::Sprite* pattyThumb(int j) const { return pattyThumbs_[static_cast<size_t>(j - 1)]; }  // 1..6
  eng::ParticleSystem* fryParticles() const { return fryParticles_; }
  eng::ParticleSystem* fryingSalt() const { return fryingSalt_; }

  // --- Stage 4: assembling.
  eng::Sprite* sittingPatty() const { return sittingPatty_; }
  eng::Sprite* anchor(int category) const { return anchors_[static_cast<size_t>(category - 1)]; }  // 1 veg, 2 sauce
  eng::Sprite* categoryPanel() const { return categoryPanel_; }
  eng::Sprite* categoryThumb(int c) const { return categoryThumbs_[static_cast<size_t>(c - 1)]; }
  eng::Sprite* itemPanel() const { return itemPanel_; }
  eng::Sprite* itemDone() const { return itemDone_; }
  eng::ScrollView* itemList() const { return itemList_; }
  eng::Sprite* itemThumb(int j) const { return itemThumbs_[static_cast<size_t>(j - 1)]; }  // 1..6
  int chosenCategory() const { return chosenCategory_; }
  int stackHeight() const { return stackHeight_; }
  const std::vector<eng::Sprite*>& placedItems() const { return placedItems_; }
  void SubPanelCome();

 private:
  // --- Shared by every stage (BurgerViewNew.cpp).
  // The hand pulses at a point, as a tap.
  void pointAt(eng::Vec2 at);
  // A touch that ended less than kTapSlop from where it began, inside the list's view, gives
  // the first thumb (1-based) at opacity 255 under it; 0 for none.
  int thumbTapped(eng::ScrollView* list, const std::array<eng::Sprite*, 6>& thumbs,
                  eng::Vec2 point) const;
  // The list jumps to its top, rolls down to its bottom over 1 s and becomes scrollable.
  static void revealList(eng::ScrollView* list);

  // --- Stage 1 (BurgerViewNew_Dough.cpp).
  void buildDough();
  void doughBegan(eng::Vec2 point);
  void doughMoved(eng::Vec2 point);
  void doughEnded(eng::Vec2 point);
  void useTool(int k, eng::Vec2 dropAt);
  void pourStep(int k);
  void crackEgg();
  void butterArrives();
  void cutButter();
  void openDoor();
  void pressButton();
  void doorReady();

  // --- Stage 2 (BurgerViewNew_Slicing.cpp).
  void buildSlicing();
  void slicingBegan(eng::Vec2 point);
  void slicingMoved(eng::Vec2 point);
  void slicingEnded(eng::Vec2 point);
  void bunSliced();

  // --- Stage 3 (BurgerViewNew_Frying.cpp).
  void buildFrying();
  void fryingBegan(eng::Vec2 point);
  void fryingMoved(eng::Vec2 point);
  void fryingEnded(eng::Vec2 point);
  void fryToolEnters(int k);
  void pointAtStoveButton();
  void pourOil(eng::Vec2 dropAt);
  void sprinkleSalt();
  void pattyPanelComes();
  void choosePatty(int j);
  void pattyChosen();
  void switchStoveOn();
  void switchStoveOff();
  void turnPatty();
  void pattyTurned();

  // --- Stage 4 and the end of the level (BurgerViewNew_Assembly.cpp).
  void buildAssembly();
  void assemblyBegan(eng::Vec2 point);
  void assemblyEnded(eng::Vec2 point);
  void chooseCategory(int c);
  void placeItem(int j);
  void itemsDone();
  void endOfLevel();

  // Kitchen state.
  ToolFlow tools_{*this};
  int runCount_ = 0;

  // Stage 1.
  eng::Sprite* machine_ = nullptr;
  std::array<eng::Sprite*, 5> contents_{};
  eng::Sprite* doughBall_ = nullptr;
  eng::Sprite* seededBall_ = nullptr;
  eng::Sprite* door_ = nullptr;
  eng::Sprite* machineButton_ = nullptr;
  eng::Sprite* machineLight_ = nullptr;
  eng::Sprite* bowlEgg_ = nullptr;
  eng::Sprite* plateButter_ = nullptr;
  eng::Sprite* crackingEgg_ = nullptr;
  eng::AnimationPtr eggCrack_;
  eng::Sprite* butterOnMachine_ = nullptr;
  eng::Sprite* butterSlice_ = nullptr;
  eng::Sprite* butterKnife_ = nullptr;
  eng::Sprite* progressFrame_ = nullptr;
  eng::ProgressTimer* progressBar_ = nullptr;
  std::array<eng::ParticleSystem*, 4> doughParticles_{};

  // Stage 2.
  eng::Sprite* bunBottom_ = nullptr;
  eng::Sprite* bunTop_ = nullptr;
  eng::Sprite* breadKnife_ = nullptr;

  // Stage 3.
  eng::Sprite* pan_ = nullptr;
  eng::Sprite* panOil_ = nullptr;
  eng::Sprite* patty_ = nullptr;
  eng::Sprite* turner_ = nullptr;
  eng::Sprite* stoveButton_ = nullptr;
  eng::Sprite* stoveLight_ = nullptr;
  eng::Sprite* pattyPanel_ = nullptr;
  eng::Sprite* pattyDone_ = nullptr;
  eng::ScrollView* pattyList_ = nullptr;
  std::array<eng::Sprite*, 6> pattyThumbs_{};
  eng::ParticleSystem* fryParticles_ = nullptr;
  eng::ParticleSystem* fryingSalt_ = nullptr;

  // Stage 4.
  eng::Sprite* sittingPatty_ = nullptr;
  std::array<eng::Sprite*, 2> anchors_{};
  eng::Sprite* categoryPanel_ = nullptr;
  std::array<eng::Sprite*, 2> categoryThumbs_{};
  eng::Sprite* itemPanel_ = nullptr;
  eng::Sprite* itemDone_ = nullptr;
  eng::ScrollView* itemList_ = nullptr;
  std::array<eng::Sprite*, 6> itemThumbs_{};
  std::vector<eng::Sprite*> placedItems_;
  int chosenCategory_ = 0;
  int stackHeight_ = 0;
};
