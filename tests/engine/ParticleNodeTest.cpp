// Particle emitter nodes as the screens use them: made from a description file, stopped at
// once, restarted for one burst, moved, scaled and coloured; they only run while on stage.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "tests/engine/WidgetFixture.h"

using namespace eng;
using widget_test::Stage;

namespace {
// One particle a second, each living 10 s, moving right at 20 units a second.
ParticleConfig slowStream(ParticlePositionType type) {
  // The tests that use this stream end long before 10 s, so no particle dies in them and the
  // number alive equals the number born. The endless duration keeps it emitting until it is
  // stopped or given another duration.
  ParticleConfig c;
  c.name = "slow stream";
  c.maxParticles = 10;
  c.life = 10;
  c.duration = ParticleConfig::kEndless;
  c.positionType = type;
  c.angle = 0;
  c.speed = 20;
  return c;
}

bool hasErrorMentioning(const std::string& text) {
  // Works on one local copy, so that both iterators belong to the same list.
  auto errors = Log::errors();
  return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(text) != std::string::npos; });
}
}  // namespace

TEST(ParticleNode, AStoppedEmitterEmitsNothing) {
  Stage s;
  auto burst = ParticleSystem::create("toolComplete.plist");
  burst->setPosition({700, 384});
  // Stopped before it is added: coming on stage must not start it again.
  burst->stopSystem();
  s.scene->addChild(burst);
  s.h.advance(2);
  EXPECT_FALSE(burst->isActive());
  EXPECT_EQ(burst->liveParticleCount(), 0u);
  // Shows that the file was found and read. Without this, a missing file would also give zero
  // particles and pass the checks above.
  EXPECT_TRUE(Log::errors().empty());
}

TEST(ParticleNode, ARestartGivesOneBurstThatDiesWithinTheFilesLife) {
  Stage s;
  auto burst = ParticleSystem::create("toolComplete.plist");
  burst->stopSystem();
  s.scene->addChild(burst);
  s.h.advance(0.5);
  burst->resetSystem();
  EXPECT_TRUE(burst->isActive());

  const ParticleConfig& c = burst->config();
  // The end time worked out below has a meaning just for a burst of fixed length; an endless
  // emitter would have no last particle.
  ASSERT_GT(c.duration, 0) << "the step burst is a burst";
  size_t most = 0;
  double t = 0;
  // The latest a particle can die: born at the very end of the emission and given the longest life
  // the variance allows. The loop runs a frame past that, to allow for time being cut into frames.
  const double lastDeath = c.duration + c.life + c.lifeVariance;
  for (; t < lastDeath + 1.0 / 60; t += 1.0 / 60) {
    s.h.step();
    // The highest count is kept along the way, because the count at the end is zero whether or not
    // a burst took place.
    most = std::max(most, burst->liveParticleCount());
  }
  EXPECT_GT(most, 10u);
  EXPECT_FALSE(burst->isActive());
  EXPECT_EQ(burst->liveParticleCount(), 0u) << "every particle gone " << lastDeath << " s after the restart";
  s.h.advance(2);
  EXPECT_EQ(burst->liveParticleCount(), 0u) << "one burst only";
}

TEST(ParticleNode, RunsOnlyWhileOnStage) {
  Stage s;
  auto offStage = ParticleSystem::create("toolComplete.plist");
  s.h.advance(0.3);
  EXPECT_EQ(offStage->liveParticleCount(), 0u);

  auto e = ParticleSystem::create("toolComplete.plist");
  s.scene->addChild(e);
  // The local handle keeps the emitter alive while it is off stage. Adding it again must bring
  // back the per-frame update that the removal cancelled.
  e->removeFromParent();  // removing cancels a node's timers
  s.scene->addChild(e);
  e->resetSystem();
  s.h.advance(0.2);
  EXPECT_GT(e->liveParticleCount(), 0u) << "it runs again after being put back";
}

TEST(ParticleNode, FreeParticlesStayBehindWhenTheEmitterMovesRelativeOnesFollow) {
  for (auto type : {ParticlePositionType::Free, ParticlePositionType::Relative}) {
    Stage s;
    auto e = ParticleSystem::create(slowStream(type));
    e->setPosition({200, 300});
    s.scene->addChild(e);
    // At one particle a second, 1.5 s gives one particle about half a second old, clearly to the
    // right of the emitter at x = 200.
    s.h.advance(1.5);
    ASSERT_EQ(e->liveParticleCount(), 1u);
    // Ends the emission so that no new particle joins and index 0 stays the same particle in both
    // readings.
    e->stopSystem();
    Vec2 before = e->particleWorldPosition(e->particles()[0]);
    EXPECT_NEAR(before.y, 300, 1e-3);
    EXPECT_GT(before.x, 200);
    e->setPosition({600, 100});
    s.h.step();
    Vec2 after = e->particleWorldPosition(e->particles()[0]);
    const float moved = 20.0f / 60;  // its own motion in that frame
    // The emitter jumped by (400, -200). A free particle ignores that and moves on by its own
    // third of a unit, while a relative one is carried along by the whole jump as well.
    if (type == ParticlePositionType::Free) {
      EXPECT_TRUE(e->particlesInWorldSpace());
      EXPECT_NEAR(after.x, before.x + moved, 1e-3);
      EXPECT_NEAR(after.y, before.y, 1e-3);
    } else {
      EXPECT_FALSE(e->particlesInWorldSpace());
      EXPECT_NEAR(after.x, before.x + 400 + moved, 1e-3);
      EXPECT_NEAR(after.y, before.y - 200, 1e-3);
    }
  }
}

TEST(ParticleNode, AScaledEmitterSpreadsAndGrowsItsParticles) {
  for (auto type : {ParticlePositionType::Free, ParticlePositionType::Relative}) {
    Stage s;
    // Both emitters get the same seed, so particle i of one matches particle i of the other and
    // they can be compared in pairs.
    auto plain = std::make_shared<ParticleSystem>(slowStream(type), 9);
    auto big = std::make_shared<ParticleSystem>(slowStream(type), 9);
    for (auto& e : {plain, big}) {
      e->setPosition({300, 300});
      s.scene->addChild(e);
    }
    // Set before the first frame, so every particle of the big emitter is born under the doubled
    // scale. Scale applied after birth is a different case for free particles.
    big->setScale(2);
    s.h.advance(3.5);
    ASSERT_EQ(plain->liveParticleCount(), big->liveParticleCount());
    ASSERT_GT(plain->liveParticleCount(), 0u);
    for (size_t i = 0; i < plain->liveParticleCount(); ++i) {
      // The emitters' shared position is taken off first, since the scale doubles the distance
      // from the emitter and not the place in the world.
      Vec2 a = plain->particleWorldPosition(plain->particles()[i]) - Vec2(300, 300);
      Vec2 b = big->particleWorldPosition(big->particles()[i]) - Vec2(300, 300);
      EXPECT_NEAR(b.x, 2 * a.x, 1e-2);
      EXPECT_NEAR(b.y, 2 * a.y, 1e-2);
      EXPECT_NEAR(big->particleWorldSize(big->particles()[i]), 2 * plain->particleWorldSize(plain->particles()[i]), 1e-3);
    }
  }
}

TEST(ParticleNode, TakesTheColourAndDurationTheGameGivesIt) {
  Stage s;
  auto cream = ParticleSystem::create(slowStream(ParticlePositionType::Free));
  s.scene->addChild(cream);
  cream->stopSystem();
  // Start and end colour are the same, so a particle has this colour at any age and the check
  // below need not know how old it is.
  cream->setStartColor({1, 0.5f, 0, 1});
  cream->setEndColor({1, 0.5f, 0, 1});
  cream->setDuration(2);
  cream->resetSystem();
  // Particles are born at 1 s and at 2 s, then the emission ends. At 2.5 s the emitter is no
  // longer active, but both are still in the air.
  s.h.advance(2.5);
  EXPECT_FALSE(cream->isActive()) << "emits for 2 s";
  ASSERT_EQ(cream->liveParticleCount(), 2u);
  for (const Particle& p : cream->particles()) {
    EXPECT_NEAR(p.color.r, 1, 1e-4);
    EXPECT_NEAR(p.color.g, 0.5f, 1e-4);
    EXPECT_NEAR(p.color.b, 0, 1e-4);
  }
  EXPECT_EQ(cream->duration(), 2);
}

TEST(ParticleNode, AMissingOrBrokenFileGivesAnEmitterThatEmitsNothing) {
  Stage s;
  s.resources.write("broken.plist", "<plist><dict><key>maxParticles</key><integer>50");
  for (const char* name : {"no_such_effect.plist", "broken.plist", "../escape.plist", ""}) {
    // Cleared for every name, so that the count of one line below belongs to this file alone.
    Log::clear();
    auto e = ParticleSystem::create(name);
    s.scene->addChild(e);
    // A restart makes a good emitter active. One without a usable description must stay idle even
    // when asked.
    e->resetSystem();
    s.h.advance(1);
    EXPECT_EQ(e->liveParticleCount(), 0u) << name;
    EXPECT_FALSE(e->isActive()) << name;
    EXPECT_EQ(Log::errors().size(), 1u) << name << ": one log line";
    if (*name) {
      EXPECT_TRUE(hasErrorMentioning(name)) << name;
    }
  }
}

TEST(ParticleNode, TheSameSeedGivesTheSameBurst) {
  Stage s;
  seedRandom(7);
  auto a = ParticleSystem::create("toolComplete.plist");
  // Puts the random generator back to the same state, so that the second emitter is created under
  // the same conditions as the first. Without it the first creation could leave the generator
  // further on.
  seedRandom(7);
  auto b = ParticleSystem::create("toolComplete.plist");
  for (auto& e : {a, b}) {
    e->setPosition({500, 500});
    s.scene->addChild(e);
  }
  s.h.advance(0.4);
  ASSERT_EQ(a->liveParticleCount(), b->liveParticleCount());
  for (size_t i = 0; i < a->liveParticleCount(); ++i) {
    // Compared for exact equality: the same random numbers and the same frame steps must give the
    // same values, with no rounding difference.
    EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
    EXPECT_EQ(a->particles()[i].size, b->particles()[i].size);
  }
}

TEST(ParticleNode, FreeParticlesInTheAirStayPutWhenTheEmittersScaleChanges) {
  Stage s;
  auto holder = Node::create();
  s.scene->addChild(holder);
  auto e = ParticleSystem::create(slowStream(ParticlePositionType::Free));
  e->setPosition({200, 300});
  holder->addChild(e);
  s.h.advance(1.5);
  ASSERT_EQ(e->liveParticleCount(), 1u);
  e->stopSystem();
  Vec2 before = e->particleWorldPosition(e->particles()[0]);
  // The holder is at the origin, so its scale would move the emitter from (200, 300) to (220,
  // 330). A particle wrongly tied to it would jump by 20 or more, far beyond the tolerance.
  holder->setScale(1.1f);  // the bounce a tap gives the parent
  s.h.step();
  Vec2 after = e->particleWorldPosition(e->particles()[0]);
  EXPECT_NEAR(after.x, before.x + 20.0f / 60, 1e-2);  // only its own motion
  EXPECT_NEAR(after.y, before.y, 1e-2);
}

// A stopped emitter with nothing in the air rests; moved and scaled while resting (a dragged
// tool), its next burst starts where it is now, at its size now.
TEST(ParticleNode, AnEmitterMovedWhileStoppedBurstsFromWhereItIsNow) {
  Stage s;
  auto holder = Node::create();
  s.scene->addChild(holder);
  auto e = std::make_shared<ParticleSystem>(slowStream(ParticlePositionType::Free), 5);
  e->setPosition({100, 100});
  e->stopSystem();
  holder->addChild(e);
  s.h.advance(1);
  ASSERT_EQ(e->liveParticleCount(), 0u);
  // With the scale of 2 set next, the emitter's own (100, 100) becomes (200, 200) inside the
  // holder, so it ends up at (500, 400). Both changes come while it is stopped and has nothing
  // alive.
  holder->setPosition({300, 200});
  holder->setScale(2);
  s.h.advance(1);
  e->resetSystem();
  // The first particle comes 1 s into the burst and so is 0.2 s old here. It has gone 20 * 0.2 = 4
  // units, doubled by the scale to 8, so x is about 508. A frame's travel is 0.67, more than the
  // 0.5 allowed.
  s.h.advance(1.2);
  ASSERT_EQ(e->liveParticleCount(), 1u);
  Vec2 at = e->particleWorldPosition(e->particles()[0]);
  // Born at 1 s into the burst at (500, 400), moving right 20 units a second, twice as far.
  EXPECT_NEAR(at.y, 400, 1e-2);
  EXPECT_NEAR(at.x, 500 + 2 * 20 * 0.2, 0.5);
  EXPECT_NEAR(e->particleWorldSize(e->particles()[0]), 2 * e->particles()[0].size, 1e-3);
}
