// The donut kitchen's cream filling: two spoonfuls fill the cone by halves, the cone's top can
// be closed only after the second one and the bowl's leaving, the ring, the lifted cone and the
// cream piped onto each donut.
#include "engine/ParticleSystem.h"
#include "tests/game/kitchens/donut/DonutTest.h"

using namespace eng;
using donut_test::Donut;

namespace {
constexpr Vec2 kSpoonHome{360, 322};
constexpr Vec2 kGlass{730, 314};
constexpr Vec2 kConeTop{730, 420};
constexpr Vec2 kRingHome{1086, 226};
constexpr Vec2 kRingDrop{720, 508};
constexpr Vec2 kFirstDonut{590, 542}, kSecondDonut{790, 536};

struct Filling : Donut {
  explicit Filling(int fruit = 2) : Donut(6, fruit) {}
  const donut::CreamStage::View& s() const { return stage<donut::CreamStage>(); }
  void spoonful() {
    dragTo(kSpoonHome, kGlass);
    h.advance(3.05);  // the touch pause of a spoonful
  }
  void closeAndFit() {
    spoonful();
    spoonful();
    h.advance(0.7);  // the bowl and the spoon have gone
    h.tap(kConeTop);
    h.advance(1.25);  // the ring comes in
    dragTo(kRingHome, kRingDrop);
  }
};
}  // namespace

TEST(DonutCream, TwoSpoonfulsFillTheConeByHalvesInTheFruitsColour) {
  Filling k(3);
  k.h.advance(0.1);
  EXPECT_TRUE(k.handShown());
  EXPECT_FLOAT_EQ(k.s().coneCream->scaleY(), 0);
  EXPECT_EQ(k.s().coneCream->picture(), "DonutView_HalfCone3.png");
  k.dragTo(kSpoonHome, kGlass);
  EXPECT_EQ(k.s().spoon->position(), Vec2(778, 536));
  EXPECT_TRUE(k.s().pourParticles->isActive());
  EXPECT_EQ(k.s().pourParticles->startColor().r, 1.0f);
  EXPECT_EQ(k.s().pourParticles->startColor().g, 0.0f);
  EXPECT_FALSE(Director::instance().dispatcher().isEnabled());
  k.h.advance(2.05);
  EXPECT_FLOAT_EQ(k.s().coneCream->scaleY(), 0.5f);
  k.h.advance(1);
  EXPECT_EQ(k.s().spoon->position(), kSpoonHome);
  EXPECT_TRUE(k.handShown()) << "the hand shows the second spoonful";
  k.spoonful();
  EXPECT_FLOAT_EQ(k.s().coneCream->scaleY(), 1.0f);
  EXPECT_EQ(k.s().spoon->opacity(), DonutView::kUsed);
  EXPECT_EQ(k.s().spoonfuls, 2);
  // No third spoonful: the spoon has gone with the bowl.
  k.h.advance(1);
  k.dragTo(kSpoonHome, kGlass);
  EXPECT_EQ(k.s().spoonfuls, 2);
  EXPECT_FLOAT_EQ(k.s().coneCream->scaleY(), 1.0f);
}

TEST(DonutCream, TheConeTopClosesOnlyAfterTheSecondSpoonfulAndTheBowlsLeaving) {
  Filling k;
  const int entries = k.played("Tool Entry & Exit 1.mp3");
  k.h.tap(kConeTop);  // at the start
  k.spoonful();
  k.h.tap(kConeTop);  // after one spoonful
  k.dragTo(kSpoonHome, kGlass);
  k.h.advance(3.05);  // the second one is in, the bowl is still on its way out
  k.h.tap(kConeTop);
  EXPECT_TRUE(k.s().coneTop->isVisible());
  EXPECT_EQ(k.s().coneTop->opacity(), DonutView::kUsed);
  k.h.advance(0.7);
  EXPECT_EQ(k.s().coneTop->opacity(), DonutView::kReady);
  k.h.tap(kConeTop);
  EXPECT_FALSE(k.s().coneTop->isVisible());
  EXPECT_EQ(k.s().coneBack->picture(), "DonutView_FullConeBack.png");
  k.h.advance(1.25);
  EXPECT_EQ(k.s().ringThumb->position(), kRingHome);
  EXPECT_EQ(k.played("Tool Entry & Exit 1.mp3"), entries + 1);
}

TEST(DonutCream, TheRingGoesOnTheConeAndTheLiftedConePipesOntoEachDonut) {
  Filling k(5);
  k.spoonful();
  k.spoonful();
  k.h.advance(0.7);
  k.h.tap(kConeTop);
  k.h.advance(1.25);
  k.dragTo(kRingHome, {1086, 650});  // not to the cone: back home
  EXPECT_EQ(k.s().ringThumb->position(), kRingHome);
  k.dragTo(kRingHome, kRingDrop);
  EXPECT_FALSE(k.s().ringThumb->isVisible());
  EXPECT_TRUE(k.s().coneRing->isVisible());
  EXPECT_EQ(k.s().coneCream->picture(), "DonutView_DropCone5.png");

  k.h.tap(kGlass);  // lifts the cone out; the plate comes in
  k.h.tap(kFirstDonut);  // while it rises a tap pipes nothing
  EXPECT_EQ(k.s().creamed, 0);
  k.h.advance(1.7);
  EXPECT_EQ(k.s().plate->position(), Vec2(692, 230));
  EXPECT_TRUE(k.handShown());
  k.h.tap(kFirstDonut);
  EXPECT_EQ(k.s().creamed, 1);
  EXPECT_TRUE(k.s().pipeParticles->isActive());
  EXPECT_EQ(k.s().pipeParticles->startColor().b, 1.0f);
  k.h.tap(kFirstDonut);  // during the squeeze: nothing
  EXPECT_EQ(k.s().creamed, 1);
  k.h.advance(2.6);
  EXPECT_EQ(k.s().donutCreams[0]->opacity(), 255);
  EXPECT_EQ(k.s().donutCreams[1]->opacity(), 0);
  k.h.advance(0.9);
  k.h.tap(kSecondDonut);
  EXPECT_EQ(k.s().creamed, 2);
  EXPECT_FALSE(k.nextShown());
  k.h.advance(3.5);
  EXPECT_EQ(k.s().donutCreams[1]->opacity(), 255);
  EXPECT_TRUE(k.nextShown());
  k.h.tap(kSecondDonut + Vec2{1200, 0});  // the cone has left: nothing more
  EXPECT_EQ(k.s().creamed, 2);
}
