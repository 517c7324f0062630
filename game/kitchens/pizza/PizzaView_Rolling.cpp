// Stage 2 of the pizza kitchen: the dough is rolled out with the pin (five pictures, each wider
// than the one before, crossfaded by rolling), then the ring cutter cuts the round base.
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchens/pizza/PizzaView.h"

using namespace eng;

namespace {
constexpr Vec2 kBoardAt{673, 227};
constexpr Vec2 kDoughAt{673, 235};
constexpr Vec2 kPinStart{2136, 164};
constexpr Vec2 kRingStart{673, 1285};
// Every move inside the rolling area moves this much opacity from one dough picture to the next.
constexpr int kRollStep = 5;
// The last picture rolled out; the one after it is made by the ring.
constexpr int kLastRolled = 5;
}  // namespace

void PizzaView::buildRolling() {
  Rolling& r = rolling_;
  r.board = createSprite(this, "PV_S2_Wood.png", kBoardAt, 1, 1, 0);
  for (int i = 1; i <= 6; ++i) {
    Sprite* dough = createSprite(this, "PV_S2_Loat_" + std::to_string(i) + ".png", kDoughAt, 1, 1, 0);
    dough->setOpacity(i == 1 ? 255 : 0);
    r.dough[static_cast<size_t>(i - 1)] = dough;
  }
  r.pin = createSprite(this, "PV_S2_Velan.png", kPinStart, 1, 1, 0);
  r.pin->setOpacity(kUsed);
  r.ring = createSprite(this, "PV_S2_Ring.png", kRingStart, 1, 1, 0);
  r.ring->setOpacity(kUsed);
  progress_ = 2;  // the dough picture being rolled in

  Sprite* pin = r.pin;
  pin->runAction(Sequence::create(
      DelayTime::create(0.5), CallFunc::create([] { Audio::instance().playEffect("Tool Entry & Exit 1.mp3"); }),
      EaseBackOut::create(MoveBy::create(0.5, {-kOffstage, 0})), CallFunc::create([this, pin] {
        pointPinToDough();
        pin->setOpacity(kReady);
      })));
}

Sprite* PizzaView::doughPicture(int i) const { return rolling_.dough[static_cast<size_t>(i - 1)]; }

void PizzaView::pointPinToDough() {
  hideHint();
  hint()->OneWayMove(rolling_.pin->position(), doughPicture(1)->position(), 0, 0.0f, 1.0f, Hand_Indication::kForever);
}

void PizzaView::rollingBegan(Vec2 point) {
  Rolling& r = rolling_;
  if (isReady(r.pin) && touches(r.pin, point)) {
    TapSound();
    hideHint();
    r.pin->setTag(kDragTag);
    r.home = r.pin->position();
  } else if (isReady(r.ring) && touches(r.ring, point)) {
    cutTheBase();
  }
}

void PizzaView::rollingMoved(Vec2 point) {
  Sprite* pin = rolling_.pin;
  if (pin->tag() != kDragTag) return;
  pin->setPosition(point);
  Sprite* probe = dummy();
  probe->setPosition(point);
  if (!probeIn(kRollArea)) {
    probe->setTag(0);
    return;
  }
  probe->setTag(1);
  const int i = progress_;
  Sprite* rolled = doughPicture(i);
  // The probe's wait paces the sound and the squash: at most once a second.
  if (!probe->isRunningAction()) {
    probe->runAction(DelayTime::create(1));
    Audio::instance().playEffect("reset_sfx.mp3");
    rolled->runAction(Sequence::create(ScaleTo::create(0.4, 0.98f, 1.05f), ScaleTo::create(0.4, 1.05f, 0.98f)));
  }
  if (rolled->opacity() != kReady) {
    Sprite* before = doughPicture(i - 1);
    before->setOpacity(static_cast<uint8_t>(std::max(0, before->opacity() - kRollStep)));
    rolled->setOpacity(static_cast<uint8_t>(std::min(255, rolled->opacity() + kRollStep)));
  }
  if (rolled->opacity() >= 250) {
    rolled->setOpacity(kReady);
    progress_ = i + 1;
    if (i >= kLastRolled) rollingDone();
  }
}

void PizzaView::rollingDone() {
  progress_ = 0;
  Sprite* pin = rolling_.pin;
  pin->setTag(0);
  pin->setOpacity(kUsed);
  Sprite* rolled = doughPicture(kLastRolled);
  rolled->stopAllActions();
  rolled->runAction(ScaleTo::create(0.5, 1.0f));
  celebrateStep(rolled->position());
  pin->runAction(Sequence::create(EaseBackIn::create(MoveBy::create(0.5, {kOffstage, 0})),
                                  CallFunc::create([this] { ringEnter(); }), Place::create(kParked)));
}

void PizzaView::rollingEnded(Vec2) {
  Sprite* pin = rolling_.pin;
  if (pin->tag() != kDragTag) return;
  // The dough keeps what rolling has done so far.
  failedDrop(pin, rolling_.home, [this] { pointPinToDough(); });
}

// --- The ring cutter.

void PizzaView::ringEnter() {
  Audio::instance().playEffect("Tool Entry & Exit 1.mp3");
  Sprite* ring = rolling_.ring;
  ring->runAction(Sequence::create(MoveBy::create(0.5, {0, -kOffstage}), CallFunc::create([this, ring] {
                                     hint()->TapEffect(ring->position(), 0.0f, 1.0f, Hand_Indication::kForever, 0);
                                     ring->setOpacity(kReady);
                                   })));
}

void PizzaView::cutTheBase() {
  Sprite* ring = rolling_.ring;
  TapSound();
  hideHint();
  ring->setOpacity(kUsed);
  const Vec2 at = ring->position();
  Sprite* rolled = doughPicture(kLastRolled);
  Sprite* base = doughPicture(6);
  ring->runAction(Sequence::create(
      MoveBy::create(0.5, {0, -50}), CallFunc::create([rolled, base] {
        rolled->runAction(FadeTo::create(0.5, 0));
        base->runAction(FadeTo::create(0.5, 255));
      }),
      DelayTime::create(0.3), MoveBy::create(0.5, {0, 30}),
      CallFunc::create([this, rolled] { celebrateStep(rolled->position()); }), MoveBy::create(0.5, {0, 100}),
      EaseBackIn::create(MoveTo::create(0.5, {at.x + kOffstage, at.y})), CallFunc::create([this] { showNextButton(); })));
}
