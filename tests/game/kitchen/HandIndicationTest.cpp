// The pointing hand, the praise and the bursts.
#include <gtest/gtest.h>

#include <map>

#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "game/kitchen/Hand_Indication.h"
#include "tests/support/Harness.h"

using namespace eng;
using testing_support::Harness;

namespace {
// Runs the hint layer on a bare scene with a clock the tests advance by hand, then checks the hand
// sprite, the particle bursts and the praise sounds. Each test builds its own Overlay, which adds
// the hint to the scene and runs the scene before any effect is asked for. The hand is a raw
// pointer into the hint, so it is good only while the hint lives. Hidden means two things together
// here: parked at kOffScreen and opacity 0.
struct Overlay {
  // Declared first so that it is built before the scene and the hint and destroyed after them.
  Harness h;
  ScenePtr scene = Scene::create();
  std::shared_ptr<Hand_Indication> hint = Hand_Indication::create();
  Sprite* hand;
  Overlay() {
    scene->addChild(hint, 10);
    h.run(scene);
    hand = hint->hand();
  }
  bool offScreen() const { return hand->position() == Hand_Indication::kOffScreen; }
};
// The chi-square test divides by 11 and uses 10 degrees of freedom, so both numbers must follow
// when a sound is added here.
const std::vector<std::string> kPraise = {
    "amazing.mp3",   "awesome.mp3",   "beautiful.mp3", "excellent.mp3",
    "fantastic.mp3", "great.mp3",     "perfect.mp3",   "welldone.mp3",
    "wonderful.mp3", "you_are_very_telented.mp3", "you_have_got_skills.mp3"};
}  // namespace

TEST(Hand, StartsHiddenOffScreenAtTheFingertip) {
  Overlay o;
  EXPECT_TRUE(o.offScreen());
  EXPECT_EQ(o.hand->opacity(), 0);
  EXPECT_EQ(o.hand->anchorPoint(), Vec2(0.3f, 1.0f));
  EXPECT_FALSE(o.hint->arrow()->isVisible());
}

TEST(Hand, OneWayMoveWithNoRepeatsNeverShows) {
  Overlay o;
  o.hint->OneWayMove({100, 100}, {500, 100}, 0, 0.5f, 1.0f, 0);
  // Opacity is checked after every step, because a hand that flashed up and vanished again would
  // pass a single check at the end.
  for (int f = 0; f < 120; ++f) {
    o.h.step();
    EXPECT_EQ(o.hand->opacity(), 0);
  }
  EXPECT_TRUE(o.offScreen());
}

TEST(Hand, OneWayMoveSlidesFadesAndStartsOver) {
  Overlay o;
  o.hint->OneWayMove({100, 100}, {500, 100}, 30, 0.0f, 1.2f, 2);
  o.h.advance(0.5);
  EXPECT_EQ(o.hand->opacity(), 255);
  // Half a second into a one-second slide from 100 to 500 is x = 300. At 400 units a second, the
  // tolerance of 8 allows for 0.02 s of stepping.
  EXPECT_NEAR(o.hand->position().x, 300, 8);
  EXPECT_FLOAT_EQ(o.hand->rotation(), 30);
  EXPECT_FLOAT_EQ(o.hand->scale(), 1.2f);
  o.h.advance(0.75);  // fading at the target
  EXPECT_EQ(o.hand->position(), Vec2(500, 100));
  EXPECT_LT(o.hand->opacity(), 255);
  o.h.advance(1.8);  // second round over at 3 s, then off screen
  EXPECT_TRUE(o.offScreen());
  EXPECT_EQ(o.hand->opacity(), 0);
}

TEST(Hand, PracticallyForeverSlidesUntilHidden) {
  Overlay o;
  o.hint->OneWayMove({100, 100}, {500, 100}, 0, 0.0f, 1.0f, Hand_Indication::kForever);
  o.h.advance(60);
  EXPECT_TRUE(o.hand->isRunningAction());
  EXPECT_FALSE(o.offScreen());
  o.hint->HideHand();
  EXPECT_FALSE(o.hand->isRunningAction());
  EXPECT_TRUE(o.offScreen());
  EXPECT_EQ(o.hand->opacity(), 0);
}

TEST(Hand, TapEffectPulsesBetweenNineTenthsAndOneAndStaysVisible) {
  Overlay o;
  o.hand->setScale(1);
  o.hint->TapEffect({400, 300}, 0.2f, 1.0f, 2, 0);
  o.h.advance(0.1);
  EXPECT_EQ(o.hand->opacity(), 0);
  // Both start at the wrong end of the range, so the sampled scales have to move highest up to 1
  // and lowest down to 0.9.
  float lowest = 1, highest = 0;
  for (int f = 0; f < 80; ++f) {
    o.h.step();
    lowest = std::min(lowest, o.hand->scale());
    highest = std::max(highest, o.hand->scale());
  }
  EXPECT_NEAR(lowest, 0.9f, 1e-3);
  EXPECT_NEAR(highest, 1.0f, 1e-3);
  EXPECT_FLOAT_EQ(o.hand->scale(), 1.0f);
  EXPECT_EQ(o.hand->opacity(), 255);
  EXPECT_EQ(o.hand->position(), Vec2(400, 300));
}

TEST(Hand, BlinkFadesInAndOutInPlace) {
  Overlay o;
  o.hint->Blink({300, 300}, 0, 0, 1, 1);
  // One blink lasts a second: fully shown at 0.5 s, gone and parked off screen by 1.05 s.
  o.h.advance(0.5);
  EXPECT_EQ(o.hand->opacity(), 255);
  EXPECT_EQ(o.hand->position(), Vec2(300, 300));
  o.h.advance(0.55);
  EXPECT_EQ(o.hand->opacity(), 0);
  EXPECT_TRUE(o.offScreen());
}

TEST(Bursts, TwoAtOnceAreTwoBurstsTwoSoundsAndOnePraise) {
  Overlay o;
  o.hint->Particle({200, 200}, 0.3f, false);
  o.hint->Particle({700, 768}, 0.3f, true);
  ParticleSystem* step = o.hint->stepBurst();
  ParticleSystem* finale = o.hint->finaleBurst();
  ASSERT_NE(step, finale);
  // The bursts wait 0.3 s: at 0.25 s nothing may sound yet, at 0.45 s both must be under way.
  o.h.advance(0.25);
  EXPECT_TRUE(o.h.effectsPlayed().empty());
  o.h.advance(0.2);
  EXPECT_GT(step->liveParticleCount(), 0u);
  EXPECT_GT(finale->liveParticleCount(), 0u);
  auto played = o.h.effectsPlayed();
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(std::count(played.begin(), played.end(), "tool_particle.mp3"), 1);
  EXPECT_EQ(std::count(played.begin(), played.end(), "ending particle.mp3"), 1);
  int praises = 0;
  // The comparison turns each sound into 0 or 1, so this counts the played sounds that are
  // praises.
  for (auto& p : played) praises += std::count(kPraise.begin(), kPraise.end(), p) > 0;
  EXPECT_EQ(praises, 1);
}

TEST(Praise, EverySoundIsPlayedAboutEquallyOften) {
  Overlay o;
  // A fixed seed makes the draws the same on each run, so the statistical limit below cannot fail
  // by chance.
  seedRandom(12345);
  const int draws = 11000;
  for (int i = 0; i < draws; ++i) o.hint->appriciation();
  // All at one moment: the first is spoken, the others left out; each is still chosen.
  std::map<std::string, int> counts;
  for (auto& e : o.h.audioEvents())
    if (e.kind == "effect" || e.kind == "voice-skipped") ++counts[e.name];
  ASSERT_EQ(counts.size(), kPraise.size());
  double expected = draws / 11.0, chi2 = 0;
  for (auto& name : kPraise) {
    ASSERT_TRUE(counts.count(name)) << name;
    // With 1000 draws expected per sound, one chosen 1030 times adds 900 / 1000 = 0.9 to the sum.
    chi2 += (counts[name] - expected) * (counts[name] - expected) / expected;
  }
  EXPECT_LT(chi2, 29.59);  // 10 degrees of freedom, p = 0.001
}

// Step bursts come per slice and per scan, quicker than a praise is spoken: a praise that would
// start while the last one still plays is left out, its burst and burst sound still come.
TEST(Praise, APraiseThatWouldTalkOverTheLastOneIsLeftOutButItsBurstStillPlays) {
  Overlay o;
  auto praisesPlayed = [&] {
    std::vector<const AudioEvent*> out;
    for (auto& e : o.h.audioEvents())
      if (e.kind == "effect" && std::count(kPraise.begin(), kPraise.end(), e.name)) out.push_back(&e);
    return out;
  };
  o.hint->Particle({200, 200}, 0, false);
  o.h.advance(0.1);
  ASSERT_EQ(praisesPlayed().size(), 1u);
  const double length = praisesPlayed().front()->length;
  // Were the length 0, the second burst at 0.1 s would no longer fall inside the first praise and
  // the check below would mean nothing.
  ASSERT_GT(length, 0.3) << "the praise's length is not known";
  o.hint->Particle({300, 200}, 0, false);  // well inside the first praise
  o.h.advance(0.1);
  auto played = o.h.effectsPlayed();
  EXPECT_EQ(std::count(played.begin(), played.end(), "tool_particle.mp3"), 2);
  EXPECT_EQ(praisesPlayed().size(), 1u) << "a second praise talked over the first";
  EXPECT_GT(o.hint->stepBurst()->liveParticleCount(), 0u);

  // Already 0.2 s past the first burst, so waiting the whole length again puts the third burst
  // after the praise's end.
  o.h.advance(length);  // the first one has ended
  o.hint->Particle({400, 200}, 0, false);
  o.h.advance(0.1);
  auto praises = praisesPlayed();
  ASSERT_EQ(praises.size(), 2u);
  EXPECT_GE(praises[1]->time, praises[0]->time + praises[0]->length);
}
