// The burger kitchen's slicing stage (SlicingStage.h).
#include "game/kitchens/burger/SlicingStage.h"

#include <algorithm>

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchens/burger/BurgerViewNew.h"

using namespace eng;

namespace burger {

namespace {
// Lets the child drag a knife sideways until the finger has gone far enough left, then lifts the
// bun's top and ends the stage. Two values on the knife's sprite hold the state: its opacity tells
// whether it may be taken, its tag whether it is being dragged. build() makes it usable only after
// it has slid in, and bunSliced() clears both for good.
constexpr Vec2 kKnifeHome{922, 239};
constexpr Vec2 kHintTowards{588, 250};
constexpr float kSoundEvery = 0.5f;  // the knife's sound repeats at most this often
}  // namespace

void SlicingStage::build() {
  createSprite(&kitchen(), "BMake_S2_Plate.png", {685, 244}, 1, 1, 0);
  view_.bunBottom = createSprite(&kitchen(), "BMake_S2_Burger_1.png", {680, 280}, 1, 1, 0);
  view_.bunTop = createSprite(&kitchen(), "BMake_S2_Burger_2.png", {679, 341}, 1, 1, 2);
  view_.knife =
      createSprite(&kitchen(), "BMake_S2_Knief.png", {kKnifeHome.x + BurgerViewNew::kOffstage, kKnifeHome.y}, 1, 1, 0);
  view_.knife->setOpacity(BurgerViewNew::kUsed);
  view_.knife->runAction(Sequence::create(
      DelayTime::create(0.5), CallFunc::create([] { Audio::instance().playEffect("Tool Entry & Exit 1.mp3"); }),
      EaseBackOut::create(MoveTo::create(0.5, kKnifeHome)), CallFunc::create([this] {
        kitchen().hint()->OneWayMove(view_.knife->position(), kHintTowards, 0, 0.0f, 1.0f, Hand_Indication::kForever);
        view_.knife->setOpacity(BurgerViewNew::kReady);
      })));
}

void SlicingStage::began(Vec2 point) {
  if (view_.knife->opacity() != BurgerViewNew::kReady || !kitchen().touches(view_.knife, point)) return;
  TapSound();
  kitchen().hideHint();
  view_.knife->setTag(BurgerViewNew::kDragTag);
}

void SlicingStage::moved(Vec2 point) {
  if (view_.knife->tag() != BurgerViewNew::kDragTag) return;
  // Sideways only, and never further right than where it came in.
  view_.knife->setPosition(std::min(point.x, kKnifeMaxX), view_.knife->position().y);
  // The kitchen's dummy sprite serves as a timer: while its 0.5 s delay runs, further moves make
  // no sound. Without it each touch move would start the sound again.
  Sprite* probe = kitchen().dummy();
  if (!probe->isRunningAction()) {
    probe->runAction(DelayTime::create(kSoundEvery));
    Audio::instance().playEffect("Knief.mp3");
  }
  // Tests the finger, not the knife: x 439 slices and 440 doesn't.
  if (point.x < kSlicedBelowX) bunSliced();
}

void SlicingStage::ended(Vec2) {
  // The knife stays where the finger left it and can be taken again.
  if (view_.knife->tag() == BurgerViewNew::kDragTag) view_.knife->setTag(0);
}

void SlicingStage::bunSliced() {
  // Without clearing the tag, the next move of the same finger would slice again and fight the
  // knife's exit.
  view_.knife->setTag(0);
  view_.knife->setOpacity(BurgerViewNew::kUsed);
  view_.bunTop->runAction(MoveBy::create(0.5, {0, 20}));
  kitchen().celebrateStep(view_.bunBottom->position());
  // The next button waits until the knife has left on the left side.
  view_.knife->runAction(Sequence::create(EaseBackIn::create(MoveBy::create(0.5, {-BurgerViewNew::kOffstage, 0})),
                                          CallFunc::create([this] { kitchen().showNextButton(); })));
}

}  // namespace burger
