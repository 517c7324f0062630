// The pizza kitchen's rolling stage (RollingStage.h).
#include "game/kitchens/pizza/RollingStage.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchens/pizza/PizzaView.h"

using namespace eng;

namespace pizza {

namespace {
// Drives the stage from touches: began picks up the pin, moved crossfades one dough picture into
// the next, and rollingDone sends the pin off and brings in the ring, which cutTheBase uses on a
// single tap. view_.rollingIn names the picture being faded in and is the only record of progress,
// so lifting the pin loses nothing. A tool's opacity is its state, kReady when it may be used and
// kUsed otherwise, and the pin's drag tag decides whether moves count.
constexpr Vec2 kBoardAt{673, 227};
constexpr Vec2 kDoughAt{673, 235};
constexpr Vec2 kPinStart{2136, 164};
constexpr Vec2 kRingStart{673, 1285};
// Every move inside the rolling area moves this much opacity from one dough picture to the next.
constexpr int kRollStep = 5;
// The last picture rolled out; the one after it is made by the ring.
constexpr int kLastRolled = 5;
}  // namespace

void RollingStage::build() {
  PizzaView& k = kitchen();
  View& r = view_;
  r.board = createSprite(&k, "PV_S2_Wood.png", kBoardAt, 1, 1, 0);
  for (int i = 1; i <= 6; ++i) {
    Sprite* dough = createSprite(&k, "PV_S2_Loat_" + std::to_string(i) + ".png", kDoughAt, 1, 1, 0);
    dough->setOpacity(i == 1 ? 255 : 0);
    r.dough[static_cast<size_t>(i - 1)] = dough;
  }
  r.pin = createSprite(&k, "PV_S2_Velan.png", kPinStart, 1, 1, 0);
  r.pin->setOpacity(PizzaView::kUsed);
  r.ring = createSprite(&k, "PV_S2_Ring.png", kRingStart, 1, 1, 0);
  r.ring->setOpacity(PizzaView::kUsed);
  // Picture 1 is already showing, so rolling starts by fading in picture 2. It cannot start at 1,
  // because moved also fades the picture before this one.
  r.rollingIn = 2;

  Sprite* pin = r.pin;
  pin->runAction(Sequence::create(
      DelayTime::create(0.5), CallFunc::create([] { Audio::instance().playEffect("Tool Entry & Exit 1.mp3"); }),
      EaseBackOut::create(MoveBy::create(0.5, {-PizzaView::kOffstage, 0})), CallFunc::create([this, pin] {
        // The hint reads the pin's position, so it is shown after the slide has ended.
        pointPinToDough();
        pin->setOpacity(PizzaView::kReady);
      })));
}

void RollingStage::pointPinToDough() {
  kitchen().hideHint();
  // All six pictures lie at kDoughAt, so picture 1 gives the right target even when another one is
  // showing.
  kitchen().hint()->OneWayMove(view_.pin->position(), doughPicture(1)->position(), 0, 0.0f, 1.0f, Hand_Indication::kForever);
}

void RollingStage::began(Vec2 point) {
  PizzaView& k = kitchen();
  View& r = view_;
  if (PizzaView::isReady(r.pin) && k.touches(r.pin, point)) {
    TapSound();
    k.hideHint();
    r.pin->setTag(PizzaView::kDragTag);
    home_ = r.pin->position();
  } else if (PizzaView::isReady(r.ring) && k.touches(r.ring, point)) {
    cutTheBase();
  }
}

void RollingStage::moved(Vec2 point) {
  PizzaView& k = kitchen();
  Sprite* pin = view_.pin;
  if (pin->tag() != PizzaView::kDragTag) return;
  pin->setPosition(point);
  Sprite* probe = k.dummy();
  probe->setPosition(point);
  if (!k.probeIn(kRollArea)) {
    probe->setTag(0);
    return;
  }
  probe->setTag(1);
  const int i = view_.rollingIn;
  Sprite* rolled = doughPicture(i);
  // The probe's wait paces the sound and the squash: at most once a second.
  if (!probe->isRunningAction()) {
    probe->runAction(DelayTime::create(1));
    Audio::instance().playEffect("reset_sfx.mp3");
    rolled->runAction(Sequence::create(ScaleTo::create(0.4, 0.98f, 1.05f), ScaleTo::create(0.4, 1.05f, 0.98f)));
  }
  // From 0, the 50th move brings the picture to 250, which the test below rounds off to kReady.
  // Pictures 2 to 5 therefore take 200 moves inside the area.
  if (rolled->opacity() != PizzaView::kReady) {
    Sprite* before = doughPicture(i - 1);
    before->setOpacity(static_cast<uint8_t>(std::max(0, before->opacity() - kRollStep)));
    rolled->setOpacity(static_cast<uint8_t>(std::min(255, rolled->opacity() + kRollStep)));
  }
  if (rolled->opacity() >= 250) {
    rolled->setOpacity(PizzaView::kReady);
    // This must come before rollingDone, which sets the field to 0; the other way round it would
    // be left at 6, the cut base.
    view_.rollingIn = i + 1;
    if (i >= kLastRolled) rollingDone();
  }
}

void RollingStage::rollingDone() {
  PizzaView& k = kitchen();
  view_.rollingIn = 0;
  Sprite* pin = view_.pin;
  // With the tag gone, moved returns before it reads rollingIn, so the 0 set above is not used as
  // a picture number.
  pin->setTag(0);
  pin->setOpacity(PizzaView::kUsed);
  Sprite* rolled = doughPicture(kLastRolled);
  // The squash ends at 1.05 by 0.98, so it is stopped and the dough is brought back to its true
  // shape before the cut.
  rolled->stopAllActions();
  rolled->runAction(ScaleTo::create(0.5, 1.0f));
  k.celebrateStep(rolled->position());
  pin->runAction(Sequence::create(EaseBackIn::create(MoveBy::create(0.5, {PizzaView::kOffstage, 0})),
                                  CallFunc::create([this] { ringEnter(); }), Place::create(PizzaView::kParked)));
}

void RollingStage::ended(Vec2) {
  Sprite* pin = view_.pin;
  if (pin->tag() != PizzaView::kDragTag) return;
  // The dough keeps what rolling has done so far.
  kitchen().failedDrop(pin, home_, [this] { pointPinToDough(); });
}

// --- The ring cutter.

void RollingStage::ringEnter() {
  Audio::instance().playEffect("Tool Entry & Exit 1.mp3");
  Sprite* ring = view_.ring;
  ring->runAction(Sequence::create(MoveBy::create(0.5, {0, -PizzaView::kOffstage}), CallFunc::create([this, ring] {
                                     kitchen().hint()->TapEffect(ring->position(), 0.0f, 1.0f, Hand_Indication::kForever, 0);
                                     ring->setOpacity(PizzaView::kReady);
                                   })));
}

void RollingStage::cutTheBase() {
  PizzaView& k = kitchen();
  Sprite* ring = view_.ring;
  TapSound();
  k.hideHint();
  // Marked used at once, so a second tap during the cut does not start it again.
  ring->setOpacity(PizzaView::kUsed);
  const Vec2 at = ring->position();
  Sprite* rolled = doughPicture(kLastRolled);
  Sprite* base = doughPicture(6);
  // The ring presses 50 down, rises 30 and then 100, and leaves to the right at its old height.
  // The 0.5 s crossfade starts when the ring is down and ends 0.2 s into the first rise, so the
  // round base appears under the ring.
  ring->runAction(Sequence::create(
      MoveBy::create(0.5, {0, -50}), CallFunc::create([rolled, base] {
        rolled->runAction(FadeTo::create(0.5, 0));
        base->runAction(FadeTo::create(0.5, 255));
      }),
      DelayTime::create(0.3), MoveBy::create(0.5, {0, 30}),
      CallFunc::create([this, rolled] { kitchen().celebrateStep(rolled->position()); }), MoveBy::create(0.5, {0, 100}),
      EaseBackIn::create(MoveTo::create(0.5, {at.x + PizzaView::kOffstage, at.y})), CallFunc::create([this] { kitchen().showNextButton(); })));
}

}  // namespace pizza
