// Stage 4 of the pizza kitchen: oil and salt are poured into the pan from the side panel, the
// four bowls of cut vegetables are tipped in one after the other, then the spoon stirs them
// until they are fried.
#include <algorithm>
#include <array>

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/ParticleSystem.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchens/pizza/PizzaView.h"

using namespace eng;

namespace {
// Runs the pan scene as a chain in which each step's last callback starts the next: fryPour for
// oil, then for salt, S4_BowlEnter and tipBowl for each bowl in turn, then the spoon and stirPan
// until panStirred shows the next button. Touches reach the current object through fryingBegan,
// fryingMoved and fryingEnded. The opacity of a bowl or the spoon doubles as its state, kReady
// once it may be picked up and kUsed before and after, and kDragTag marks the one being dragged.
// All steps share frying_, and the stirring also uses progress_ and the probe sprite.
constexpr Vec2 kPanAt{298, 319};
constexpr Vec2 kBowlStart{2043, 259};
constexpr Vec2 kSpoonStart{2027, 271};
// A tipped bowl's vegetables fall in here and settle at their place in the pan.
constexpr Vec2 kFallFrom{328, 455};
constexpr std::array<Vec2, 4> kSettle{{{274, 316}, {277, 342}, {355, 299}, {332, 338}}};
constexpr Vec2 kTipAt{333, 484};
constexpr int kBowls = 4;

constexpr int kOil = 1;
constexpr int kSalt = 2;

std::string bowlItemPicture(int k) { return "PV_S4_Bowl_Itm_" + std::to_string(k) + ".png"; }
}  // namespace

void PizzaView::buildFrying() {
  Frying& f = frying_;
  createSprite(this, "PV_S4_Stove.png", {494, 232}, 1, 1, 0);
  f.pan = createSprite(this, "PV_S4_Pan.png", kPanAt, 1, 1, 0);
  // Oil and salt start at scale 0, so they cannot be seen until fryPour grows them to full size.
  f.oil = createSprite(this, "PV_S4_Pan_Oil.png", kPanAt, 0, 0, 0);
  f.salt = createSprite(this, "PV_MainBowl_Itms_4.png", {332, 287}, 0, 0, 0);
  for (int k = 1; k <= kBowls; ++k) {
    // The pan's copy of the vegetables waits hidden at the top of the fall; tipBowl swaps it for
    // the copy in the bowl.
    Sprite* item = createSprite(this, bowlItemPicture(k), kFallFrom, 1, 1, 0);
    item->setVisible(false);
    f.panItems[static_cast<size_t>(k - 1)] = item;
  }
  f.mix = createSprite(this, "PV_S4_MixAnim_1.png", {301, 324}, 1, 1, 0);
  f.mix->setOpacity(0);
  // Order 3 keeps the spoon above the pan's front, which is created later at order 0.
  f.spoon = createSprite(this, "PV_S4_MixSpoon.png", kSpoonStart, 1, 1, 3);
  f.spoon->setOpacity(kUsed);
  createSprite(this, "PV_S4_Pan_Front.png", kPanAt, 1, 1, 0);  // over the pan's contents
  for (int k = 1; k <= kBowls; ++k) {
    // All four bowls wait stacked at the same place off the screen; S4_BowlEnter brings them in
    // one at a time.
    Sprite* bowl = createSprite(this, "PV_S4_Bowl_1.png", kBowlStart, 1, 1, 0);
    bowl->setOpacity(kUsed);
    Size size = bowl->contentSize();
    Vec2 centre{size.width / 2, size.height / 2};
    createSprite(bowl, "PV_S4_Bowl_2.png", centre, 1, 1, 2);
    // Order 1 puts the vegetables under the bowl's front, which has order 2 although it was
    // created before them.
    f.bowlContents[static_cast<size_t>(k - 1)] = createSprite(bowl, bowlItemPicture(k), centre, 1, 1, 1);
    f.bowls[static_cast<size_t>(k - 1)] = bowl;
  }
  // Oil, then salt, from the side panel.
  tools_.addFromPanel({
      {"PV_PnlTool_Oil.png", "PV_UseTool_Oil.png", {1052, 253}},
      {"PV_PnlTool_Salt.png", "PV_UseTool_salt.png", {1061, 246}},
  }, 0);
  f.saltParticles = addStoppedEmitter(tools_.tool(kSalt).use, "SaltParticle.plist", {23, 92}, 20);
  f.saltParticles->setRotation(-210);
  f.mixAnimation = Animation::create({"PV_S4_MixAnim_1.png", "PV_S4_MixAnim_2.png", "PV_S4_MixAnim_3.png"}, 0.1f);
  f.currentBowl = 1;
  tools_.setHintTarget(f.pan);
  ToolOpen();
}

// currentBowl counts from 1 and must stay within 1 to 4, since the touch handlers call this on
// every event, even while oil, salt or the spoon is in use.
Sprite* PizzaView::fryingBowl() const { return frying_.bowls[static_cast<size_t>(frying_.currentBowl - 1)]; }

// The hint starts at the object's position at the time of the call, so call this once the object
// has come to rest.
void PizzaView::pointToPan(Node* from) {
  hideHint();
  hint()->OneWayMove(from->position(), frying_.pan->position(), 0, 0.0f, 1.0f, Hand_Indication::kForever);
}

void PizzaView::fryingBegan(Vec2 point) {
  Frying& f = frying_;
  // Three tests, each made in turn: the panel tool, the current bowl, the spoon.
  tools_.pick(point);
  // A bowl stays kUsed until it has slid in, and the spoon until the last bowl has left, so these
  // two tests do not both succeed for one touch.
  Sprite* bowl = fryingBowl();
  if (isReady(bowl) && touches(bowl, point)) {
    TapSound();
    hideHint();
    bowl->setTag(kDragTag);
    // The bowl and the spoon share this field, which works because one is dragged at a time;
    // fryingEnded sends the dragged one back here.
    f.home = bowl->position();
  }
  if (isReady(f.spoon) && touches(f.spoon, point)) {
    TapSound();
    hideHint();
    f.spoon->setTag(kDragTag);
    f.home = f.spoon->position();
  }
}

void PizzaView::fryingMoved(Vec2 point) {
  Frying& f = frying_;
  Sprite* bowl = fryingBowl();
  if (tools_.drag(point)) {
    if (probeIn(f.pan->boundingBox())) fryPour(tools_.currentNumber(), tools_.current()->use->position());
  } else if (bowl->tag() == kDragTag) {
    bowl->setPosition(point);
    dummy()->setPosition(point);
    // The tip starts as soon as the bowl reaches the pan, without waiting for the finger to lift.
    if (probeIn(f.pan->boundingBox())) tipBowl(bowl->position());
  } else if (f.spoon->tag() == kDragTag) {
    stirPan(point);
  }
}

void PizzaView::fryingEnded(Vec2) {
  Frying& f = frying_;
  Sprite* bowl = fryingBowl();
  if (tools_.isHeld()) {
    tools_.release();
  } else if (bowl->tag() == kDragTag) {
    failedDrop(bowl, f.home, [this, bowl] { pointToPan(bowl); });
  } else if (f.spoon->tag() == kDragTag) {
    Sprite* probe = dummy();
    // Lifting the spoon counts as leaving the frying area: the flag is cleared and the stirring
    // sound stops.
    probe->setTag(0);
    Audio::instance().stopAllEffects();
    Sprite* spoon = f.spoon;
    failedDrop(spoon, f.home, [this, spoon] { pointToPan(spoon); });
  }
}

// --- Oil and salt.

void PizzaView::fryPour(int k, Vec2 dropAt) {
  Frying& f = frying_;
  const Tool& t = tools_.tool(k);
  tools_.startUse();
  Sprite* oil = f.oil;
  Sprite* salt = f.salt;
  Sprite* use = t.use;
  ParticleSystem* grains = f.saltParticles;
  auto celebratePan = [this] {
    Audio::instance().stopAllEffects();
    celebrateStep(frying_.pan->position());
  };
  if (k == kOil) {
    auto pour = CallFunc::create([oil, celebratePan] {
      Audio::instance().playEffect("pipette_drop.mp3", true);
      // The oil spreads for the same 3 s that the tool waits below, and its own sequence
      // celebrates. For salt, the tool's sequence does that instead.
      oil->runAction(Sequence::create(ScaleTo::create(3, 1.0f), CallFunc::create(celebratePan)));
    });
    use->runAction(Sequence::create(
        MoveTo::create(0.5, {400, 353}), EaseBackIn::create(RotateBy::create(0.5, -75)), std::move(pour),
        DelayTime::create(3), EaseBackOut::create(RotateBy::create(0.5, 75)),
        EaseBackIn::create(MoveTo::create(0.5, {dropAt.x + kOffstage, dropAt.y})),
        CallFunc::create([this] { tools_.next(); })));
    return;
  }
  const Vec2 homeAway{t.home.x + kOffstage, t.home.y};
  auto pour = CallFunc::create([use, salt, grains] {
    grains->resetSystem();
    Audio::instance().playEffect("flourPouring.mp3", true);
    // Five shakes of 0.6 s last the 3 s of the pour and bring the tool back to where it started.
    use->runAction(Repeat::create(Sequence::create(MoveBy::create(0.3, {-20, -20}), MoveBy::create(0.3, {20, 20})), 5));
    salt->runAction(ScaleTo::create(3, 1.0f));
  });
  use->runAction(Sequence::create(
      Spawn::create(MoveTo::create(0.5, {417, 413}), RotateTo::create(0.5, -145)), std::move(pour),
      DelayTime::create(3), CallFunc::create([celebratePan, grains] {
        celebratePan();
        grains->stopSystem();
      }),
      DelayTime::create(0.5), EaseBackIn::create(RotateTo::create(0.5, 0)),
      EaseBackIn::create(MoveTo::create(0.5, homeAway)), CallFunc::create([this] {
        // Salt is the last panel tool, so the tool row is finished here, where oil called next(),
        // and the first bowl comes in.
        tools_.finish();
        S4_BowlEnter();
      }),
      Place::create(kParked)));
}

// --- The four bowls.

void PizzaView::S4_BowlEnter() {
  playToolEntry();
  Sprite* bowl = fryingBowl();
  bowl->runAction(Sequence::create(EaseBackOut::create(MoveBy::create(0.5, {-kOffstage, 0})), CallFunc::create([this, bowl] {
                                     pointToPan(bowl);
                                     // Only now can the bowl be picked up; a touch during the
                                     // slide would store a position on the way as its home.
                                     bowl->setOpacity(kReady);
                                   })));
}

void PizzaView::tipBowl(Vec2 dropAt) {
  Frying& f = frying_;
  const int k = f.currentBowl;
  Sprite* bowl = fryingBowl();
  // Clearing the tag before the sequence starts keeps further finger moves from dragging the bowl
  // or tipping it a second time.
  bowl->setTag(0);
  bowl->setOpacity(kUsed);
  Sprite* contents = f.bowlContents[static_cast<size_t>(k - 1)];
  Sprite* item = f.panItems[static_cast<size_t>(k - 1)];
  const Vec2 settle = kSettle[static_cast<size_t>(k - 1)];
  // The bowl moves, turns over, waits, turns back and leaves, 0.5 s each, so the next one is
  // called after 2.5 s. The wait covers the 0.5 s fall of the vegetables.
  bowl->runAction(Sequence::create(
      MoveTo::create(0.5, kTipAt), CallFunc::create(&PizzaView::playToolEntry), EaseBackOut::create(RotateBy::create(0.5, -180)),
      CallFunc::create([this, contents, item, settle] {
        // Hiding one copy and showing the other in the same callback makes the vegetables seem to
        // drop out of the bowl.
        contents->setVisible(false);
        item->setPosition(kFallFrom);
        item->setVisible(true);
        item->runAction(Sequence::create(MoveTo::create(0.5, settle), CallFunc::create([this, item] { celebrateStep(item->position()); })));
      }),
      DelayTime::create(0.5), CallFunc::create(&PizzaView::playToolEntry), EaseBackIn::create(RotateTo::create(0.5, 0)),
      CallFunc::create(&PizzaView::playToolEntry), EaseBackIn::create(MoveTo::create(0.5, {dropAt.x - kOffstage, dropAt.y})),
      CallFunc::create([this] { nextBowl(); })));
}

void PizzaView::nextBowl() {
  Frying& f = frying_;
  if (f.currentBowl < kBowls) {
    ++f.currentBowl;
    S4_BowlEnter();
    return;
  }
  // Going back to 1 keeps fryingBowl() on a real entry while the spoon is used. Bowl 1 is kUsed
  // and has no drag tag, so the handlers pass over it and reach the spoon.
  f.currentBowl = 1;
  Sprite* spoon = f.spoon;
  spoon->runAction(Sequence::create(EaseBackOut::create(MoveBy::create(0.5, {-kOffstage, 0})), CallFunc::create([this, spoon] {
                                      pointToPan(spoon);
                                      spoon->setOpacity(kReady);
                                    })));
}

// --- Stirring.

void PizzaView::stirPan(Vec2 point) {
  Frying& f = frying_;
  f.spoon->setPosition(point);
  Sprite* probe = dummy();
  // The spoon's tip is what must be in the pan, so the probe sits left of and below the finger by
  // the same offset.
  probe->setPosition(point.x - kSpoonTipOffset, point.y - kSpoonTipOffset);
  if (!probeIn(kFryArea)) {
    // The tag remembers that the last move was inside, so the sounds are stopped once on leaving.
    if (probe->tag() == 1) {
      probe->setTag(0);
      Audio::instance().stopAllEffects();
    }
    return;
  }
  probe->setTag(1);
  // The probe's wait paces the sound and the animation: the sound is 3.63 s long.
  if (!probe->isRunningAction()) {
    probe->runAction(DelayTime::create(3.63));
    Audio::instance().playEffect("NewMixSFX.mp3");
    f.mix->runAction(Animate::create(f.mixAnimation));
  }
  // As in stir, steps of 3 from 0 pass the 250 limit on the 84th move, at 252. All four vegetables
  // fade together while the mix appears.
  if (f.mix->opacity() != kReady) {
    for (Sprite* item : f.panItems) item->setOpacity(static_cast<uint8_t>(std::max(0, item->opacity() - 3)));
    f.mix->setOpacity(static_cast<uint8_t>(std::min(255, f.mix->opacity() + 3)));
  }
  if (f.mix->opacity() >= 250) {
    f.mix->setOpacity(kReady);
    // The move that completes the crossfade is already counted, so from 0 panStirred runs on move
    // number kFryEventsToFinish.
    if (progress_++ >= kFryEventsToFinish - 1) panStirred();
  }
}

void PizzaView::panStirred() {
  Frying& f = frying_;
  progress_ = 0;
  // The finger may still be down: without the tag, later moves no longer stir and lifting it does
  // not send the spoon home.
  f.spoon->setTag(0);
  f.spoon->setOpacity(kUsed);
  Audio::instance().stopAllEffects();
  // The running animation is stopped first, or its next frame would cover the fried picture.
  f.mix->stopAllActions();
  f.mix->setPicture("PV_S4_MixAnim_4.png");
  celebrateStep(f.mix->position());
  // The spoon leaves to the left from wherever stirring ended, at that height.
  const Vec2 at = f.spoon->position();
  f.spoon->runAction(Sequence::create(EaseBackIn::create(MoveTo::create(0.5, {at.x - kOffstage, at.y})),
                                      CallFunc::create([this] { showNextButton(); }),
                                      Place::create(kParked)));
}
