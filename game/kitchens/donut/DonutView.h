#pragma once
// The donut kitchen (level 3): batter, dough, frying, fruit, fruit cream, cream filling and
// decorating, one stage per freshly built layer, named by DonutSubView.
//
// The stage table (DonutView.cpp) names each stage's object: BatterStage, DoughStage,
// FryingStage, FruitStage, FruitCreamStage, CreamStage and DecoratingStage in namespace donut,
// one header each. The kitchen keeps its look and what the stages share: the tool flow of the
// batter and the fruit cream (their tools come in one after the other, ToolEntry, and are
// poured into the bowl from data, Pour.h), the hand's two moves, the drop rule, the pulsing
// next button and the pace of repeated sounds.
//
// Conventions every stage follows: an object answers a touch only at opacity 255 (kReady);
// 254 (kUsed) marks it used or waiting, 253 (kIdle) not responding; a thing dropped off its
// target goes back at once and the hand points again. Drops are two bounding boxes that meet,
// tested on every move. The next button ends stages 1 to 6 (after 2 and 5 through the loading
// screen); stage 7 ends the level through the completion panel.
#include "game/kitchen/KitchenFrame.h"
#include "game/kitchen/ToolFlow.h"

class DonutView : public KitchenFrame {
 public:
  static eng::ScenePtr createScene() { return createSceneFor<DonutView>(); }
  DonutView();

  // Points the hand for the current stage (each stage's kinds are in its header).
  void ShowHint(int kind) { stageHint(kind); }
  // Stages 1 and 5: tool i slides in from the right (1 s), then the hand points at it.
  void ToolEntry(int i);
  // The tools of stages 1 and 5, in the order they come in.
  ToolFlow& tools() { return tools_; }
  const ToolFlow& tools() const { return tools_; }

  // --- What the stages share (DonutView.cpp).
  static bool available(const eng::Node* node) { return node->opacity() == kReady; }
  // Whether the two nodes' boxes meet on screen, wherever each hangs.
  static bool meet(const eng::Node* a, const eng::Node* b);
  // The hand slides from one place to another, over and over; or taps in place.
  void pointHand(eng::Vec2 from, eng::Vec2 to);
  void tapHand(eng::Vec2 at, unsigned repeats);
  // The stage is done: the next button shows and pulses quickly (the donut's own, in place
  // of the frame's still one).
  void showNextButton();
  // A 1 s (or `seconds`) wait on the next button limits a repeated sound; true when it may play.
  bool soundPaced(float seconds);

 private:
  ToolFlow tools_{*this};
};
