// The sweet cake kitchen's baking stage (BakingStage.h).
#include "game/kitchens/sweetcake/BakingStage.h"

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/UserSettings.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/kitchen/ThumbList.h"
#include "game/kitchens/cake/CakeKitchen.h"

using namespace eng;

namespace sweetcake {
namespace {
// Makes three cake layers in a pan and stacks them on a plate. The step number drives it: 1 oils
// the pan, 2 waits for a colour, 3 waits for the knob and bakes, 4 waits for the layer to be
// dragged to the plate. After the first and second layers it returns to step 2; after the third it
// moves past 4 and completes. Three stacked pictures of the layer, raw to baked, are faded in over
// each other, and their visibility also tells whether the pan is taken. The kitchen's one drag
// item serves both as the pouring jug and as the layer being carried.
constexpr Vec2 kOilBowlHome{1048, 262};
// In the plate's own space, each layer 25 higher than the one below.
constexpr Vec2 kPlateLayerAt[3] = {{185, 85}, {185, 110}, {185, 135}};
constexpr float kPlateReach = 80;
constexpr float kBakeStep = 3;  // batter to baking, then baking to baked
// Just under 255: the thumb still looks solid but fails the opacity tests in hint and
// colourTapped, so a colour can be used only once.
constexpr uint8_t kUsedThumb = 250;

// Stage 0 is batter, 1 baking and 2 baked: colour 3 when baked is "SCV_CakeInPan3_2.png".
std::string panCakePicture(int colour, int stage) { return format("SCV_CakeInPan%d_%d.png", colour, stage); }
}  // namespace

void BakingStage::build() {
  Layer* root = kitchen().makeViewRoot();
  View& s = view_;
  setStep(1);
  // Created one slide offset to the side of its home.
  const cake::PanOiling::OilBowl bowl = cake::PanOiling::addOilBowl(root, kOilBowlHome + Vec2{CakeKitchen::kSlideOffset, 0});
  s.oilBowl = bowl.bowl;
  s.oilBowlFront = bowl.front;
  s.brush = bowl.brush;

  s.stove = createSprite(root, "SCV_V5Stove.png", {676, 246}, 1, 1, 0);
  s.knob = createSprite(s.stove, "SCV_V5Stove_Off.png", {50, 41}, 1, 1, 0);
  s.light = createSprite(s.stove, "SCV_V5Stove_LightRed.png", {95, 41}, 1, 1, 0);
  s.pan = createSprite(root, "SCV_V5StovePan0.png", {630, 353}, 1, 1, 0);
  // The pan is split in two: this front part at order 2 covers the layers, which lie at order 0
  // over the back part.
  s.panFront = createSprite(root, "SCV_V5StovePan1.png", {630, 353}, 1, 1, 2);
  oiling_.addOil(root, {650, 357});
  s.oil = oiling_.oil();
  s.bubbles = oiling_.bubbles();
  // Creation order matters: the more baked picture is added later and so covers the earlier one as
  // it fades in.
  for (int k = 0; k < 3; ++k) {
    s.panCake[k] = createSprite(root, panCakePicture(0, k), {680, 327}, 1, 1, 0);
    s.panCake[k]->setVisible(false);
  }

  s.plate = createSprite(root, "SCV_V5Plate.png", kPlateAt, 1, 1, 0);
  for (int n = 0; n < 3; ++n) {
    s.plateLayers[n] = createSprite(s.plate, panCakePicture(0, 2), kPlateLayerAt[n], 1, 1, 0);
    s.plateLayers[n]->setVisible(false);
  }

  // Starts one slide offset above its home, the same distance drag lowers it by after the oiling.
  s.batterPanel = createSprite(root, "SCV_V5Panel.png", kBatterPanelHome + Vec2{0, CakeKitchen::kSlideOffset}, 1, 1, 0);
  Size panel = s.batterPanel->contentSize();
  // The content width of 1080 is six thumbs of 180; their centres run from 90 to 990.
  s.scroll = addThumbList(s.batterPanel, ScrollView::Direction::Horizontal, {panel.width - 90, panel.height - 40},
                          {1080, panel.height - 40});
  const float height = s.scroll->viewSize().height;
  for (int i = 0; i < 6; ++i) {
    s.thumbs[i] = addThumb(s.scroll, format("SCV_V5PanelColor_Thumb%d.png", i), i, {90.0f + 180 * i, height / 2},
                                [this](Button* b, TouchEventKind k) { colourTapped(b, k); });
  }

  openWith({{s.oilBowl, true}});
}

void BakingStage::hint(int task) {
  const View& s = view_;
  const Vec2 stovePoint = CakeKitchen::worldOf(s.stove) + Vec2{0, 80};
  switch (task) {
    case 1: return kitchen().oneWayMove(CakeKitchen::worldOf(s.oilBowl), stovePoint);
    case 2: {
      // Finds the first colour not yet used. Three of six are used at most, so the fallback to
      // thumb 0 is just a guard on the index.
      int first = 0;
      while (first < 6 && s.thumbs[first]->opacity() != 255) ++first;
      return kitchen().blink(CakeKitchen::worldOf(s.thumbs[first < 6 ? first : 0]));
    }
    case 3: return kitchen().blink(CakeKitchen::worldOf(s.knob) + Vec2{-5, 0});
    case 4: return kitchen().oneWayMove(stovePoint, CakeKitchen::worldOf(s.plate));
    default: return;
  }
}

void BakingStage::began(Vec2 point) {
  View& s = view_;
  if (canPick(s.oilBowl, 1, point)) {
    // The number given to pickUp comes back as view_.dragging, where drag uses 1 for the brush and
    // otherwise handles the layer.
    pickUp(1, s.brush);
  } else if (canPick(s.panCake[2], 4, point) && s.panCake[2]->opacity() == 255) {
    pickUp(2, s.panCake[2]);
  } else if (canPick(s.knob, 3, point) && s.knob->opacity() == 255 && !s.panCake[2]->isRunningAction()) {
    // A second tap while the layer bakes does nothing: the one frying sound runs its course.
    answer();
    bake();
  }
}

void BakingStage::drag(Vec2 point) {
  View& s = view_;
  if (view_.dragging == 1) {
    const Vec2 oil = s.oil->position();
    // The oiling area reaches 100 to either side of the oil's position, 115 below and 65 above it.
    // For oil at {650, 357} that is 550 to 750 across and 242 to 422 up. Until brushMove returns
    // true, the drag simply goes on.
    if (!oiling_.brushMove(kitchen(), dragSource_, point, {oil.x - 100, oil.y - 115, 200, 180}, s.oil)) return;
    kitchen().toolEntry(s.oilBowl, false);
    setStep(2);
    auto down = EaseBackIn::create(MoveBy::create(0.8, {0, -CakeKitchen::kSlideOffset}));
    down->setTag(CakeKitchen::kSlideTag);
    // The hint waits for the 0.8 s slide and a short pause, so it points at thumbs that are in
    // place.
    s.batterPanel->runAction(Sequence::create(std::move(down), DelayTime::create(0.2),
                                              CallFunc::create([this] { kitchen().showHint(2); })));
    stopDrag();
    return;
  }

  Sprite* item = kitchen().dragItem();
  // True only on the first move of a drag: the layer in the pan gives way to the drag item with
  // the same picture. Hiding it also frees the pan for colourTapped.
  if (dragSource_->isVisible()) {
    dragSource_->setVisible(false);
    item->setPicture(panCakePicture(view_.colour, 2));
  }
  item->setPosition(kitchen().inParentOf(item, point));
  // The two positions are compared directly, so the drag item and the plate must share a parent
  // space.
  if (item->position().distance(s.plate->position()) >= kPlateReach) return;
  // The first hidden slot is the next free one, which makes n the count of layers already plated.
  int n = 0;
  while (n < 3 && s.plateLayers[n]->isVisible()) ++n;
  if (n < 3) {
    s.plateLayers[n]->setPicture(panCakePicture(view_.colour, 2));
    s.plateLayers[n]->setVisible(true);
    // Keys count from 1, so the bottom layer's colour is stored under cakeColorKey(1). It is
    // flushed at once rather than at the end of the stage.
    userSettings().setInt(cakeColorKey(n + 1), view_.colour);
    userSettings().flush();
  }
  KitchenFrame::park(item);
  kitchen().particleAt(s.plate);
  stopDrag();
  // Here n is the slot just filled: 0 and 1 go back for another colour, 2 finishes the stack.
  if (n < 2) {
    setStep(2);  // the next layer wants a new colour; used ones stay grey
    kitchen().showHint(2);
    return;
  }
  setStep(step() + 1);
  auto up = EaseBackIn::create(MoveBy::create(0.8, {0, CakeKitchen::kSlideOffset}));
  up->setTag(CakeKitchen::kSlideTag);
  s.batterPanel->runAction(std::move(up));
  // Waits 1 s, longer than the panel's 0.8 s way out.
  kitchen().runAction(Sequence::create(DelayTime::create(1.0), CallFunc::create([this] { complete(); })));
}

void BakingStage::colourTapped(Button* sender, TouchEventKind type) {
  if (type != TouchEventKind::Ended || kitchen().isTouchLocked() || !sender || sender->opacity() != 255) return;
  View& s = view_;
  // Thumbs answer only while a colour is wanted: not while a layer is in the pan, and not once
  // the third layer is plated and the panel is leaving.
  if (step() != 2) return;
  // This also stops a second colour during the 0.5 s pour, when the step is still 2.
  if (s.panCake[0]->isVisible() || s.panCake[2]->isVisible()) return;  // a layer is in the pan
  const int colour = sender->tag();
  answer();
  TapEffect(sender);
  sender->setOpacity(kUsedThumb);
  sender->setColor(CakeKitchen::kUsedGrey);

  // All three pictures become visible at zero opacity in the new colour, ready for the fades here
  // and in bake.
  for (int k = 0; k < 3; ++k) {
    s.panCake[k]->stopAllActions();
    s.panCake[k]->setOpacity(0);
    s.panCake[k]->setVisible(true);
    s.panCake[k]->setPicture(panCakePicture(colour, k));
  }
  // Kept for drag, which needs it for the carried picture, the plated layer and the saved setting.
  view_.colour = colour;

  Sprite* jug = kitchen().dragItem();
  jug->setPicture(format("SCV_V5PanelColor_Thumb%d.png", colour));
  jug->setPosition(kitchen().root()->convertToNodeSpace(CakeKitchen::worldOf(s.panCake[0]) + Vec2{-10, 80}));
  jug->setRotation(45);
  kitchen().playTracked("SCV_flour pour.mp3");
  s.panCake[0]->setScale(0);
  s.panCake[0]->runAction(Sequence::create(Spawn::create(ScaleTo::create(0.5, 1.0f), FadeTo::create(0.5, 255)),
                                           CallFunc::create([this] {
                                             kitchen().stopTracked();
                                             // The drag item carries the baked layer next, so the
                                             // jug's tilt must be undone.
                                             kitchen().dragItem()->setRotation(0);
                                             KitchenFrame::park(kitchen().dragItem());
                                             // Only now does the knob answer; setting this earlier
                                             // would let the bake start during the pour.
                                             setStep(3);
                                             kitchen().showHint(3);
                                           })));
}

// The layer bakes in two steps of 3 s with the frying sound looping, then waits to be plated.
void BakingStage::bake() {
  View& s = view_;
  s.knob->setPicture("SCV_V5Stove_On.png");
  s.light->setPicture("SCV_V5Stove_LightGreen.png");
  // The half-baked picture fades in over the batter from 0 to 3 s, the baked one over both from 3
  // to 6 s.
  s.panCake[1]->runAction(FadeTo::create(kBakeStep, 255));
  kitchen().playTracked("SCV_fry.mp3", true);
  s.panCake[2]->runAction(Sequence::create(DelayTime::create(kBakeStep), FadeTo::create(kBakeStep, 255),
                                           CallFunc::create([this] {
                                             View& b = view_;
                                             kitchen().stopTracked();
                                             // Both lower pictures are hidden so that dragging the
                                             // baked layer away leaves an empty pan; colourTapped
                                             // would also refuse the next colour while the batter
                                             // stayed visible.
                                             b.panCake[0]->setVisible(false);
                                             b.panCake[1]->setVisible(false);
                                             b.knob->setPicture("SCV_V5Stove_Off.png");
                                             b.light->setPicture("SCV_V5Stove_LightRed.png");
                                             // Reached after 6 s, and from here the baked layer
                                             // can be picked up.
                                             setStep(4);
                                             kitchen().showHint(4);
                                           })));
}

}  // namespace sweetcake
