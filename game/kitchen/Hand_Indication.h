#pragma once
// The hint overlay every kitchen and the supermarket put on top: the pointing hand that shows a
// small child what to do next, a random spoken praise, and the bursts for a finished step and a
// finished dish.
#include <memory>

#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace eng {
class ParticleSystem;
}

class Hand_Indication : public eng::Layer {
 public:
  // Off screen: where the hand and the arrow wait while hidden.
  static constexpr eng::Vec2 kOffScreen{10000, 10000};
  // The rounds of a hint that waits for the child: it plays until the screen hides it (the
  // child acted, or the screen went). Every waiting hint uses this one count.
  static constexpr unsigned kForever = static_cast<unsigned>(-1);

  static std::shared_ptr<Hand_Indication> create();
  bool init() override;

  // Slides the hand from `from` to `to` (1 s), fades it (0.5 s), jumps back, `repeats` times.
  void OneWayMove(eng::Vec2 from, eng::Vec2 to, int angle, float delay, float scale, unsigned int repeats);
  // Fades the hand in and out in place (0.5 s each), `repeats` times.
  void Blink(eng::Vec2 at, int angle, float delay, float scale, unsigned int repeats);
  // Pulses the hand like a tap (0.3 s down, 0.3 s up), `repeats` times; it then stays visible.
  void TapEffect(eng::Vec2 at, float delay, float scale, unsigned int repeats, int angle);
  void HideHand();
  void HideArrow();
  // Plays one of the eleven praise sounds, chosen at random, unless the last praise is still
  // being spoken (then this one is left out: voices never overlap).
  void appriciation();
  // A burst after the delay: the step burst with its sound and a praise, or the finale's stars.
  void Particle(eng::Vec2 at, float delay, bool finale);

  eng::Sprite* hand() const { return hand_; }
  eng::Sprite* arrow() const { return arrow_; }
  eng::ParticleSystem* stepBurst() const { return stepBurst_; }
  eng::ParticleSystem* finaleBurst() const { return finaleBurst_; }

 private:
  eng::Sprite* hand_ = nullptr;
  eng::Sprite* arrow_ = nullptr;
  eng::ParticleSystem* stepBurst_ = nullptr;
  eng::ParticleSystem* finaleBurst_ = nullptr;
};
