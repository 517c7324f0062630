// Stage 2 of the burger kitchen: the baked bun lies on a plate and the bread knife slides in
// from the right; the child pulls it sideways through the bun to slice it in two.
#include <algorithm>

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "game/kitchens/burger/BurgerViewNew.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/Hand_Indication.h"

using namespace eng;

namespace {
constexpr Vec2 kKnifeHome{922, 239};
constexpr Vec2 kHintTowards{588, 250};
constexpr float kSoundEvery = 0.5f;  // the knife's sound repeats at most this often
}  // namespace

void BurgerViewNew::buildSlicing() {
  createSprite(this, "BMake_S2_Plate.png", {685, 244}, 1, 1, 0);
  bunBottom_ = createSprite(this, "BMake_S2_Burger_1.png", {680, 280}, 1, 1, 0);
  bunTop_ = createSprite(this, "BMake_S2_Burger_2.png", {679, 341}, 1, 1, 2);
  breadKnife_ = createSprite(this, "BMake_S2_Knief.png", {kKnifeHome.x + kOffstage, kKnifeHome.y}, 1, 1, 0);
  breadKnife_->setOpacity(kUsed);
  breadKnife_->runAction(Sequence::create(
      DelayTime::create(0.5), CallFunc::create([] { Audio::instance().playEffect("Tool Entry & Exit 1.mp3"); }),
      EaseBackOut::create(MoveTo::create(0.5, kKnifeHome)), CallFunc::create([this] {
        hint()->OneWayMove(breadKnife_->position(), kHintTowards, 0, 0.0f, 1.0f, Hand_Indication::kForever);
        breadKnife_->setOpacity(kReady);
      })));
}

void BurgerViewNew::slicingBegan(Vec2 point) {
  if (breadKnife_->opacity() != kReady || !touches(breadKnife_, point)) return;
  TapSound();
  hideHint();
  breadKnife_->setTag(kDragTag);
}

void BurgerViewNew::slicingMoved(Vec2 point) {
  if (breadKnife_->tag() != kDragTag) return;
  // Sideways only, and never further right than where it came in.
  breadKnife_->setPosition(std::min(point.x, kKnifeMaxX), breadKnife_->position().y);
  Sprite* probe = dummy();
  if (!probe->isRunningAction()) {
    probe->runAction(DelayTime::create(kSoundEvery));
    Audio::instance().playEffect("Knief.mp3");
  }
  if (point.x < kSlicedBelowX) bunSliced();
}

void BurgerViewNew::slicingEnded(Vec2) {
  // The knife stays where the finger left it and can be taken again.
  if (breadKnife_->tag() == kDragTag) breadKnife_->setTag(0);
}

void BurgerViewNew::bunSliced() {
  breadKnife_->setTag(0);
  breadKnife_->setOpacity(kUsed);
  bunTop_->runAction(MoveBy::create(0.5, {0, 20}));
  celebrateStep(bunBottom_->position());
  breadKnife_->runAction(Sequence::create(EaseBackIn::create(MoveBy::create(0.5, {-kOffstage, 0})),
                                          CallFunc::create([this] { showNextButton(); })));
}
