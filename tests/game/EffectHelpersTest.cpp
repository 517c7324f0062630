// The small reactions every screen uses.
#include <gtest/gtest.h>

#include "engine/Actions.h"
#include "engine/ParticleSystem.h"
#include "game/EffectHelpers.h"
#include "tests/support/Harness.h"

using namespace eng;
using testing_support::Harness;

namespace {
// A running scene with one sprite at scale 0.8 and z 3. The uneven scale matters: a helper that
// returned to 1 instead of the starting scale would be noticed.
struct Stage {
  Harness h;
  ScenePtr scene = Scene::create();
  Sprite* sprite;
  Stage() {
    sprite = createSprite(scene.get(), "Menu.png", {300, 300}, 0.8f, 0.8f, 3);
    h.run(scene);
  }
};
}  // namespace

TEST(CreateSprite, PlacesScalesAndAddsAtItsZ) {
  Stage s;
  EXPECT_EQ(s.sprite->parent(), s.scene.get());
  EXPECT_EQ(s.sprite->position(), Vec2(300, 300));
  EXPECT_FLOAT_EQ(s.sprite->scaleX(), 0.8f);
  EXPECT_EQ(s.sprite->localZOrder(), 3);
}

// Both helpers hand back a raw pointer and rely on the parent to keep the new node alive, so a
// null parent has to throw before a pointer gets out.
TEST(CreateSprite, ANullParentFailsLoudlyInsteadOfReturningAFreedNode) {
  Harness h;
  EXPECT_THROW(createSprite(nullptr, "Menu.png", {300, 300}, 1, 1, 0), std::invalid_argument);
  EXPECT_THROW(Particle_Use(nullptr, "toolComplete.plist", 0.1f, {300, 300}, 0, 1), std::invalid_argument);
}

TEST(TapEffectHelper, ASecondTapDuringTheBounceIsIgnoredAndTheScaleComesBack) {
  Stage s;
  TapEffect(s.sprite);
  s.h.advance(0.05);
  TapEffect(s.sprite);  // within 0.2 s
  // One running action shows that the second tap was dropped rather than stacked on the first. The
  // later checks fall at 0.15 s, still enlarged, and at 0.25 s, back at the start.
  EXPECT_EQ(s.sprite->numberOfRunningActions(), 1u);
  s.h.advance(0.1);
  EXPECT_GT(s.sprite->scale(), 0.8f);
  s.h.advance(0.1);
  EXPECT_FLOAT_EQ(s.sprite->scale(), 0.8f);
  EXPECT_FALSE(s.sprite->isRunningAction());
}

TEST(TapEffectHelper, BouncesUpByATenth) {
  Stage s;
  TapEffect(s.sprite);
  s.h.advance(0.1);
  // The tenth is added, not multiplied: 0.8 + 0.1 = 0.9, where a factor of 1.1 would give 0.88.
  // The peak comes halfway through the 0.2 s bounce.
  EXPECT_NEAR(s.sprite->scale(), 0.9f, 1e-4);
}

using Reaction = void (*)(Node*, float, unsigned int);
// The reactions share one signature, so the same test runs for each function pointer: node, wait
// in seconds, number of repeats.
class ZeroRepeats : public ::testing::TestWithParam<Reaction> {};
TEST_P(ZeroRepeats, OnlyWaitAndLeaveTheScale) {
  Stage s;
  GetParam()(s.sprite, 0.5f, 0);
  // At 0.25 s the 0.5 s wait is still running, so an action exists even with nothing to repeat. By
  // 2.25 s it must have ended by itself.
  s.h.advance(0.25);
  EXPECT_TRUE(s.sprite->isRunningAction());
  s.h.advance(2.0);
  EXPECT_FALSE(s.sprite->isRunningAction());
  EXPECT_FLOAT_EQ(s.sprite->scaleX(), 0.8f);
  EXPECT_FLOAT_EQ(s.sprite->scaleY(), 0.8f);
}
// Names are picked by index, so they must stay in the same order as the functions in `Values`.
INSTANTIATE_TEST_SUITE_P(Reactions, ZeroRepeats, ::testing::Values(&Scale_In_out, &Jelly_effect),
                         [](const auto& param) { return param.index == 0 ? "ScaleInOut" : "Jelly"; });

TEST(Reactions, JellyWidensAndFlattensThenComesBack) {
  Stage s;
  Jelly_effect(s.sprite, 0, 1);
  s.h.advance(0.3);
  // Both axes change by 0.1 in opposite directions: 0.8 + 0.1 wide and 0.8 - 0.1 high.
  EXPECT_NEAR(s.sprite->scaleX(), 0.9f, 1e-4);
  EXPECT_NEAR(s.sprite->scaleY(), 0.7f, 1e-4);
  s.h.advance(0.3);
  EXPECT_FLOAT_EQ(s.sprite->scaleX(), 0.8f);
}

TEST(Reactions, TintGoesGreyAndBackInHalfASecond) {
  Stage s;
  Tint_Effect(s.sprite, 0.1f);
  s.h.advance(0.3);
  EXPECT_EQ(s.sprite->color(), (Color3B{150, 150, 150}));
  s.h.advance(0.3);
  EXPECT_EQ(s.sprite->color(), (Color3B{255, 255, 255}));
}

TEST(Reactions, RotationSwingsTenDegreesEachWayAroundTheStart) {
  Stage s;
  // Starting at 20 tells a swing around the start from one around zero: 20 + 10 = 30 after one
  // second, 20 - 10 = 10 after two.
  s.sprite->setRotation(20);
  Rotation_of_Sprite(s.sprite, 0, 1);
  s.h.advance(1.0);
  EXPECT_NEAR(s.sprite->rotation(), 30, 1e-3);
  s.h.advance(1.0);
  EXPECT_NEAR(s.sprite->rotation(), 10, 1e-3);
}

TEST(ObjectTouch, ADirectChildUsesItsBoundingBox) {
  Stage s;
  // Menu.png is 110 x 110, scaled 0.8 around (300, 300): 44 each side.
  EXPECT_TRUE(Object_Touch(s.scene.get(), s.sprite, {343, 300}));
  // The right edge is at 300 + 44 = 344, so 343 is a hit and 346 a miss.
  EXPECT_FALSE(Object_Touch(s.scene.get(), s.sprite, {346, 300}));
}

TEST(ObjectTouch, TwoLevelsDeepIgnoresAnchorAndScale) {
  Stage s;
  auto holder = Node::create();
  holder->setPosition(100, 100);
  s.scene->addChild(holder);
  Sprite* deep = createSprite(holder.get(), "Menu.png", {200, 200}, 3, 3, 0);  // world (300, 300)
  // With this anchor and scale 3 the drawn box would run from (300, 300) to (630, 630). The tested
  // one stays 245 to 355 on both axes, so (354, 246) hits though it lies outside the drawn box.
  deep->setAnchorPoint({0, 0});
  // A box of the unscaled 110 x 110 centred on the position: 55 each side.
  EXPECT_TRUE(Object_Touch(s.scene.get(), deep, {354, 246}));
  EXPECT_FALSE(Object_Touch(s.scene.get(), deep, {357, 300}));
  EXPECT_FALSE(Object_Touch(s.scene.get(), deep, {400, 400}));  // inside the scaled, anchored box
}

// A burst kind and the complete list of sounds it should play; kinds 0 and 7 are expected to stay
// silent.
struct BurstCase {
  int kind;
  std::vector<std::string> sounds;
};
class ParticleUse : public ::testing::TestWithParam<BurstCase> {};
TEST_P(ParticleUse, BurstsOnceAfterItsDelayWithTheSoundOfItsKind) {
  Stage s;
  ParticleSystem* p = Particle_Use(s.scene.get(), "toolComplete.plist", 0.5f, {200, 200}, 4, GetParam().kind);
  EXPECT_EQ(p->parent(), s.scene.get());
  EXPECT_EQ(p->position(), Vec2(200, 200));
  // The delay is 0.5 s: nothing may show or sound at 0.45 s, and both must have happened by 0.65
  // s. Comparing the whole sound list also catches a sound played twice.
  s.h.advance(0.45);
  EXPECT_EQ(p->liveParticleCount(), 0u);
  EXPECT_TRUE(s.h.effectsPlayed().empty());
  s.h.advance(0.2);
  EXPECT_GT(p->liveParticleCount(), 0u);
  EXPECT_EQ(s.h.effectsPlayed(), GetParam().sounds);
}
// The kind becomes part of the test name, and names in a suite must be unique, so a kind can
// appear only once here.
INSTANTIATE_TEST_SUITE_P(Helpers, ParticleUse,
                         ::testing::Values(BurstCase{0, {}}, BurstCase{1, {"tool_particle.mp3"}},
                                           BurstCase{2, {"cheer sound.mp3"}}, BurstCase{7, {}}),
                         [](const auto& param) { return "kind" + std::to_string(param.param.kind); });

TEST(TapSoundHelper, PlaysTheCommonTapSound) {
  Harness h;
  TapSound();
  EXPECT_EQ(h.effectsPlayed(), std::vector<std::string>{"tap button.mp3"});
}
