// Sweet cake kitchen, stage 5: oiling the pan, baking three coloured layers, the stored colours.
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/UserSettings.h"
#include "tests/game/kitchens/sweetcake/SweetCakeTest.h"

using namespace eng;

namespace {
constexpr Vec2 kOilBowlHome{1048, 262}, kPanCake{680, 327}, kKnob{486, 197};

struct Baking : sweet_cake_test::Stage<sweetcake::BakingStage> {
  Baking() : StageAt(5) {}
  // Brush strokes across the pan, `moves` of them, finger kept down.
  void brush(int moves) { brushStrokes({600, 350}, moves); }
  void oil() {
    press(kOilBowlHome, {{800, 330}});
    brush(90);
    lift({650, 350});
    h.advance(1.1);  // the batter panel comes down
  }
  // Taps a batter thumb, scrolling the list first so that it shows.
  void tapColour(int colour) {
    Button* thumb = s().thumbs[colour];
    ScrollView* list = s().scroll;
    list->setScrollOffset({list->viewSize().width / 2 - thumb->position().x, 0});
    h.step();
    h.tap(Baking::at(thumb));
  }
  void bakeAndPlate(int colour) {
    tapColour(colour);
    h.advance(0.6);
    h.tap(kKnob);
    h.advance(6.1);
    dragTo(kPanCake, sweetcake::BakingStage::kPlateAt);
  }
};
}  // namespace

TEST(SweetCakeBaking, TheBrushOilsThePanThreeStepsPerMoveAndKeepsItsSheenWhenLifted) {
  Baking k;
  const auto& s = k.s();
  k.press(kOilBowlHome, {{1000, 300}});
  EXPECT_FALSE(s.brush->isVisible());
  EXPECT_EQ(k.view->dragItem()->picture(), "SCV_V5OilBowlBrush_Use.png");
  EXPECT_EQ(s.oil->opacity(), 0);  // not over the pan yet
  k.brush(20);
  EXPECT_EQ(s.oil->opacity(), 60);
  k.lift({650, 350});
  EXPECT_TRUE(s.brush->isVisible());
  EXPECT_EQ(s.oil->opacity(), 60);
  EXPECT_EQ(k.progress().step, 1);

  k.press(kOilBowlHome, {{800, 330}});
  k.brush(60);  // 60 + 180 = 240
  EXPECT_EQ(s.oil->opacity(), 240);
  EXPECT_FALSE(s.bubbles->isActive());
  k.brush(1);
  EXPECT_EQ(s.oil->opacity(), 255);
  EXPECT_TRUE(s.bubbles->isActive());
  EXPECT_EQ(k.view->dragItem()->position(), KitchenFrame::kParked);
  EXPECT_EQ(k.progress().step, 2);
  k.lift({650, 350});
  k.h.advance(1.1);
  EXPECT_EQ(s.batterPanel->position(), sweetcake::BakingStage::kBatterPanelHome);
  EXPECT_TRUE(k.handShown());
  k.h.advance(0.2);
  EXPECT_EQ(s.oilBowl->position(), (kOilBowlHome + Vec2{800, 0}));
}

TEST(SweetCakeBaking, AThumbDoesNothingWhileALayerIsRawBakingOrBakedInThePan) {
  Baking k;
  k.oil();
  const auto& s = k.s();
  k.tapColour(3);
  EXPECT_EQ(k.s().colour, 3);
  for (int stage = 0; stage < 3; ++stage) EXPECT_EQ(s.panCake[stage]->picture(), format("SCV_CakeInPan3_%d.png", stage));
  EXPECT_EQ(k.view->dragItem()->picture(), "SCV_V5PanelColor_Thumb3.png");
  k.h.advance(0.6);
  EXPECT_EQ(s.panCake[0]->opacity(), 255);
  EXPECT_EQ(k.progress().step, 3);

  auto tryAnother = [&](const char* when) {
    k.tapColour(1);
    EXPECT_EQ(k.s().thumbs[1]->opacity(), 255) << when;
    EXPECT_EQ(k.s().colour, 3) << when;
  };
  tryAnother("raw");
  k.h.tap(kKnob);
  EXPECT_EQ(s.knob->picture(), "SCV_V5Stove_On.png");
  EXPECT_EQ(s.light->picture(), "SCV_V5Stove_LightGreen.png");
  k.h.advance(2);
  tryAnother("baking");
  k.h.tap(kKnob);  // a second tap while it bakes changes nothing
  EXPECT_EQ(k.played("SCV_fry.mp3"), 1);
  k.h.advance(4.1);
  EXPECT_FALSE(s.panCake[0]->isVisible());
  EXPECT_FALSE(s.panCake[1]->isVisible());
  EXPECT_EQ(s.panCake[2]->opacity(), 255);
  EXPECT_EQ(s.knob->picture(), "SCV_V5Stove_Off.png");
  EXPECT_EQ(k.progress().step, 4);
  const auto& fried = k.h.audioEvents();
  bool fryStopped = false;
  for (auto& e : fried) fryStopped = fryStopped || e.kind == "stop";
  EXPECT_TRUE(fryStopped);
  tryAnother("baked");
}

TEST(SweetCakeBaking, TheThreeLayersColoursAreStoredInPlateOrder) {
  Baking k;
  k.oil();
  const auto& s = k.s();
  k.tapColour(5);
  k.h.advance(0.6);
  k.h.tap(kKnob);
  k.h.advance(6.1);
  k.dragTo(kPanCake, {450, 300});  // short of the plate: the layer goes back into the pan
  EXPECT_TRUE(s.panCake[2]->isVisible());
  EXPECT_FALSE(s.plateLayers[0]->isVisible());
  EXPECT_FALSE(userSettings().has(cakeColorKey(1)));
  k.dragTo(kPanCake, sweetcake::BakingStage::kPlateAt);
  EXPECT_TRUE(s.plateLayers[0]->isVisible());
  EXPECT_EQ(s.plateLayers[0]->picture(), "SCV_CakeInPan5_2.png");
  EXPECT_EQ(userSettings().getInt(cakeColorKey(1), -1), 5);
  EXPECT_EQ(k.progress().step, 2);

  k.bakeAndPlate(0);
  EXPECT_EQ(k.s().thumbs[5]->opacity(), 250);  // used colours stay grey
  EXPECT_EQ(k.s().thumbs[5]->color(), CakeKitchen::kUsedGrey);
  k.bakeAndPlate(2);
  EXPECT_EQ(k.progress().step, 5);
  EXPECT_FALSE(k.view->nextButton()->isVisible());
  k.h.advance(1.05);
  EXPECT_TRUE(k.view->nextButton()->isVisible());
  EXPECT_EQ(k.progress().step, 6);
  EXPECT_EQ(s.batterPanel->position(), (sweetcake::BakingStage::kBatterPanelHome + Vec2{0, 800}));

  // Flushed: a fresh read of the stored settings has them in plate order.
  closeUserSettings();
  openUserSettings(k.h.dataDir());
  EXPECT_EQ(userSettings().getInt(cakeColorKey(1), -1), 5);
  EXPECT_EQ(userSettings().getInt(cakeColorKey(2), -1), 0);
  EXPECT_EQ(userSettings().getInt(cakeColorKey(3), -1), 2);
  EXPECT_EQ(sweet_cake_test::missingFiles(), std::vector<std::string>{});
}

TEST(SweetCakeBaking, TheBatterListScrollsUnderADragThatStartsOnAThumbWithoutPouring) {
  Baking k;
  k.oil();
  ScrollView* list = k.s().scroll;
  // The list opens with its small nudge and comes back to its start.
  k.h.advance(2 * ScrollView::kNudgeTime + 0.1f);
  EXPECT_TRUE(list->hasNudged());
  EXPECT_EQ(list->scrollOffset(), Vec2(0, 0));
  Button* thumb = k.s().thumbs[2];
  const Vec2 from = Baking::at(thumb);
  k.h.drag({from, from - Vec2{100, 0}, from - Vec2{200, 0}}, 0.4);
  k.h.advance(0.5);
  EXPECT_LT(list->scrollOffset().x, -150);
  EXPECT_EQ(thumb->opacity(), 255);
  EXPECT_FALSE(k.s().panCake[0]->isVisible());
  // The last thumb, now in view, pours with a tap.
  Button* last = k.s().thumbs[5];
  k.h.tap(Baking::at(last));
  EXPECT_EQ(last->opacity(), 250);
  EXPECT_TRUE(k.s().panCake[0]->isVisible());
}

TEST(SweetCakeBaking, NoFourthLayerCanBePouredOnceTheCakeIsDone) {
  Baking k;
  k.oil();
  k.bakeAndPlate(5);
  k.bakeAndPlate(0);
  k.bakeAndPlate(2);
  ASSERT_EQ(k.progress().step, 5);
  // The batter panel is only starting to leave: an unused colour tapped now must do nothing.
  Button* thumb = k.s().thumbs[3];
  k.h.tap(Baking::at(thumb));
  k.h.advance(2);
  EXPECT_EQ(thumb->opacity(), 255);
  EXPECT_FALSE(k.s().panCake[0]->isVisible());
  EXPECT_EQ(k.progress().step, 6);
  EXPECT_TRUE(k.view->nextButton()->isVisible());
}
