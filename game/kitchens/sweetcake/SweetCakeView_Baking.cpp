// Sub-view 5, pan baking: the pan is oiled, then three layers are baked one after another,
// each in a colour chosen from the batter panel, and stacked on the plate. The colours are
// stored for the decorating stage.
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/UserSettings.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/kitchens/sweetcake/SweetCakeView.h"
#include "game/kitchen/ThumbList.h"

using namespace eng;

namespace {
// Takes the pan from oiling to the third plated layer, with hintStep_ as the main switch: 1 oil, 2
// choose a colour, 3 turn the knob, 4 plate the layer, then back to 2 for the next one. Timed
// actions move the step on when a pour or a bake ends. A layer in the pan is three stacked
// pictures, raw, baking and baked, whose visibility and opacity also tell the handlers whether the
// pan is empty or busy. The brush, the pouring jug and the carried layer all borrow the same drag
// item.
constexpr Vec2 kOilBowlHome{1048, 262};
constexpr Vec2 kPlateLayerAt[3] = {{185, 85}, {185, 110}, {185, 135}};
constexpr float kPlateReach = 80;
constexpr float kBakeStep = 3;  // batter to baking, then baking to baked
// Taps and hints accept only thumbs at exactly 255, so this nearly full value is what marks a
// colour as used.
constexpr uint8_t kUsedThumb = 250;

std::string panCakePicture(int colour, int stage) { return format("SCV_CakeInPan%d_%d.png", colour, stage); }
}  // namespace

void SweetCakeView::createView5() {
  Layer* root = makeViewRoot(5);
  BakingStage& s = baking_;
  hintStep_ = 1;
  s.oilBowl = createSprite(root, "SCV_V5OilBowl0.png", kOilBowlHome + Vec2{slideOffset_, 0}, 1, 1, 5);
  s.oilBowlFront = addAtCentre(s.oilBowl, "SCV_V5OilBowl1.png", 1);
  s.brush = addAtCentre(s.oilBowl, "SCV_V5OilBowl2.png", 0);

  s.stove = createSprite(root, "SCV_V5Stove.png", {676, 246}, 1, 1, 0);
  s.knob = createSprite(s.stove, "SCV_V5Stove_Off.png", {50, 41}, 1, 1, 0);
  s.light = createSprite(s.stove, "SCV_V5Stove_LightRed.png", {95, 41}, 1, 1, 0);
  s.pan = createSprite(root, "SCV_V5StovePan0.png", {630, 353}, 1, 1, 0);
  s.panFront = createSprite(root, "SCV_V5StovePan1.png", {630, 353}, 1, 1, 2);
  s.oil = createSprite(root, "SCV_V5StovePan_Oil.png", {650, 357}, 1, 1, 0);
  s.oil->setOpacity(0);
  auto bubbles = ParticleSystem::create("Prtcl_SCVV5StoveOilBubble.plist");
  bubbles->setPosition({287, 85});
  bubbles->stopSystem();
  s.bubbles = bubbles.get();
  s.oil->addChild(bubbles, 0);
  for (int k = 0; k < 3; ++k) {
    // Colour 0 only fills the place; a thumb tap sets the real pictures before the layer is shown.
    s.panCake[k] = createSprite(root, panCakePicture(0, k), {680, 327}, 1, 1, 0);
    s.panCake[k]->setVisible(false);
  }

  s.plate = createSprite(root, "SCV_V5Plate.png", kPlateAt, 1, 1, 0);
  for (int n = 0; n < 3; ++n) {
    s.plateLayers[n] = createSprite(s.plate, panCakePicture(0, 2), kPlateLayerAt[n], 1, 1, 0);
    s.plateLayers[n]->setVisible(false);
  }

  // Waits slideOffset_ above its home. The end of the oiling moves it down by the same amount, and
  // the third plated layer sends it back up.
  s.batterPanel = createSprite(root, "SCV_V5Panel.png", kBatterPanelHome + Vec2{0, slideOffset_}, 1, 1, 0);
  Size panel = s.batterPanel->contentSize();
  s.scroll = addThumbList(s.batterPanel, ScrollView::Direction::Horizontal, {panel.width - 90, panel.height - 40},
                          {1080, panel.height - 40});
  const float height = s.scroll->viewSize().height;
  // The centres run from 90 to 990 in steps of 180, which fills the list's width of 1080 evenly.
  for (int i = 0; i < 6; ++i) {
    colourThumbs_[i] = addThumb(s.scroll, format("SCV_V5PanelColor_Thumb%d.png", i), i, {90.0f + 180 * i, height / 2},
                                [this](Button* b, TouchEventKind k) { TouchEvent_V5PanelThumb(b, k); });
  }

  openWith({{s.oilBowl, true}});
}

void SweetCakeView::hintBaking(int task) {
  const BakingStage& s = baking_;
  const Vec2 stovePoint = worldOf(s.stove) + Vec2{0, 80};
  switch (task) {
    case 1: return oneWayMove(worldOf(s.oilBowl), stovePoint);
    case 2: {
      // Finds the first colour not used yet: with thumbs 0 and 1 grey it blinks thumb 2.
      int first = 0;
      while (first < 6 && colourThumbs_[first]->opacity() != 255) ++first;
      return blink(worldOf(colourThumbs_[first < 6 ? first : 0]));
    }
    case 3: return blink(worldOf(s.knob) + Vec2{-5, 0});
    case 4: return oneWayMove(stovePoint, worldOf(s.plate));
    default: return;
  }
}

void SweetCakeView::pickBaking(Vec2 point) {
  BakingStage& s = baking_;
  if (canPick(s.oilBowl, 1, point)) {
    hideHint();
    TapSound();
    dragMode_ = 1;
    dragSource_ = s.brush;
  } else if (canPick(s.panCake[2], 4, point) && s.panCake[2]->opacity() == 255) {
    hideHint();
    TapSound();
    dragMode_ = 2;
    dragSource_ = s.panCake[2];
  } else if (canPick(s.knob, 3, point) && s.knob->opacity() == 255 && !s.panCake[2]->isRunningAction()) {
    // A second tap while the layer bakes does nothing: the one frying sound runs its course.
    hideHint();
    TapSound();
    bake();
  }
}

void SweetCakeView::dragBaking(Vec2 point) {
  BakingStage& s = baking_;
  Sprite* item = dragItem();
  // The first move of a drag swaps the resting sprite for the carried one. For a baked layer,
  // hiding it also makes the pan count as empty once the layer is plated.
  if (dragSource_->isVisible()) {
    dragSource_->setVisible(false);
    item->setPicture(dragMode_ == 1 ? "SCV_V5OilBowlBrush_Use.png" : panCakePicture(cakeColour_, 2));
  }
  item->setPosition(inParentOf(item, point));

  if (dragMode_ == 1) {
    const Vec2 oil = s.oil->position();
    if (!item->boundingBox().intersectsRect({oil.x - 100, oil.y - 115, 200, 180})) return;
    // Each move with the brush over the pan adds 3, so 80 of them bring the oil from 0 to 240, and
    // the next one falls through to the finish.
    if (s.oil->opacity() < 240) return s.oil->setOpacity(static_cast<uint8_t>(s.oil->opacity() + 3));
    if (s.oil->opacity() == 255) return;
    s.bubbles->resetSystem();
    park(item);
    particleAt(s.oil);
    s.oil->setOpacity(255);
    toolEntry(s.oilBowl, false);
    hintStep_ = 2;
    auto down = EaseBackIn::create(MoveBy::create(0.8, {0, -slideOffset_}));
    down->setTag(kSlideTag);
    s.batterPanel->runAction(Sequence::create(std::move(down), DelayTime::create(0.2),
                                              CallFunc::create([this] { showHint(2); })));
    dragMode_ = 0;
    return;
  }

  if (item->position().distance(s.plate->position()) >= kPlateReach) return;
  // The lowest layer still hidden is the next free place, so the plate itself keeps the count.
  int n = 0;
  while (n < 3 && s.plateLayers[n]->isVisible()) ++n;
  if (n < 3) {
    s.plateLayers[n]->setPicture(panCakePicture(cakeColour_, 2));
    s.plateLayers[n]->setVisible(true);
    // Keys count from 1: a second layer in colour 4 has n = 1 and is stored under cakeColorKey(2).
    // The decorated cake reads the three keys back in the same order.
    userSettings().setInt(cakeColorKey(n + 1), cakeColour_);
    userSettings().flush();
  }
  park(item);
  particleAt(s.plate);
  dragMode_ = 0;
  if (n < 2) {
    hintStep_ = 2;  // the next layer wants a new colour; used ones stay grey
    showHint(2);
    return;
  }
  // Goes from 4 to 5, a step no task uses, so the thumbs stay dead while the panel leaves.
  hintStep_ += 1;
  auto up = EaseBackIn::create(MoveBy::create(0.8, {0, slideOffset_}));
  up->setTag(kSlideTag);
  s.batterPanel->runAction(std::move(up));
  // One second lets the panel's 0.8 s slide finish before the view ends.
  runAction(Sequence::create(DelayTime::create(1.0), CallFunc::create([this] { viewComplete(); })));
}

void SweetCakeView::TouchEvent_V5PanelThumb(Button* sender, TouchEventKind type) {
  if (type != TouchEventKind::Ended || isTouchLocked() || !sender || sender->opacity() != 255) return;
  BakingStage& s = baking_;
  // Thumbs answer only while a colour is wanted: not while a layer is in the pan, and not once
  // the third layer is plated and the panel is leaving.
  if (hintStep_ != 2) return;
  // The step stays at 2 during the half second of pouring, so it is this test that refuses a
  // second colour meanwhile.
  if (s.panCake[0]->isVisible() || s.panCake[2]->isVisible()) return;  // a layer is in the pan
  const int colour = sender->tag();
  hideHint();
  TapSound();
  TapEffect(sender);
  sender->setOpacity(kUsedThumb);
  sender->setColor(kUsedGrey);

  // All three pictures become visible but fully transparent, so from here on fades alone bring out
  // raw, baking and baked in turn.
  for (int k = 0; k < 3; ++k) {
    s.panCake[k]->stopAllActions();
    s.panCake[k]->setOpacity(0);
    s.panCake[k]->setVisible(true);
    s.panCake[k]->setPicture(panCakePicture(colour, k));
  }
  cakeColour_ = colour;

  Sprite* jug = dragItem();
  jug->setPicture(format("SCV_V5PanelColor_Thumb%d.png", colour));
  jug->setPosition(root()->convertToNodeSpace(worldOf(s.panCake[0]) + Vec2{-10, 80}));
  jug->setRotation(45);
  playTracked("SCV_flour pour.mp3");
  s.panCake[0]->setScale(0);
  s.panCake[0]->runAction(Sequence::create(Spawn::create(ScaleTo::create(0.5, 1.0f), FadeTo::create(0.5, 255)),
                                           CallFunc::create([this] {
                                             stopTracked();
                                             // The jug is the drag item, which carries the baked
                                             // layer next, so its tilt must be undone first.
                                             dragItem()->setRotation(0);
                                             park(dragItem());
                                             hintStep_ = 3;
                                             showHint(3);
                                           })));
}

// The layer bakes in two steps of 3 s with the frying sound looping, then waits to be plated.
void SweetCakeView::bake() {
  BakingStage& s = baking_;
  s.knob->setPicture("SCV_V5Stove_On.png");
  s.light->setPicture("SCV_V5Stove_LightGreen.png");
  s.panCake[1]->runAction(FadeTo::create(kBakeStep, 255));
  playTracked("SCV_fry.mp3", true);
  // The baking picture fades in from 0 to 3 s, this one from 3 to 6 s. Its sequence starts with
  // the wait so that it runs for the whole bake, which is how pickBaking() knows to ignore another
  // tap on the knob.
  s.panCake[2]->runAction(Sequence::create(DelayTime::create(kBakeStep), FadeTo::create(kBakeStep, 255),
                                           CallFunc::create([this] {
                                             BakingStage& b = baking_;
                                             stopTracked();
                                             // With these two hidden, lifting the baked layer
                                             // leaves an empty pan, and the next colour tap is not
                                             // refused.
                                             b.panCake[0]->setVisible(false);
                                             b.panCake[1]->setVisible(false);
                                             b.knob->setPicture("SCV_V5Stove_Off.png");
                                             b.light->setPicture("SCV_V5Stove_LightRed.png");
                                             hintStep_ = 4;
                                             showHint(4);
                                           })));
}
