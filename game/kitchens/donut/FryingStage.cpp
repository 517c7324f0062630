// The donut kitchen's frying stage (FryingStage.h).
#include "game/kitchens/donut/FryingStage.h"

#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/ParticleSystem.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchens/donut/DonutView.h"

using namespace eng;

namespace donut {

namespace {
// Takes three donuts through a fixed chain of states in which opacity tells what answers a touch
// at the moment. moved counts the rings dropped into the basket and at the third makes the basket
// ready; began then lowers it and readies the stove button after the fall. stoveOn and stoveOff
// share that button, and the rise started by stoveOff sets fried, which opens the way back to the
// tray. Both carries use one loose sprite, carriedDonut, while the donuts in the tray and the
// basket are only hidden and shown.
constexpr Vec2 kStoveAt{712, 262};
constexpr Vec2 kTrayIn{232, 244};
// In the tray's own coordinates, since the donuts are its children and slide in with it; kInBasket
// is likewise relative to the basket.
constexpr Vec2 kOnTray[3] = {{72, 74}, {164, 78}, {122, 42}};
constexpr Vec2 kInBasket[3] = {{196, 98}, {312, 102}, {262, 42}};
constexpr Vec2 kBasketTap{486, 450};
constexpr Vec2 kStoveButtonTap{566, 192};
constexpr float kBasketDrop = 130;
constexpr int kPlaced = 1;  // a basket place that has its donut
constexpr const char* kFried = "DonutViewDonut3.png";
}  // namespace

void FryingStage::build() {
  DonutView& k = kitchen();
  View& s = view_;
  createSprite(&k, "DonutView_StoveBack.png", kStoveAt, 1, 1, 0);
  createSprite(&k, "DonutView_StoveOil1.png", kStoveAt, 1, 1, 0);
  s.basket = createSprite(&k, "DonutView_FireJariBack.png", {658, 410}, 1, 1, 0);
  // Cannot be lowered yet: moved sets it to kReady once three rings are in.
  s.basket->setOpacity(DonutView::kUsed);
  // Children of the basket, so they sink and rise with it. They exist from the start, and a drop
  // only makes the matching one visible.
  for (int i = 0; i < 3; ++i) {
    s.basketDonuts[i] = createSprite(s.basket, "DonutViewDonut1.png", kInBasket[i], 0.8f, 0.8f, 0);
    s.basketDonuts[i]->setVisible(false);
  }
  createSprite(s.basket, "DonutView_FireJariFront.png", {202, 102}, 1, 1, 0);
  createSprite(&k, "DonutView_StoveOil2.png", kStoveAt, 1, 1, 0);
  createSprite(&k, "DonutView_StoveFront.png", kStoveAt, 1, 1, 0);
  s.stoveButton = createSprite(&k, "DonutView_StoveBtnOFF.png", {570, 184}, 1, 1, 0);
  s.stoveButton->setOpacity(DonutView::kIdle);
  s.stoveLight = createSprite(&k, "DonutView_StoveLightOFF.png", {626, 186}, 1, 1, 0);
  s.tray = createSprite(&k, "DonutView_ToolThumb4.png", {-900, 244}, 1.3f, 1.3f, 0);
  for (int i = 0; i < 3; ++i) s.trayDonuts[i] = createSprite(s.tray, "DonutViewDonut1.png", kOnTray[i], 0.7f, 0.7f, 0);
  s.carriedDonut = createSprite(&k, "DonutViewDonut1.png", {0, 0}, 0.85f, 0.85f, 0);
  s.carriedDonut->setVisible(false);
  s.fryParticles = KitchenFrame::addStoppedEmitter(&k, "FrieParticle.plist", {716, 324}, 0);
  s.progress[0] = createSprite(&k, "DonutView_ProgressBack.png", {228, 102}, 1, 1, 0);
  s.progress[1] = createSprite(&k, "DonutView_ProgressFront.png", {228, 102}, 1, 1, 0);
  s.progress[2] = createSprite(&k, "DonutView_ProgressArrow.png", {44, 86}, 1, 1, 0);
  for (Sprite* p : s.progress) p->setVisible(false);
  s.tray->runAction(Sequence::create(DelayTime::create(0.5), MoveTo::create(0.7, kTrayIn),
                                     CallFunc::create([this] { kitchen().ShowHint(1); })));
}

void FryingStage::hint(int kind) {
  DonutView& k = kitchen();
  const View& s = view_;
  // A donut already delivered is marked kUsed and the one being carried is invisible, so neither
  // counts as ready.
  auto anyReady = [](const std::array<Sprite*, 3>& donuts) {
    for (Sprite* d : donuts)
      if (DonutView::available(d) && d->isVisible()) return true;
    return false;
  };
  switch (kind) {
    case 1:
      k.hideHint();
      if (anyReady(s.trayDonuts)) k.pointHand(s.tray->position(), s.basket->position());
      break;
    case 2:
      k.tapHand(kBasketTap, Hand_Indication::kForever);
      break;
    case 3:
      k.tapHand(kStoveButtonTap, Hand_Indication::kForever);
      break;
    case 4:
      k.hideHint();
      if (s.fried && anyReady(s.basketDonuts)) k.pointHand(s.basket->position(), s.tray->position());
      break;
    default:
      break;
  }
}

void FryingStage::began(Vec2 point) {
  DonutView& k = kitchen();
  View& s = view_;
  // There is no break: where the touch lies on overlapping rings, the one with the highest number
  // is picked.
  for (int i = 1; i <= 3; ++i) {
    Sprite* donut = s.trayDonuts[static_cast<size_t>(i - 1)];
    if (k.touches(donut, point) && DonutView::available(donut) && donut->isVisible()) {
      TapSound();
      s.carryingRaw = true;
      k.hideHint();
      s.pickedDonut = i;
    }
  }
  // One tap does at most one of these three things, the basket first. It is marked used at once,
  // so a second tap cannot lower it further.
  if (k.touches(s.basket, point) && DonutView::available(s.basket)) {
    k.hideHint();
    s.basket->setOpacity(DonutView::kUsed);
    TapSound();
    s.basket->runAction(MoveBy::create(1, {0, -kBasketDrop}));
    Sprite* button = s.stoveButton;
    // Waits the 1 s that the basket takes to go down, so the stove cannot be switched on while the
    // basket is still on its way.
    button->runAction(Sequence::create(DelayTime::create(1), CallFunc::create([this, button] {
                                         button->setOpacity(DonutView::kReady);
                                         kitchen().ShowHint(3);
                                       })));
  } else if (k.touches(s.stoveButton, point) && DonutView::available(s.stoveButton)) {
    stoveOn();
  } else if (k.touches(s.stoveButton, point) && s.stoveButton->opacity() == DonutView::kUsed) {
    // On this button kUsed means that frying is over: stoveOn sets it when the arrow has run, and
    // the kIdle before that leads to neither branch.
    stoveOff();
  }
  for (int i = 1; i <= 3; ++i) {
    Sprite* donut = s.basketDonuts[static_cast<size_t>(i - 1)];
    // fried is tested as well because the raw rings in the basket are visible too, and they must
    // stay there until the basket has risen.
    if (k.touches(donut, point) && DonutView::available(donut) && donut->isVisible() && s.fried) {
      k.hideHint();
      TapSound();
      s.carryingFried = true;
      s.pickedDonut = i;
    }
  }
}

void FryingStage::stoveOn() {
  DonutView& k = kitchen();
  View& s = view_;
  k.hideHint();
  TapSound();
  s.fryParticles->resetSystem();
  s.stoveButton->setOpacity(DonutView::kIdle);  // no answer while frying
  s.stoveButton->setPicture("DonutView_StoveBtnON.png");
  s.stoveLight->setPicture("DonutView_StoveLightON.png");
  for (Sprite* p : s.progress) p->setVisible(true);
  Sprite* button = s.stoveButton;
  // 0.5 s of waiting and 3 s of travel: the arrow goes from x 44 to 334, and the button answers
  // again after 3.5 s.
  s.progress[2]->runAction(Sequence::create(DelayTime::create(0.5), MoveBy::create(3, {290, 0}),
                                            CallFunc::create([this, button] {
                                              Audio::instance().playEffect("ovenend.mp3");
                                              button->setOpacity(DonutView::kUsed);
                                              kitchen().ShowHint(3);
                                            })));
  // Starts after 0.6 s and shows each picture for 2 s, so the fried one appears at 2.6 s, before
  // the button can end the frying at 3.5 s.
  for (Sprite* donut : s.basketDonuts)
    donut->runAction(Sequence::create(
        DelayTime::create(0.6), Animate::create(Animation::create({"DonutViewDonut2.png", "DonutViewDonut3.png"}, 2))));
}

void FryingStage::stoveOff() {
  DonutView& k = kitchen();
  View& s = view_;
  k.hideHint();
  TapSound();
  s.fryParticles->stopSystem();
  s.stoveButton->setOpacity(DonutView::kIdle);
  s.stoveButton->setPicture("DonutView_StoveBtnOFF.png");
  s.stoveLight->setPicture("DonutView_StoveLightOFF.png");
  // Undoes the drop by the same distance: y went from 410 to 280 and returns to 410. The donuts
  // are released in the callback, once the basket is up.
  s.basket->runAction(Sequence::create(MoveBy::create(1, {0, kBasketDrop}), CallFunc::create([this] {
                                         View& f = view_;
                                         for (Sprite* donut : f.basketDonuts) donut->setOpacity(DonutView::kReady);
                                         f.fried = true;
                                         kitchen().ShowHint(4);
                                         // All three tray donuts are hidden at this point, so the
                                         // change is not seen; each one shows up fried when its
                                         // donut is brought back.
                                         for (Sprite* donut : f.trayDonuts) donut->setPicture(kFried);
                                         f.carriedDonut->setPicture(kFried);
                                         for (Sprite* p : f.progress) p->setVisible(false);
                                       })));
}

void FryingStage::moved(Vec2 point) {
  DonutView& k = kitchen();
  View& s = view_;
  // pickedDonut starts at 1, so the index is in range even before the first pick.
  const size_t d = static_cast<size_t>(s.pickedDonut - 1);
  if (s.carryingRaw) {
    s.trayDonuts[d]->setVisible(false);
    s.carriedDonut->setVisible(true);
    s.carriedDonut->setPosition(point);
    Sprite* place = s.basketDonuts[d];
    // Ring d goes to place d wherever it meets the basket, and the tag keeps a filled place from
    // being counted twice.
    if (!DonutView::meet(s.carriedDonut, s.basket) || place->tag() == kPlaced) return;
    place->setTag(kPlaced);
    place->setVisible(true);
    s.carriedDonut->setVisible(false);
    // Stays marked when it is shown again as a fried donut, so began does not take it for a raw
    // ring.
    s.trayDonuts[d]->setOpacity(DonutView::kUsed);
    k.hint()->Particle(s.basket->position(), 0, false);
    s.carryingRaw = false;
    k.ShowHint(1);
    // The way back uses the same counter, so it must be 0 again after the third ring.
    if (++s.moves < 3) return;
    s.moves = 0;
    k.hideHint();
    s.basket->setOpacity(DonutView::kReady);
    k.ShowHint(2);
  } else if (s.carryingFried) {
    s.basketDonuts[d]->setVisible(false);
    s.carriedDonut->setVisible(true);
    s.carriedDonut->setPosition(point);
    if (!DonutView::meet(s.carriedDonut, s.tray)) return;
    s.carriedDonut->setVisible(false);
    s.trayDonuts[d]->setVisible(true);
    s.basketDonuts[d]->setOpacity(DonutView::kUsed);
    k.hint()->Particle(s.tray->position(), 0, false);
    s.carryingFried = false;
    k.ShowHint(4);
    if (++s.moves < 3) return;
    s.moves = 0;
    k.hideHint();
    k.showNextButton();
  }
}

void FryingStage::ended(Vec2) {
  DonutView& k = kitchen();
  View& s = view_;
  const size_t d = static_cast<size_t>(s.pickedDonut - 1);
  // A drop clears its flag in moved, so a flag still set means that the donut did not reach its
  // goal: it shows again where it was picked up, and the hint returns.
  if (s.carryingRaw) {
    s.trayDonuts[d]->setVisible(true);
    s.carriedDonut->setVisible(false);
    s.carryingRaw = false;
    k.ShowHint(1);
  } else if (s.carryingFried) {
    s.basketDonuts[d]->setVisible(true);
    s.carriedDonut->setVisible(false);
    s.carryingFried = false;
    k.ShowHint(4);
  }
}

}  // namespace donut
