// Stage 3 of the donut kitchen, the frying: the three raw rings go from the tray into the
// basket, the basket goes down into the oil, the stove is switched on until the arrow has run,
// switched off (the basket rises), and the three fried donuts go back onto the tray.
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/ParticleSystem.h"
#include "game/kitchens/donut/DonutView.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/Hand_Indication.h"

using namespace eng;

namespace {
// Opacity doubles as the state of the basket, the stove button and the donuts, and decides which
// touch is answered next. The third donut placed makes the basket ready, lowering it makes the
// button ready, and the end of the arrow's run sets the button to kUsed, which here means it may
// be switched off. toolDragging_ marks a raw donut in the hand and scissorsDragging_ a fried one;
// pickedDonut_ names it in both directions and moveCount_ counts three each way. Most steps end by
// asking for the next hint, which reads the state just set.
constexpr Vec2 kStoveAt{712, 262};
constexpr Vec2 kTrayIn{232, 244};
constexpr Vec2 kOnTray[3] = {{72, 74}, {164, 78}, {122, 42}};
// Places inside the basket's own picture, as kOnTray is inside the tray's. Index i is the same
// donut in both, so donut 2 goes to place 2 wherever it meets the basket.
constexpr Vec2 kInBasket[3] = {{196, 98}, {312, 102}, {262, 42}};
constexpr Vec2 kBasketTap{486, 450};
constexpr Vec2 kStoveButtonTap{566, 192};
// Used both down and up, so the basket goes from 410 to 280 and returns exactly to 410.
constexpr float kBasketDrop = 130;
constexpr int kPlaced = 1;  // a basket place that has its donut
constexpr const char* kFried = "DonutViewDonut3.png";
}  // namespace

void DonutView::buildFrying() {
  FryingStage& s = frying_;
  createSprite(this, "DonutView_StoveBack.png", kStoveAt, 1, 1, 0);
  createSprite(this, "DonutView_StoveOil1.png", kStoveAt, 1, 1, 0);
  s.basket = createSprite(this, "DonutView_FireJariBack.png", {658, 410}, 1, 1, 0);
  // Closed to taps until all three donuts are in.
  s.basket->setOpacity(kUsed);
  for (int i = 0; i < 3; ++i) {
    // Children of the basket, so they go down into the oil and come up with it.
    s.basketDonuts[i] = createSprite(s.basket, "DonutViewDonut1.png", kInBasket[i], 0.8f, 0.8f, 0);
    s.basketDonuts[i]->setVisible(false);
  }
  createSprite(s.basket, "DonutView_FireJariFront.png", {202, 102}, 1, 1, 0);
  createSprite(this, "DonutView_StoveOil2.png", kStoveAt, 1, 1, 0);
  createSprite(this, "DonutView_StoveFront.png", kStoveAt, 1, 1, 0);
  s.stoveButton = createSprite(this, "DonutView_StoveBtnOFF.png", {570, 184}, 1, 1, 0);
  s.stoveButton->setOpacity(kIdle);
  s.stoveLight = createSprite(this, "DonutView_StoveLightOFF.png", {626, 186}, 1, 1, 0);
  s.tray = createSprite(this, "DonutView_ToolThumb4.png", {-900, 244}, 1.3f, 1.3f, 0);
  for (int i = 0; i < 3; ++i) s.trayDonuts[i] = createSprite(s.tray, "DonutViewDonut1.png", kOnTray[i], 0.7f, 0.7f, 0);
  s.carriedDonut = createSprite(this, "DonutViewDonut1.png", {0, 0}, 0.85f, 0.85f, 0);
  s.carriedDonut->setVisible(false);
  // The stage keeps only a raw pointer, so it relies on the view holding the particle system as
  // its child.
  auto fry = ParticleSystem::create("FrieParticle.plist");
  fry->setScale(1);
  fry->setPosition(716, 324);
  // Silent until stoveOn resets it.
  fry->stopSystem();
  s.fryParticles = fry.get();
  addChild(fry, 0);
  s.progress[0] = createSprite(this, "DonutView_ProgressBack.png", {228, 102}, 1, 1, 0);
  s.progress[1] = createSprite(this, "DonutView_ProgressFront.png", {228, 102}, 1, 1, 0);
  s.progress[2] = createSprite(this, "DonutView_ProgressArrow.png", {44, 86}, 1, 1, 0);
  for (Sprite* p : s.progress) p->setVisible(false);
  // The hint waits for the tray to arrive, 0.5 + 0.7 = 1.2 s, because the hand starts from the
  // tray's position.
  s.tray->runAction(Sequence::create(DelayTime::create(0.5), MoveTo::create(0.7, kTrayIn),
                                     CallFunc::create([this] { ShowHint(1); })));
}

void DonutView::fryingHint(int kind) {
  const FryingStage& s = frying_;
  // A donut counts only if it is both available and shown, which leaves out those already moved
  // and the one in the hand.
  auto anyReady = [](const std::array<Sprite*, 3>& donuts) {
    for (Sprite* d : donuts)
      if (available(d) && d->isVisible()) return true;
    return false;
  };
  switch (kind) {
    case 1:
      hideHint();
      if (anyReady(s.trayDonuts)) pointHand(s.tray->position(), s.basket->position());
      break;
    case 2:
      tapHand(kBasketTap, Hand_Indication::kForever);
      break;
    case 3:
      tapHand(kStoveButtonTap, Hand_Indication::kForever);
      break;
    case 4:
      hideHint();
      if (friedReady_ && anyReady(s.basketDonuts)) pointHand(s.basket->position(), s.tray->position());
      break;
    default:
      break;
  }
}

void DonutView::fryingBegan(Vec2 point) {
  FryingStage& s = frying_;
  // The loop does not stop at the first hit: where boxes overlap, the highest number wins. A point
  // in donuts 1 and 3 takes 3.
  for (int i = 1; i <= 3; ++i) {
    Sprite* donut = s.trayDonuts[static_cast<size_t>(i - 1)];
    if (touches(donut, point) && available(donut) && donut->isVisible()) {
      TapSound();
      toolDragging_ = true;
      hideHint();
      pickedDonut_ = i;
    }
  }
  if (touches(s.basket, point) && available(s.basket)) {
    hideHint();
    s.basket->setOpacity(kUsed);
    TapSound();
    // The button becomes ready after 1 s, just when the basket is down, so the stove cannot be
    // switched on earlier.
    s.basket->runAction(MoveBy::create(1, {0, -kBasketDrop}));
    Sprite* button = s.stoveButton;
    button->runAction(Sequence::create(DelayTime::create(1), CallFunc::create([this, button] {
                                         button->setOpacity(kReady);
                                         ShowHint(3);
                                       })));
  } else if (touches(s.stoveButton, point) && available(s.stoveButton)) {
    stoveOn();
  } else if (touches(s.stoveButton, point) && s.stoveButton->opacity() == kUsed) {
    stoveOff();
  }
  for (int i = 1; i <= 3; ++i) {
    Sprite* donut = s.basketDonuts[static_cast<size_t>(i - 1)];
    // friedReady_ keeps the donuts in the basket from being taken while they are raw or still in
    // the oil.
    if (touches(donut, point) && available(donut) && donut->isVisible() && friedReady_) {
      hideHint();
      TapSound();
      scissorsDragging_ = true;
      pickedDonut_ = i;
    }
  }
}

void DonutView::stoveOn() {
  FryingStage& s = frying_;
  hideHint();
  TapSound();
  s.fryParticles->resetSystem();
  s.stoveButton->setOpacity(kIdle);  // no answer while frying
  s.stoveButton->setPicture("DonutView_StoveBtnON.png");
  s.stoveLight->setPicture("DonutView_StoveLightON.png");
  for (Sprite* p : s.progress) p->setVisible(true);
  Sprite* button = s.stoveButton;
  // The arrow takes 0.5 + 3 = 3.5 s and then opens the button for switching off, so its run sets
  // the shortest frying time.
  s.progress[2]->runAction(Sequence::create(DelayTime::create(0.5), MoveBy::create(3, {290, 0}),
                                            CallFunc::create([this, button] {
                                              Audio::instance().playEffect("ovenend.mp3");
                                              button->setOpacity(kUsed);
                                              ShowHint(3);
                                            })));
  // At 2 s a picture after the 0.6 s wait, the fried look comes at 2.6 s, before the arrow is
  // through.
  for (Sprite* donut : s.basketDonuts)
    donut->runAction(Sequence::create(
        DelayTime::create(0.6), Animate::create(Animation::create({"DonutViewDonut2.png", "DonutViewDonut3.png"}, 2))));
}

void DonutView::stoveOff() {
  FryingStage& s = frying_;
  hideHint();
  TapSound();
  s.fryParticles->stopSystem();
  // Final: nothing sets the button ready again, so the stove runs once.
  s.stoveButton->setOpacity(kIdle);
  s.stoveButton->setPicture("DonutView_StoveBtnOFF.png");
  s.stoveLight->setPicture("DonutView_StoveLightOFF.png");
  // The donuts open only when the basket is up again. friedReady_ has to be set before
  // ShowHint(4), since that hint checks it.
  s.basket->runAction(Sequence::create(MoveBy::create(1, {0, kBasketDrop}), CallFunc::create([this] {
                                         FryingStage& f = frying_;
                                         for (Sprite* donut : f.basketDonuts) donut->setOpacity(kReady);
                                         friedReady_ = true;
                                         ShowHint(4);
                                         // The tray's donuts are still hidden here; they get the
                                         // fried picture now, so that they look right when each is
                                         // put back.
                                         for (Sprite* donut : f.trayDonuts) donut->setPicture(kFried);
                                         f.carriedDonut->setPicture(kFried);
                                         for (Sprite* p : f.progress) p->setVisible(false);
                                       })));
}

void DonutView::fryingMoved(Vec2 point) {
  FryingStage& s = frying_;
  // Used only in the two branches below, where began has set pickedDonut_ to 1, 2 or 3; otherwise
  // the index could be out of range.
  const size_t k = static_cast<size_t>(pickedDonut_ - 1);
  if (toolDragging_) {
    s.trayDonuts[k]->setVisible(false);
    s.carriedDonut->setVisible(true);
    s.carriedDonut->setPosition(point);
    Sprite* place = s.basketDonuts[k];
    if (!meet(s.carriedDonut, s.basket) || place->tag() == kPlaced) return;
    place->setTag(kPlaced);
    place->setVisible(true);
    s.carriedDonut->setVisible(false);
    // Comes before ShowHint(1), which would otherwise still count this donut. It also keeps the
    // fried donut from being taken off the tray again later.
    s.trayDonuts[k]->setOpacity(kUsed);
    hint()->Particle(s.basket->position(), 0, false);
    // Cleared here, so that the release that follows does not put the donut back on the tray.
    toolDragging_ = false;
    ShowHint(1);
    if (++moveCount_ < 3) return;
    // The same counter starts again at 0 for the way back from basket to tray.
    moveCount_ = 0;
    hideHint();
    s.basket->setOpacity(kReady);
    ShowHint(2);
  } else if (scissorsDragging_) {
    s.basketDonuts[k]->setVisible(false);
    s.carriedDonut->setVisible(true);
    s.carriedDonut->setPosition(point);
    if (!meet(s.carriedDonut, s.tray)) return;
    s.carriedDonut->setVisible(false);
    s.trayDonuts[k]->setVisible(true);
    // As on the way in, the donut is closed before the hint looks for one that is left.
    s.basketDonuts[k]->setOpacity(kUsed);
    hint()->Particle(s.tray->position(), 0, false);
    scissorsDragging_ = false;
    ShowHint(4);
    if (++moveCount_ < 3) return;
    moveCount_ = 0;
    hideHint();
    showNextButton();
  }
}

// A release before the target undoes the carry: the donut shows again where it was taken from and
// the carried picture hides. After a successful drop both flags are already false and nothing
// happens.
void DonutView::fryingEnded(Vec2) {
  FryingStage& s = frying_;
  const size_t k = static_cast<size_t>(pickedDonut_ - 1);
  if (toolDragging_) {
    s.trayDonuts[k]->setVisible(true);
    s.carriedDonut->setVisible(false);
    toolDragging_ = false;
    ShowHint(1);
  } else if (scissorsDragging_) {
    s.basketDonuts[k]->setVisible(true);
    s.carriedDonut->setVisible(false);
    scissorsDragging_ = false;
    ShowHint(4);
  }
}
