/*
 * Sends each request to the code of one cooking stage. The stage number builds the view, and
 * afterwards the current sub-view number decides which pick, drag, release and hint code runs.
 * Sub-views 1 to 3 fall through all of these hooks, so they get no handling of their own here.
 */
#include "game/SweetCakeView.h"

#include "game/GlobalVariables.h"

namespace {
KitchenLook kitchenLook() {
  using L = KitchenLook;
  return {L::Frame::B, 1, &SCV_WhichView, 6, &SweetCake_Hint, 10, &SweetCake_Setting, 50, L::PanelMove::NextLeftAndDown, "SCV_BG.png", false, L::Carrier::SecondBackground, L::NextStyle::PulseFast, false, L::Lock::BeganOnly, {-1, -1}};
}
}  // namespace

SweetCakeView::SweetCakeView() : CakeKitchen(kitchenLook()) {}

eng::Node* SweetCakeView::buildStage(int stage) {
  switch (stage) {
    case 1: createView1(); break;
    case 2: createView2(); break;
    case 3: createView3(); break;
    case 4: createView4(); break;
    case 5: createView5(); break;
    case 6: createView6(); break;
    default: return nullptr;
  }
  return root();
}

void SweetCakeView::ownPick(eng::Vec2 point) {
  switch (subView()) {
    case 4: return pickColouring(point);
    case 5: return pickBaking(point);
    case 6: return pickDecorating(point);
    default: return;
  }
}

void SweetCakeView::ownDrag(eng::Vec2 point) {
  switch (subView()) {
    case 4: return dragColouring(point);
    case 5: return dragBaking(point);
    // Decorating has a pick but no drag: its items are chosen by tapping thumbs.
    default: return;
  }
}

// The common release shows the picked thing again; only the big bowl has a place to go back to.
void SweetCakeView::ownRelease(eng::Vec2) {
  // Runs on every release in this sub-view, whether or not the bowl was the thing dragged.
  if (subView() == 4) colouring_.bigBowl->setPosition(kBigBowlHome);
}

void SweetCakeView::ownHint(int task) {
  if (subView() == 4) hintColouring(task);
  if (subView() == 5) hintBaking(task);
}
