#pragma once
// The machinery the sweet cake and pancake kitchens share, and the three sub-views both open
// with: butter (plate to board, cut, pieces into the bowl), oven (melt the butter) and batter
// (seven ingredients poured into the mixing bowl, then the blender).
//
// A sub-view is a small state machine: `hintStep` names the task the child must do next and
// only that task's object reacts; `dragMode` names what is being dragged. The derived kitchen
// declares its stage table with the three shared rows (butterRow, ovenRow, batterRow) first,
// then its own; `subView` names the sub-view builder that ran.
#include <functional>
#include <memory>

#include "engine/Animation.h"
#include "engine/Button.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "game/kitchen/KitchenFrame.h"
#include "game/kitchen/ToolFlow.h"

class CakeKitchen : public KitchenFrame {
 public:
  static constexpr int kSlideTag = 333;  // a tool's slide in or out
  static constexpr int kMixTag = 1010;   // the blender's mixing repeat
  static constexpr eng::Color3B kUsedGrey{150, 150, 150};  // a used thumb, a chosen item

  struct ButterStage {
    eng::Sprite *board, *plate, *plateButter, *knife, *boardButter, *cuttingKnife;
    eng::Sprite* pieces[4];
    eng::Sprite *bowl, *bowlFront, *bowlButter;
  };
  struct OvenStage {
    eng::Sprite *bowl, *bowlFront, *bowlButter, *meltedButter;
    eng::Sprite *oven, *ovenSwitch, *light, *openDoor, *closedDoor;
  };
  struct BatterStage {
    eng::Sprite *bowl, *bowlFront, *pourStream;
    eng::Sprite* layers[8];  // what each ingredient adds to the bowl; 7 is the mix
    eng::Sprite* tools[9];   // tools[n] is tool n, task n (index 0 unused)
  };

  // The butter, oven and batter stages' fixed places.
  static constexpr eng::Vec2 kPlateHome{296, 230}, kKnifeHome{1002, 252}, kBoardButterAt{790, 273};
  static constexpr eng::Vec2 kButterBowlHome{287, 264};
  static constexpr eng::Vec2 kOvenBowlHome{358, 259}, kBowlInOven{883, 308};
  static constexpr float kBowlInOvenScale = 0.6f;
  static constexpr eng::Vec2 kToolHome{1097, 268};

  int hintStep() const { return hintStep_; }
  int dragMode() const { return dragMode_; }
  int subView() const { return subView_; }
  const ButterStage& butterStage() const { return butter_; }
  const OvenStage& ovenStage() const { return oven_; }
  const BatterStage& batterStage() const { return batter_; }

  // Hides the hand and the arrow, then starts the current stage's gesture for the task, if any.
  void showHint(int task);
  void hideHint() override;
  // Slides a tool by the slide offset over 0.8 s, unless it is already sliding.
  void toolEntry(eng::Node* node, bool fromRight);
  void TouchDisable(float seconds) { lockTouches(seconds); }
  // Ends the sub-view: the next button while stages remain, falling stars, hintStep + 1.
  virtual void viewComplete();
  // The batter sub-view's tools, in task order (a tool being poured cannot be picked again).
  const ToolFlow& batterTools() const { return batterTools_; }

  // The decorating sub-view both kitchens end with: a main panel of four categories opens a
  // sub panel of the category's items; every item chosen shows on the dish. A panel is closed
  // at scale 0 and usable at scale 1. The dish is finished once every category has an item.
  struct DecoratingStage {
    eng::Sprite *mainPanel, *subPanel, *closeButton;
    eng::Sprite* decorations[4];
    eng::ScrollView *mainScroll, *subScroll;
    eng::Button* mainThumbs[4];
    eng::Button* subThumbs[10];
  };
  static constexpr int kMaxItems = 10;
  // What one kitchen's decorating looks like: picture name patterns, where each category's
  // decoration sits on the dish, and how many items each category offers.
  struct DecorLook {
    const char* mainThumb;   // %d: the category
    const char* subThumb;    // %d_%d: the category, the item
    const char* decoration;  // %d_%d: the category, the item
    eng::Vec2 decorationAt[4];
    int items[4];            // at most kMaxItems
  };
  const DecoratingStage& decoratingStage() const { return decorating_; }
  int selectedCategory() const { return selectedCategory_; }
  int selectedItem(int category) const { return selectedItems_[category]; }
  int itemsIn(int category) const { return decorLook_.items[category]; }
  bool decorDone() const { return decorDone_; }
  // The panels' thumbs (the sender's tag is the category or the item) and the panel swaps.
  void TouchEvent_V6MainPanelThumb(eng::Button* sender, eng::TouchEventKind type);
  void TouchEvent_V6SubPanelThumb(eng::Button* sender, eng::TouchEventKind type);
  void openV6SubPanel();
  void closeV6SubPanel();

 protected:
  explicit CakeKitchen(KitchenLook look);

  // The three shared sub-views' rows of the stage table; the next button leaves each the way
  // the derived kitchen says.
  template <typename K>
  static StageRow<K> butterRow(Advance next) {
    return {.stage = 1, .build = &K::createView1, .began = &K::pickButter, .moved = &K::dragButter,
            .ended = &K::releaseButter, .hint = &K::hintButter, .next = next};
  }
  template <typename K>
  static StageRow<K> ovenRow(Advance next) {
    return {.stage = 2, .build = &K::createView2, .began = &K::pickOven, .moved = &K::dragOven,
            .ended = &K::releaseOven, .hint = &K::hintOven, .next = next};
  }
  template <typename K>
  static StageRow<K> batterRow(Advance next) {
    return {.stage = 3, .build = &K::createView3, .began = &K::pickBatter, .moved = &K::dragBatter,
            .ended = &K::releaseBatter, .hint = &K::hintBatter, .next = next};
  }

  void createView1();
  void createView2();
  void createView3();

  void pickButter(eng::Vec2 point);
  void dragButter(eng::Vec2 point);
  void releaseButter(eng::Vec2 point);
  void hintButter(int task);

  void pickOven(eng::Vec2 point);
  void dragOven(eng::Vec2 point);
  void releaseOven(eng::Vec2 point);
  void hintOven(int task);

  void pickBatter(eng::Vec2 point);
  void dragBatter(eng::Vec2 point);
  void releaseBatter(eng::Vec2 point);
  void hintBatter(int task);

  // After the kitchen has put its dish in `root`: the four hidden decorations and the two
  // panels; the main panel pops open.
  void buildDecorating(eng::Layer* root, const DecorLook& look);
  // Touch began while decorating: only the sub panel's close button answers.
  void pickDecorating(eng::Vec2 point);

  // --- Helpers for the stage code.
  // A plain full-screen layer for the sub-view's sprites, added to the kitchen at z 0.
  eng::Layer* makeViewRoot(int subView);
  eng::Layer* root() const { return root_; }
  // Opening of sub-views 1 to 5: wait 0.2 s, slide the tools in, wait 1.2 s, the hint; 2 s lock.
  void openWith(std::initializer_list<std::pair<eng::Node*, bool>> slides);
  // The pick rule: the point (in the kitchen layer) inside the node's box in its parent, the
  // node visible and still, and its task the current one.
  bool canPick(eng::Node* node, int task, eng::Vec2 point) const;
  bool hits(eng::Node* node, eng::Vec2 point) const;
  // A kitchen-layer point in the node's parent's space (where the node's position lives).
  static eng::Vec2 worldOf(const eng::Node* node);
  // Hint gestures and the small burst, at world positions.
  void oneWayMove(eng::Vec2 fromWorld, eng::Vec2 toWorld);
  void blink(eng::Vec2 atWorld);
  void particleAt(eng::Node* node);
  // Children placed as the art expects: centred on the parent, or by their lower left corner.
  static eng::Sprite* addAtCentre(eng::Node* parent, const std::string& picture, int z);
  static eng::Sprite* addAtCorner(eng::Node* parent, const std::string& picture, int z);
  // Starts and stops the tracked pour, mix or fry sound.
  void playTracked(const std::string& effect, bool loop = false);
  void stopTracked();

  int hintStep_ = 1;
  int dragMode_ = 0;
  unsigned soundId_ = 0;
  float slideOffset_ = 800;
  eng::Node* dragSource_ = nullptr;

 private:
  void touchMoved(eng::Vec2 point) override;
  void touchEnded(eng::Vec2 point) override;
  // The cake kitchens end their last stage through viewComplete as well.
  void finaleBurst() override { viewComplete(); }
  // Leaving the kitchen (through the menu) stops a looping frying or mixing sound still on.
  void onExit() override;

  void cutButter();
  void switchOvenOn();
  void pour(int tool);
  void blend();
  void mixTick(eng::Sprite* mix);
  void popOpen(eng::Sprite* panel, std::function<void()> then = {});
  void layOutItems(int category);

  int subView_ = 0;
  bool trackedLoops_ = false;  // the tracked sound loops and has not been stopped
  eng::Layer* root_ = nullptr;
  ButterStage butter_{};
  OvenStage oven_{};
  BatterStage batter_{};
  ToolFlow batterTools_{*this};
  DecoratingStage decorating_{};
  DecorLook decorLook_{};
  int selectedCategory_ = -1;
  int selectedItems_[4] = {-1, -1, -1, -1};
  bool decorDone_ = false;
  std::shared_ptr<eng::Animation> streamAnimation_, eggAnimation_;
};
