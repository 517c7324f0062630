// The pizza kitchen's dough stage: tools come in one at a time, pour into the bowl, and the
// stirrer mixes the dough.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Assets.h"
#include "engine/ParticleSystem.h"
#include "tests/game/kitchens/pizza/PizzaViewTestSupport.h"

using namespace eng;
using pizza_test::handSlides;
using pizza_test::lastStopAll;
using pizza_test::PizzaKitchen;
using pizza_test::stoppedInFrame;

namespace {
// The bottom of the main bowl's opening, where the poured ingredients lie.
constexpr float kBowlOpeningBottom = 270;
}  // namespace


TEST(PizzaDough, TheFlourComesInFirstAndOnlyOnceItHasArrivedCanItBePicked) {
  PizzaKitchen k;
  EXPECT_EQ(k.played("Panel Entry.mp3"), 1);
  EXPECT_EQ(k.tool(1).panel->scale(), 0);
  k.h.tap(k.tool(1).home);  // still on its way: opacity 254, scale 0
  EXPECT_TRUE(k.tool(1).panel->isVisible());
  EXPECT_EQ(k.played("tap button.mp3"), 0);
  k.waitForTool(1);
  EXPECT_EQ(k.tool(1).panel->position(), Vec2(1015, 268));
  EXPECT_FLOAT_EQ(k.tool(1).panel->scale(), 1);
  for (int t = 2; t <= 5; ++t) {
    EXPECT_EQ(k.tool(t).panel->scale(), 0) << "tool " << t;
    EXPECT_GT(k.tool(t).panel->position().x, 1400) << "tool " << t;
  }
  k.h.advance(0.5);
  EXPECT_TRUE(handSlides(k, k.tool(1).home, k.doughStage().view().mainBowl->position()));
}

TEST(PizzaDough, EachToolPoursItsIngredientThenTheNextToolComesIn) {
  struct Pour {
    const char* sound;
    ParticleSystem* pizza::DoughStage::View::*stream;
  };
  using DoughView = pizza::DoughStage::View;
  const Pour pours[] = {{"flourPouring.mp3", &DoughView::flourParticles},
                        {"pipette_drop.mp3", nullptr},
                        {"add_water.mp3", &DoughView::waterParticles},
                        {"flourPouring.mp3", &DoughView::saltParticles}};
  PizzaKitchen k;
  for (int t = 1; t <= 4; ++t) {
    SCOPED_TRACE("tool " + std::to_string(t));
    const Pour& p = pours[t - 1];
    k.waitForTool(t);
    k.h.drag({k.tool(t).home, pizza_test::kBowl}, 0.3);
    EXPECT_EQ(k.tool(t).use->tag(), 0);
    EXPECT_EQ(k.tool(t).panel->opacity(), PizzaView::kUsed);
    k.h.advance(1.05);  // the approach and the tilt
    const AudioEvent loop = k.h.audioEvents().back();
    EXPECT_EQ(loop.name, p.sound);
    EXPECT_TRUE(loop.loop);
    if (p.stream) {
      EXPECT_TRUE((k.doughStage().view().*p.stream)->isActive());
    }
    // What pours lands in the bowl's opening and stops there: no grain or drop falls past it
    // to the counter.
    float lowest = 1e9f;
    for (int frame = 0; frame < 90; ++frame) {
      k.h.advance(1.0f / 60);
      if (!p.stream) continue;
      const ParticleSystem* stream = k.doughStage().view().*p.stream;
      for (const Particle& grain : stream->particles()) lowest = std::min(lowest, stream->particleWorldPosition(grain).y);
    }
    if (p.stream) {
      EXPECT_LT(lowest, 1e9f) << "something was poured";
      EXPECT_GE(lowest, kBowlOpeningBottom);
    }
    EXPECT_GT(k.doughStage().bowlItem(t)->opacity(), 100);
    EXPECT_LT(k.doughStage().bowlItem(t)->opacity(), 255);
    int bursts = k.played("tool_particle.mp3");
    k.h.advance(1.6);  // the item's 3 s fade has ended
    EXPECT_EQ(k.doughStage().bowlItem(t)->opacity(), 255);
    EXPECT_GT(lastStopAll(k), loop.time);
    EXPECT_EQ(k.played("tool_particle.mp3"), bursts + 1);
    if (p.stream) {
      EXPECT_FALSE((k.doughStage().view().*p.stream)->isActive());
    }
    EXPECT_EQ(k.view->currentTool(), t);  // the tool is still on its way out
    k.waitForTool(t + 1);
  }
  EXPECT_EQ(k.tool(4).use->position(), PizzaView::kParked);
}

TEST(PizzaDough, AToolDroppedBesideTheBowlFliesHomeAndTheHandPointsAgain) {
  PizzaKitchen k;
  k.waitForTool(1);
  const Vec2 home = k.tool(1).home;
  // Up, across and down beside the bowl, never over it.
  k.h.drag({home, {1015, 600}, {400, 600}, {400, 268}}, 0.5);
  Sprite* use = k.tool(1).use;
  EXPECT_EQ(use->tag(), 0);
  EXPECT_EQ(k.h.effectsPlayed().back(), "Panel Exit.mp3");
  EXPECT_EQ(k.doughStage().bowlItem(1)->opacity(), 0);
  EXPECT_TRUE(k.view->isTouchLocked());
  EXPECT_FALSE(k.tool(1).panel->isVisible());
  k.h.advance(0.5);
  EXPECT_EQ(use->position(), PizzaView::kParked);
  EXPECT_TRUE(k.tool(1).panel->isVisible());
  EXPECT_EQ(k.tool(1).panel->opacity(), PizzaView::kReady);
  k.h.advance(0.4);
  EXPECT_TRUE(handSlides(k, home, k.doughStage().view().mainBowl->position()));
  // It can be picked up again and poured.
  k.pourTool(1);
  EXPECT_EQ(k.doughStage().bowlItem(1)->opacity(), 255);
}

TEST(PizzaDough, StirringShowsTheDoughAfter84MovesAndFinishesAfter149More) {
  PizzaKitchen k;
  k.bringTheStirrer();
  k.pickUpStirrer();
  k.stir(83);
  EXPECT_EQ(k.doughStage().view().dough->opacity(), 249);
  EXPECT_EQ(k.view->progress(), 0);
  k.stir(1);
  EXPECT_EQ(k.doughStage().view().dough->opacity(), 255);
  EXPECT_EQ(k.doughStage().bowlItem(1)->opacity(), 3);
  EXPECT_EQ(k.view->progress(), 1);
  EXPECT_EQ(k.played("mix.mp3"), 2);  // 84 moves in 1.4 s: the sound repeats every 0.8 s
  k.stir(148);
  EXPECT_EQ(k.tool(5).use->tag(), PizzaView::kDragTag);
  EXPECT_EQ(k.view->progress(), 149);
  double frame = Director::instance().time();
  k.stir(1);
  EXPECT_EQ(k.tool(5).use->tag(), 0);
  EXPECT_EQ(k.view->progress(), 0);
  EXPECT_EQ(k.doughStage().view().dough->picture(), "PV_MainBowl_Itms_Mix_5.png");
  EXPECT_TRUE(stoppedInFrame(k, frame));
  EXPECT_EQ(k.view->nextButton()->opacity(), 0);
  k.h.touchUp(pizza_test::kStirA);
  k.h.advance(0.55);
  EXPECT_EQ(k.view->nextButton()->opacity(), 255);
  EXPECT_EQ(k.tool(5).use->position(), PizzaView::kParked);
  EXPECT_EQ(k.played("Panel Exit.mp3"), 0);
  // Sounds land later; every picture and particle file must be there.
  for (const std::string& name : Assets::instance().missing())
    if (!name.ends_with(".mp3")) ADD_FAILURE() << "missing " << name;
  // On to the rolling stage, with a fade.
  k.h.tap({1316, 100});
  k.h.advance(0.6);
  EXPECT_EQ(CountPizzaView, 2);
  EXPECT_EQ(Director::instance().transitionState().kind, TransitionKind::Fade);
  EXPECT_TRUE(k.h.waitForScreen("PizzaView", 0.6));
  EXPECT_NE(k.current(), k.view);
}

TEST(PizzaDough, LiftingTheFingerWhileStirringKeepsTheProgressAndStirringAgainGoesOn) {
  PizzaKitchen k;
  k.bringTheStirrer();
  k.pickUpStirrer();
  k.stir(100);
  k.h.touchUp(pizza_test::kStirA);
  k.h.step();
  EXPECT_EQ(k.h.effectsPlayed().back(), "Panel Exit.mp3");
  k.h.advance(0.65);
  EXPECT_TRUE(k.tool(5).panel->isVisible());
  EXPECT_EQ(k.doughStage().view().dough->opacity(), 255);
  EXPECT_EQ(k.view->progress(), 17);  // moves 84 to 100
  k.pickUpStirrer();
  k.stir(132);
  EXPECT_EQ(k.view->progress(), 149);
  k.stir(1);
  EXPECT_EQ(k.doughStage().view().dough->picture(), "PV_MainBowl_Itms_Mix_5.png");
}

TEST(PizzaDough, LeavingTheStirringAreaStopsTheSoundAtOnce) {
  PizzaKitchen k;
  k.bringTheStirrer();
  k.pickUpStirrer();
  k.stir(10);
  ASSERT_GT(k.played("mix.mp3"), 0);
  uint8_t dough = k.doughStage().view().dough->opacity();
  double frame = Director::instance().time();
  k.h.touchMove(pizza_test::kAboveStirArea);
  k.h.step();
  EXPECT_TRUE(stoppedInFrame(k, frame));
  // Out there nothing mixes, and the stirrer is not poured into the bowl either.
  k.h.touchMove({690, 300});  // tip below the area, finger over the bowl
  k.h.step();
  EXPECT_EQ(k.doughStage().view().dough->opacity(), dough);
  EXPECT_EQ(k.tool(5).use->tag(), PizzaView::kDragTag);
}
