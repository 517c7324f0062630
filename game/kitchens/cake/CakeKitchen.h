#pragma once
// The kitchen base the sweet cake and pancake kitchens share. Both open with the same three
// stages and end with the same decorating stage, stage objects of their own in namespace cake
// (one header each in this folder): ButterStage (plate to board, cut, pieces into the bowl),
// OvenStage (melt the butter), BatterStage (seven ingredients poured into the mixing bowl, then
// the blender) and DecoratingStage (the two panels, given the kitchen's DecorLook). Every one of
// them is a CakeStage (CakeStage.h): the child's next task, the drag under way and how a drag
// ends. PanOiling.h is the oiling of the pan both kitchens' pans start with.
//
// The derived kitchen declares its stage table with the three shared rows (butterRow, ovenRow,
// batterRow) first, then its own stages' rows. The kitchen keeps its look and what its stages
// share: the layer a stage builds in, the tools' slide in, the pick rule, the hints, the end
// of a stage and the tracked pour, mix or fry sound.
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "game/kitchen/KitchenFrame.h"

namespace cake {
class ButterStage;
class OvenStage;
class BatterStage;
}  // namespace cake

class CakeKitchen : public KitchenFrame {
 public:
  static constexpr int kSlideTag = 333;  // a tool's slide in or out
  static constexpr eng::Color3B kUsedGrey{150, 150, 150};  // a used thumb, a chosen item
  // A tool slides in from this far off screen and out by as much.
  static constexpr float kSlideOffset = 800;

  static constexpr int kMaxItems = 10;
  // What one kitchen's decorating looks like: the dish the decorations go on, picture name
  // patterns, where each category's decoration sits on the dish, and how many items each
  // category offers.
  struct DecorLook {
    // Builds the dish in the stage's layer, adding its sprites to `dish` in building order.
    void (*dish)(eng::Layer* root, std::vector<eng::Sprite*>& dish);
    const char* mainThumb;   // %d: the category
    const char* subThumb;    // %d_%d: the category, the item
    const char* decoration;  // %d_%d: the category, the item
    eng::Vec2 decorationAt[4];
    int items[4];            // at most kMaxItems
  };
  const DecorLook& decorLook() const { return decorLook_; }

  // --- What the stages share.
  // A plain full-screen layer for the stage's sprites, added to the kitchen at z 0.
  eng::Layer* makeViewRoot();
  eng::Layer* root() const { return root_; }
  // Hides the hand and the arrow, then starts the current stage's gesture for the task, if any.
  void showHint(int task);
  void hideHint() override;
  // Slides a tool by the slide offset over 0.8 s, unless it is already sliding.
  void toolEntry(eng::Node* node, bool fromRight);
  // A stage is done: the next button while stages remain, the falling stars, and the stage's
  // step past its last task.
  virtual void viewComplete();
  // Whether a point (in the kitchen layer) is inside the node's box in its parent, the node
  // visible and still: the half of the pick rule that is not the stage's task.
  bool hits(eng::Node* node, eng::Vec2 point) const;
  // A node's position in the world, where the hint's gestures are given.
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

 protected:
  CakeKitchen(KitchenLook look, const DecorLook& decorLook);

  // The three shared stages' rows of the stage table; the next button leaves each the way the
  // derived kitchen says.
  template <typename K>
  static StageRow<K> butterRow(Advance next) {
    return {.stage = 1, .object = stageObject<cake::ButterStage, K>, .next = next};
  }
  template <typename K>
  static StageRow<K> ovenRow(Advance next) {
    return {.stage = 2, .object = stageObject<cake::OvenStage, K>, .next = next};
  }
  template <typename K>
  static StageRow<K> batterRow(Advance next) {
    return {.stage = 3, .object = stageObject<cake::BatterStage, K>, .next = next};
  }

 private:
  // The cake kitchens end their last stage through viewComplete as well.
  void finaleBurst() override { viewComplete(); }
  // Leaving the kitchen (through the menu) stops a looping frying or mixing sound still on.
  void onExit() override;

  DecorLook decorLook_;
  unsigned soundId_ = 0;
  bool trackedLoops_ = false;  // the tracked sound loops and has not been stopped
  eng::Layer* root_ = nullptr;
};
