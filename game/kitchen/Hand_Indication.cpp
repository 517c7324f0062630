/*
 * Drives one hand sprite through timed action sequences and plays bursts with sound. The three
 * hint methods place the same hand and run a sequence on it, so they share its position, scale and
 * opacity; HideHand ends a hint early, which one repeating kForever relies on. Particle adds a new
 * emitter per call and, for a finished step, also asks for a praise.
 */
#include "game/kitchen/Hand_Indication.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"

using namespace eng;

namespace {
const char* const kPraise[] = {
    "amazing.mp3",   "awesome.mp3",   "beautiful.mp3", "excellent.mp3",
    "fantastic.mp3", "great.mp3",     "perfect.mp3",   "welldone.mp3",
    "wonderful.mp3", "you_are_very_telented.mp3", "you_have_got_skills.mp3",
};
}  // namespace

std::shared_ptr<Hand_Indication> Hand_Indication::create() {
  auto layer = std::make_shared<Hand_Indication>();
  layer->init();
  return layer;
}

bool Hand_Indication::init() {
  if (!Layer::init()) return false;
  auto hand = Sprite::create("Hand_Indication.png");
  hand->setScale(0);
  // Positions and rotations refer to the anchor, so the fingertip stays on the target at any
  // angle.
  hand->setAnchorPoint({0.3f, 1.0f});  // the fingertip
  hand->setPosition(kOffScreen);
  hand->setOpacity(0);
  hand_ = hand.get();
  addChild(hand, 0);

  auto arrow = Sprite::create("arrow.png");
  arrow->setAnchorPoint({0.5f, 0.0f});
  arrow->setPosition(kOffScreen);
  arrow->setVisible(false);
  arrow_ = arrow.get();
  addChild(arrow, 0);
  return true;
}

// With delay 1 and 2 repeats the slides start at 1 s and 2.5 s, and the hand is parked at 4 s. The
// jump back to `from` follows the fade, so it is not seen. Running actions are not stopped here:
// call HideHand first when another hint may be playing.
void Hand_Indication::OneWayMove(Vec2 from, Vec2 to, int angle, float delay, float scale, unsigned int repeats) {
  hand_->setPosition(from);
  hand_->setRotation(static_cast<float>(angle));
  hand_->setScale(scale);
  // During the wait the hand keeps its opacity (0 when hidden): it shows when the slide starts.
  hand_->runAction(Sequence::create(
      DelayTime::create(delay),
      Repeat::create(Sequence::create(FadeTo::create(0, 255), MoveTo::create(1.0, to), FadeTo::create(0.5, 0), Place::create(from)),
                     repeats),
      FadeTo::create(0, 0), Place::create(kOffScreen)));
}

void Hand_Indication::Blink(Vec2 at, int angle, float delay, float scale, unsigned int repeats) {
  // An earlier hint's fades and moves would otherwise keep changing the hand alongside this one.
  hand_->stopAllActions();
  hand_->setPosition(at);
  hand_->setRotation(static_cast<float>(angle));
  hand_->setScale(scale);
  hand_->runAction(Sequence::create(DelayTime::create(delay),
                                    Repeat::create(Sequence::create(FadeTo::create(0.5, 255), FadeTo::create(0.5, 0)), repeats),
                                    FadeTo::create(0, 0), Place::create(kOffScreen)));
}

// The scale is not set up front: with `scale` 1.0, a hand still at its initial 0 first grows to
// 0.9, then to 1.0.
void Hand_Indication::TapEffect(Vec2 at, float delay, float scale, unsigned int repeats, int angle) {
  hand_->setPosition(at);
  hand_->setOpacity(0);
  hand_->setRotation(static_cast<float>(angle));
  hand_->runAction(Sequence::create(
      DelayTime::create(delay), FadeTo::create(0, 255),
      Repeat::create(Sequence::create(ScaleTo::create(0.3, scale - 0.1f), ScaleTo::create(0.3, scale)), repeats)));
}

void Hand_Indication::HideHand() {
  // Stopped first, or a running fade or move would bring the hand back.
  hand_->stopAllActions();
  hand_->setOpacity(0);
  hand_->setPosition(kOffScreen);
}

void Hand_Indication::HideArrow() {
  arrow_->stopAllActions();
  arrow_->setVisible(false);
  arrow_->setPosition(kOffScreen);
}

void Hand_Indication::appriciation() {
  // n - 1 covers indexes 0 to 10; a sound added to kPraise needs a higher upper bound here.
  int n = randomInt(1, 11);
  // Bursts come quickly (a slice, a scan): a praise that would talk over the last one is left out.
  Audio::instance().playVoice(kPraise[n - 1]);
}

void Hand_Indication::Particle(Vec2 at, float delay, bool finale) {
  auto emitter = ParticleSystem::create(finale ? "fallingstar.plist" : "toolComplete.plist");
  emitter->setScale(1);
  emitter->setPosition(at);
  // Holds the burst back until resetSystem starts it after the delay.
  emitter->stopSystem();
  ParticleSystem* raw = emitter.get();
  addChild(emitter, 0);
  (finale ? finaleBurst_ : stepBurst_) = raw;
  // Earlier emitters stay children of the overlay until the screen goes, so `raw` lives as
  // long as this layer, which runs the action.
  runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this, raw, finale] {
                               raw->resetSystem();
                               if (finale) {
                                 Audio::instance().playEffect("ending particle.mp3");
                               } else {
                                 Audio::instance().playEffect("tool_particle.mp3");
                                 appriciation();
                               }
                             })));
}
