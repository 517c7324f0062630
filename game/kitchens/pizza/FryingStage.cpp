// The pizza kitchen's frying stage (FryingStage.h).
#include "game/kitchens/pizza/FryingStage.h"

#include <algorithm>
#include <array>

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/ParticleSystem.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchens/pizza/PizzaView.h"

using namespace eng;

namespace pizza {

namespace {
// Shared by the pan, its oil and its front picture, so that the three stay aligned.
constexpr Vec2 kPanAt{298, 319};
// Bowls and spoon start kOffstage to the right of their working places; a MoveBy of -kOffstage
// brings them in.
constexpr Vec2 kBowlStart{2043, 259};
constexpr Vec2 kSpoonStart{2027, 271};
// A tipped bowl's vegetables fall in here and settle at their place in the pan.
constexpr Vec2 kFallFrom{328, 455};
// Bowl k's vegetables settle at entry k - 1.
constexpr std::array<Vec2, 4> kSettle{{{274, 316}, {277, 342}, {355, 299}, {332, 338}}};
constexpr Vec2 kTipAt{333, 484};
constexpr int kBowls = 4;

// These numbers must match the order of the addFromPanel() list in build().
constexpr int kOil = 1;
constexpr int kSalt = 2;

// The same picture serves in the bowl and in the pan, so tipBowl() can swap one sprite for the
// other without a change of look.
std::string bowlItemPicture(int k) { return "PV_S4_Bowl_Itm_" + std::to_string(k) + ".png"; }
}  // namespace

// Most pictures share depth 0 and are layered by order of creation: pan, oil, salt, vegetables and
// mix, then the pan's front. The spoon's depth of 3 keeps it above them, and the bowls are created
// last so that they pass over the pan.
void FryingStage::build() {
  View& f = view_;
  createSprite(&kitchen(), "PV_S4_Stove.png", {494, 232}, 1, 1, 0);
  f.pan = createSprite(&kitchen(), "PV_S4_Pan.png", kPanAt, 1, 1, 0);
  // Oil and salt start at scale 0 and grow to full size in fryPour().
  f.oil = createSprite(&kitchen(), "PV_S4_Pan_Oil.png", kPanAt, 0, 0, 0);
  f.salt = createSprite(&kitchen(), "PV_MainBowl_Itms_4.png", {332, 287}, 0, 0, 0);
  for (int k = 1; k <= kBowls; ++k) {
    Sprite* item = createSprite(&kitchen(), bowlItemPicture(k), kFallFrom, 1, 1, 0);
    item->setVisible(false);
    f.panItems[static_cast<size_t>(k - 1)] = item;
  }
  f.mix = createSprite(&kitchen(), "PV_S4_MixAnim_1.png", {301, 324}, 1, 1, 0);
  f.mix->setOpacity(0);
  f.spoon = createSprite(&kitchen(), "PV_S4_MixSpoon.png", kSpoonStart, 1, 1, 3);
  // At kUsed the spoon ignores touches; nextBowl() makes it ready once the last bowl is done and
  // it has come in.
  f.spoon->setOpacity(PizzaView::kUsed);
  createSprite(&kitchen(), "PV_S4_Pan_Front.png", kPanAt, 1, 1, 0);  // over the pan's contents
  for (int k = 1; k <= kBowls; ++k) {
    // All four bowls wait at the same place, and S4_BowlEnter() brings in one at a time.
    Sprite* bowl = createSprite(&kitchen(), "PV_S4_Bowl_1.png", kBowlStart, 1, 1, 0);
    bowl->setOpacity(PizzaView::kUsed);
    Size size = bowl->contentSize();
    Vec2 centre{size.width / 2, size.height / 2};
    createSprite(bowl, "PV_S4_Bowl_2.png", centre, 1, 1, 2);
    // Depth 1 puts the vegetables between the bowl's own picture and its front at depth 2. They
    // are kept apart from the bowl so that they can be hidden when it is tipped.
    f.bowlContents[static_cast<size_t>(k - 1)] = createSprite(bowl, bowlItemPicture(k), centre, 1, 1, 1);
    f.bowls[static_cast<size_t>(k - 1)] = bowl;
  }
  // Oil, then salt, from the side panel.
  kitchen().tools_.addFromPanel({
      {"PV_PnlTool_Oil.png", "PV_UseTool_Oil.png", {1052, 253}},
      {"PV_PnlTool_Salt.png", "PV_UseTool_salt.png", {1061, 246}},
  }, 0);
  f.saltParticles = PizzaView::addStoppedEmitter(kitchen().tools_.tool(kSalt).use, "SaltParticle.plist", {23, 92}, 20);
  f.saltParticles->setRotation(-210);
  // The fourth picture is left out, as panStirred() shows it for the finished mix.
  f.mixAnimation = Animation::create({"PV_S4_MixAnim_1.png", "PV_S4_MixAnim_2.png", "PV_S4_MixAnim_3.png"}, 0.1f);
  f.currentBowl = 1;
  kitchen().tools_.setHintTarget(f.pan);
  kitchen().ToolOpen();
}

Sprite* FryingStage::fryingBowl() const { return view_.bowls[static_cast<size_t>(view_.currentBowl - 1)]; }

// The old hint is cleared before the hand starts moving from the object to the pan. The start is
// read once, so the object must already be at rest where the hint should begin.
void FryingStage::pointToPan(Node* from) {
  kitchen().hideHint();
  kitchen().hint()->OneWayMove(from->position(), view_.pan->position(), 0, 0.0f, 1.0f, Hand_Indication::kForever);
}

void FryingStage::began(Vec2 point) {
  View& f = view_;
  // Three tests, each made in turn: the panel tool, the current bowl, the spoon.
  kitchen().tools_.pick(point);
  Sprite* bowl = fryingBowl();
  // Bowls and spoon become ready only on arrival, and a bowl is set to used before the next one
  // enters, so at most one of these two tests succeeds.
  if (PizzaView::isReady(bowl) && kitchen().touches(bowl, point)) {
    TapSound();
    kitchen().hideHint();
    bowl->setTag(PizzaView::kDragTag);
    // The bowl and the spoon share this field, which is enough because only one of them is dragged
    // at a time; ended() sends the object back here.
    f.home = bowl->position();
  }
  if (PizzaView::isReady(f.spoon) && kitchen().touches(f.spoon, point)) {
    TapSound();
    kitchen().hideHint();
    f.spoon->setTag(PizzaView::kDragTag);
    f.home = f.spoon->position();
  }
}

void FryingStage::moved(Vec2 point) {
  View& f = view_;
  Sprite* bowl = fryingBowl();
  if (kitchen().tools_.drag(point)) {
    // Oil and salt pour as soon as the probe meets the pan's box, without waiting for the finger
    // to lift.
    if (kitchen().probeIn(f.pan->boundingBox())) fryPour(kitchen().tools_.currentNumber(), kitchen().tools_.current()->use->position());
  } else if (bowl->tag() == PizzaView::kDragTag) {
    bowl->setPosition(point);
    kitchen().dummy()->setPosition(point);
    // tipBowl() clears the drag tag, so later moves of the same touch do not tip the bowl again
    // and ended() does not send it home.
    if (kitchen().probeIn(f.pan->boundingBox())) tipBowl(bowl->position());
  } else if (f.spoon->tag() == PizzaView::kDragTag) {
    stirPan(point);
  }
}

void FryingStage::ended(Vec2) {
  View& f = view_;
  Sprite* bowl = fryingBowl();
  if (kitchen().tools_.isHeld()) {
    kitchen().tools_.release();
  } else if (bowl->tag() == PizzaView::kDragTag) {
    kitchen().failedDrop(bowl, f.home, [this, bowl] { pointToPan(bowl); });
  } else if (f.spoon->tag() == PizzaView::kDragTag) {
    Sprite* probe = kitchen().dummy();
    // stirMove() keeps tag 1 on the probe while the tip is inside the area. Lifting the finger
    // ends that state, so the tag is cleared along with the sound. The mix's opacity and the move
    // count stay, so the next stroke carries on from there.
    probe->setTag(0);
    Audio::instance().stopAllEffects();
    Sprite* spoon = f.spoon;
    kitchen().failedDrop(spoon, f.home, [this, spoon] { pointToPan(spoon); });
  }
}

// --- Oil and salt.

void FryingStage::fryPour(int k, Vec2 dropAt) {
  View& f = view_;
  const PizzaView::Tool& t = kitchen().tools_.tool(k);
  kitchen().tools_.startUse();
  // The callbacks run long after this method has returned, so they hold copies of these pointers,
  // not references to locals.
  Sprite* oil = f.oil;
  Sprite* salt = f.salt;
  Sprite* use = t.use;
  ParticleSystem* grains = f.saltParticles;
  auto celebratePan = [this] {
    Audio::instance().stopAllEffects();
    kitchen().celebrateStep(view_.pan->position());
  };
  if (k == kOil) {
    auto pour = CallFunc::create([oil, celebratePan] {
      Audio::instance().playEffect("pipette_drop.mp3", true);
      oil->runAction(Sequence::create(ScaleTo::create(3, 1.0f), CallFunc::create(celebratePan)));
    });
    // The oil starts after 1 s and takes 3 s to spread, the same as the wait, so the bottle turns
    // back at 4 s and is gone at 5 s, when the next tool is called.
    use->runAction(Sequence::create(
        MoveTo::create(0.5, {400, 353}), EaseBackIn::create(RotateBy::create(0.5, -75)), std::move(pour),
        DelayTime::create(3), EaseBackOut::create(RotateBy::create(0.5, 75)),
        EaseBackIn::create(MoveTo::create(0.5, {dropAt.x + PizzaView::kOffstage, dropAt.y})),
        CallFunc::create([this] { kitchen().tools_.next(); })));
    return;
  }
  // Salt leaves from its home's height; only the oil uses dropAt.
  const Vec2 homeAway{t.home.x + PizzaView::kOffstage, t.home.y};
  auto pour = CallFunc::create([use, salt, grains] {
    grains->resetSystem();
    Audio::instance().playEffect("flourPouring.mp3", true);
    // This runs beside the main sequence on the same sprite. Five shakes of 0.6 s fill its 3 s
    // wait and add up to no movement, so the later steps start from the pouring spot.
    use->runAction(Repeat::create(Sequence::create(MoveBy::create(0.3, {-20, -20}), MoveBy::create(0.3, {20, 20})), 5));
    salt->runAction(ScaleTo::create(3, 1.0f));
  });
  // Salt is the last panel tool, so the sequence ends with finish() in place of next() and then
  // calls in the first bowl.
  use->runAction(Sequence::create(
      Spawn::create(MoveTo::create(0.5, {417, 413}), RotateTo::create(0.5, -145)), std::move(pour),
      DelayTime::create(3), CallFunc::create([celebratePan, grains] {
        celebratePan();
        grains->stopSystem();
      }),
      DelayTime::create(0.5), EaseBackIn::create(RotateTo::create(0.5, 0)),
      EaseBackIn::create(MoveTo::create(0.5, homeAway)), CallFunc::create([this] {
        kitchen().tools_.finish();
        S4_BowlEnter();
      }),
      Place::create(PizzaView::kParked)));
}

// --- The four bowls.

void FryingStage::S4_BowlEnter() {
  PizzaView::playToolEntry();
  Sprite* bowl = fryingBowl();
  // The bowl becomes ready only after the move, so it cannot be grabbed on its way in and home is
  // recorded at its resting place.
  bowl->runAction(Sequence::create(EaseBackOut::create(MoveBy::create(0.5, {-PizzaView::kOffstage, 0})), CallFunc::create([this, bowl] {
                                     pointToPan(bowl);
                                     bowl->setOpacity(PizzaView::kReady);
                                   })));
}

void FryingStage::tipBowl(Vec2 dropAt) {
  View& f = view_;
  const int k = f.currentBowl;
  Sprite* bowl = fryingBowl();
  bowl->setTag(0);
  bowl->setOpacity(PizzaView::kUsed);
  Sprite* contents = f.bowlContents[static_cast<size_t>(k - 1)];
  Sprite* item = f.panItems[static_cast<size_t>(k - 1)];
  const Vec2 settle = kSettle[static_cast<size_t>(k - 1)];
  // The bowl is upside down after 1 s, when the vegetables change over to the pan's sprite. They
  // fall for 0.5 s while the bowl waits, then it turns upright and leaves to the left at the
  // height it was dropped. After 2.5 s in all, nextBowl() runs.
  bowl->runAction(Sequence::create(
      MoveTo::create(0.5, kTipAt), CallFunc::create(&PizzaView::playToolEntry), EaseBackOut::create(RotateBy::create(0.5, -180)),
      CallFunc::create([this, contents, item, settle] {
        contents->setVisible(false);
        item->setPosition(kFallFrom);
        item->setVisible(true);
        item->runAction(Sequence::create(MoveTo::create(0.5, settle), CallFunc::create([this, item] { kitchen().celebrateStep(item->position()); })));
      }),
      DelayTime::create(0.5), CallFunc::create(&PizzaView::playToolEntry), EaseBackIn::create(RotateTo::create(0.5, 0)),
      CallFunc::create(&PizzaView::playToolEntry), EaseBackIn::create(MoveTo::create(0.5, {dropAt.x - PizzaView::kOffstage, dropAt.y})),
      CallFunc::create([this] { nextBowl(); })));
}

void FryingStage::nextBowl() {
  View& f = view_;
  // Bowls 1 to 3 lead to the next one; after bowl 4 the spoon comes in.
  if (f.currentBowl < kBowls) {
    ++f.currentBowl;
    S4_BowlEnter();
    return;
  }
  // Bowl 1 is used and carries no drag tag, so while it is current again the bowl tests in
  // began(), moved() and ended() fail and the spoon's are reached.
  f.currentBowl = 1;
  Sprite* spoon = f.spoon;
  spoon->runAction(Sequence::create(EaseBackOut::create(MoveBy::create(0.5, {-PizzaView::kOffstage, 0})), CallFunc::create([this, spoon] {
                                      pointToPan(spoon);
                                      spoon->setOpacity(PizzaView::kReady);
                                    })));
}

// --- Stirring.

void FryingStage::stirPan(Vec2 point) {
  View& f = view_;
  f.spoon->setPosition(point);
  // The sound is 3.63 s long: it and the animation start again only once it has ended.
  const PizzaView::Stirring stirring{.area = kFryArea,
                                     .soundPause = 3.63,
                                     .sound = "NewMixSFX.mp3",
                                     .mix = f.mix,
                                     .animation = f.mixAnimation,
                                     .items = f.panItems,
                                     .movesToFinish = kFryEventsToFinish};
  // The tip, not the finger, has to be in the area: a finger at (350, 350) puts the probe at (300,
  // 300), inside x 175 to 455 and y 247 to 367.
  if (kitchen().stirMove({point.x - kSpoonTipOffset, point.y - kSpoonTipOffset}, stirring)) panStirred();
}

void FryingStage::panStirred() {
  View& f = view_;
  kitchen().progress_ = 0;
  // Without the tag, further moves of the same touch no longer stir, and ended() leaves the spoon
  // to the exit below.
  f.spoon->setTag(0);
  f.spoon->setOpacity(PizzaView::kUsed);
  Audio::instance().stopAllEffects();
  // Stopped before the picture is set, or a running animation would replace it with one of its
  // frames.
  f.mix->stopAllActions();
  f.mix->setPicture("PV_S4_MixAnim_4.png");
  kitchen().celebrateStep(f.mix->position());
  const Vec2 at = f.spoon->position();
  // The spoon leaves to the left from wherever stirring ended, and the next button waits until it
  // is out.
  f.spoon->runAction(Sequence::create(EaseBackIn::create(MoveTo::create(0.5, {at.x - PizzaView::kOffstage, at.y})),
                                      CallFunc::create([this] { kitchen().showNextButton(); }),
                                      Place::create(PizzaView::kParked)));
}

}  // namespace pizza
