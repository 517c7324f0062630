// The kitchen base, on a toy kitchen of two stages: the stage table's dispatch, the next button
// and its advance, and the tool flow, through real touches.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchen/KitchenFrame.h"
#include "game/kitchen/KitchenStage.h"
#include "game/screens/Level_Screen.h"
#include "game/kitchen/ToolFlow.h"
#include "tests/support/GameHarness.h"

using namespace eng;
using testing_support::GameHarness;

namespace {

int toyStage = 1;
Advance toyAdvance = Advance::Fade;
int toyInLayerSteps = 0;

constexpr Vec2 kNext{1316, 100};
constexpr Vec2 kBowlAt{690, 268};
constexpr Vec2 kToolHome{1061, 246};
constexpr Vec2 kBesideTheBowl{690, 650};

class ToyKitchen;

// Stage 1: one tool (a bowl that is its own use picture, like the cake kitchen's butter bowl)
// poured into a bowl over 2 s; then the next button.
class PouringStage : public KitchenStage<ToyKitchen> {
 public:
  struct View {
    Sprite* bowl = nullptr;
    int pours = 0;  // pours begun
  };
  using KitchenStage::KitchenStage;
  const View& view() const { return view_; }

  void build() override;
  void began(Vec2 point) override;
  void moved(Vec2 point) override;
  void ended(Vec2 point) override;
  void nextInLayer() override { ++toyInLayerSteps; }

 private:
  View view_;
};

// Stage 2: nothing of its own.
class SecondStage : public KitchenStage<ToyKitchen> {
 public:
  struct View {
    bool built = false;
  };
  using KitchenStage::KitchenStage;
  const View& view() const { return view_; }
  void build() override { view_.built = true; }

 private:
  View view_;
};

class ToyKitchen : public KitchenFrame {
 public:
  static ScenePtr createScene() { return createSceneFor<ToyKitchen>(); }
  ToyKitchen() : KitchenFrame(look()) {
    declareStages<ToyKitchen>({
        {.stage = 1, .object = stageObject<PouringStage>, .next = toyAdvance},
        {.stage = 2, .object = stageObject<SecondStage>, .next = Advance::None},
    });
  }

  ToolFlow tools{*this};

 private:
  static KitchenLook look() {
    KitchenLook look = KitchenLook::pizzaFrame(2, &toyStage, &PizzaView_Hint, &Pizza_Setting);
    look.pressLock = 0.5f;
    return look;
  }
};

void PouringStage::build() {
  ToyKitchen& k = kitchen();
  view_.bowl = createSprite(&k, "PV_MainBowl_1.png", kBowlAt, 1, 1, 0);
  Sprite* tool = createSprite(&k, "PV_PnlTool_Water.png", {kToolHome.x + ToolFlow::kOffstage, kToolHome.y}, 0, 0, 1);
  k.tools.add({.panel = tool, .use = tool, .home = kToolHome});
  k.tools.setHintTarget(view_.bowl);
  k.tools.open();
}

void PouringStage::began(Vec2 point) { kitchen().tools.pick(point); }

void PouringStage::moved(Vec2 point) {
  ToolFlow& tools = kitchen().tools;
  if (!tools.drag(point) || !tools.probeTouches(view_.bowl->boundingBox())) return;
  tools.startUse();
  ++view_.pours;
  // The poured tool keeps its full opacity and runs nothing itself while it pours, so only
  // the flow's in-use rule keeps it from being picked again.
  ToolFlow::Tool* tool = tools.current();
  tool->panel->setOpacity(255);
  view_.bowl->runAction(Sequence::create(DelayTime::create(2.0), CallFunc::create([this] {
                                           kitchen().tools.finish();
                                           kitchen().nextButton()->setOpacity(255);
                                         })));
}

void PouringStage::ended(Vec2) { kitchen().tools.release(); }

struct Toy {
  GameHarness h;
  ToyKitchen* view = nullptr;

  explicit Toy(int stage = 1, Advance advance = Advance::Fade) {
    toyStage = stage;
    toyAdvance = advance;
    toyInLayerSteps = 0;
    whichLevel = 2;
    Director::instance().replaceScene(ToyKitchen::createScene());
    h.step();
    view = current();
  }
  ToyKitchen* current() const {
    Scene* scene = h.scene();
    return scene && !scene->children().empty() ? dynamic_cast<ToyKitchen*>(scene->children().front().get()) : nullptr;
  }
  ToolFlow::Tool& tool() { return view->tools.tool(1); }
  int pours() const { return view->stageOf<PouringStage>()->view().pours; }
  // Once the tool has come in: picked up at home and dragged onto the bowl, where it pours.
  void pourOnce() {
    h.advance(0.6);
    h.drag({kToolHome, kBowlAt}, 0.3);
  }
  // Once the tool has come in: picked up at home and held beside the bowl.
  void holdBesideTheBowl() {
    h.advance(0.6);
    h.touchDown(kToolHome);
    h.step();
    h.touchMove(kBesideTheBowl);
    h.step();
  }
  bool handShown() const { return view->hint()->hand()->isVisible() && view->hint()->hand()->isRunningAction(); }
  size_t played(const std::string& effect) const {
    auto all = h.effectsPlayed();
    return static_cast<size_t>(std::count(all.begin(), all.end(), effect));
  }
  void readyTheNextButton() { view->nextButton()->setOpacity(255); }
};

}  // namespace

TEST(KitchenBase, BuildsTheRowOfTheCounterAndNothingForACounterWithoutOne) {
  Toy second(2);
  EXPECT_TRUE(second.view->stageOf<SecondStage>()->view().built);
  Toy beyond(9);
  EXPECT_FALSE(beyond.view->stageOf<SecondStage>()->view().built);
  EXPECT_EQ(beyond.view->stage(), nullptr);
  beyond.h.tap(kToolHome);  // no row: a touch goes nowhere, nothing breaks
  beyond.h.step();
}

struct AdvanceCase {
  const char* name;
  Advance advance;
  int counterAfter;
  TransitionKind transition;  // None with a scene change: a direct replace
  const char* nextScreen;     // nullptr: the same layer goes on
};

class NextButtonAdvance : public ::testing::TestWithParam<AdvanceCase> {};

TEST_P(NextButtonAdvance, LeavesTheStageTheWayItsRowSays) {
  const AdvanceCase& c = GetParam();
  Toy t(1, c.advance);
  t.readyTheNextButton();
  const unsigned changesBefore = Director::instance().sceneChanges();
  t.h.tap(kNext);
  EXPECT_EQ(t.played("tap button.mp3"), 1u);
  t.h.advance(0.55);
  EXPECT_EQ(toyStage, 1) << "the advance waits for the button's press";
  t.h.advance(0.1);
  EXPECT_EQ(toyStage, c.counterAfter);
  if (!c.nextScreen) {
    EXPECT_EQ(Director::instance().sceneChanges(), changesBefore);
    EXPECT_EQ(toyInLayerSteps, c.advance == Advance::InLayer ? 1 : 0);
    EXPECT_EQ(t.current(), t.view);
    return;
  }
  if (c.transition != TransitionKind::None) {
    ASSERT_TRUE(Director::instance().isInTransition());
    EXPECT_EQ(Director::instance().transitionState().kind, c.transition);
  }
  EXPECT_TRUE(t.h.waitForScreen(c.nextScreen, 2));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NextButtonAdvance,
    ::testing::Values(AdvanceCase{"Fade", Advance::Fade, 2, TransitionKind::Fade, "ToyKitchen"},
                      AdvanceCase{"Direct", Advance::Direct, 2, TransitionKind::None, "ToyKitchen"},
                      AdvanceCase{"Loading", Advance::Loading, 2, TransitionKind::ProgressInOut, "LoadingScreen"},
                      AdvanceCase{"InLayer", Advance::InLayer, 1, TransitionKind::None, nullptr},
                      AdvanceCase{"None", Advance::None, 1, TransitionKind::None, nullptr}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(KitchenBase, ANextButtonThatIsNotReadyOrIsPressedTakesNoTap) {
  Toy t(1, Advance::Fade);
  t.h.tap(kNext);  // opacity 0: not ready
  t.h.advance(1);
  EXPECT_EQ(toyStage, 1);
  EXPECT_EQ(t.played("tap button.mp3"), 0u);

  t.readyTheNextButton();
  t.h.tap(kNext);
  t.h.advance(0.52);  // the busy lock (0.5 s) is over, the press (0.6 s) is not
  t.h.tap(kNext);
  t.h.advance(1.5);
  EXPECT_EQ(toyStage, 2) << "a second tap during the press advanced again";
  EXPECT_EQ(t.played("tap button.mp3"), 1u);
}

TEST(KitchenBase, AStageChangeAskedForOnTheWayOutIsDropped) {
  Toy t(1, Advance::Fade);
  t.readyTheNextButton();
  t.h.tap(kNext);
  t.h.step();
  // The child leaves through the menu before the press ends, as its level-select button does.
  Director::instance().replaceScene(Level_Screen::createScene(), Transition::fade(1.0f));
  t.h.advance(0.8);
  EXPECT_EQ(toyStage, 1);
  EXPECT_TRUE(t.h.waitForScreen("Level_Screen", 2));
  EXPECT_EQ(toyStage, 1);
}

TEST(KitchenBase, AToolDroppedBesideItsTargetFliesHomeAndTheHintReturns) {
  Toy t;
  t.h.advance(0.6);  // the tool has come in
  ASSERT_EQ(t.view->tools.state(1), ToolFlow::State::Ready);
  EXPECT_TRUE(t.handShown());
  t.h.touchDown(kToolHome);
  t.h.step();
  EXPECT_EQ(t.view->tools.state(1), ToolFlow::State::Held);
  EXPECT_FALSE(t.handShown());
  t.h.touchMove(kBesideTheBowl);
  t.h.step();
  t.h.touchUp(kBesideTheBowl);
  t.h.step();
  EXPECT_EQ(t.played("Panel Exit.mp3"), 1u);
  EXPECT_EQ(t.tool().use->tag(), 0);
  t.h.advance(0.3);
  EXPECT_NE(t.tool().use->position(), kToolHome) << "it flies home over 0.5 s";
  t.h.advance(0.3);
  EXPECT_EQ(t.tool().panel->position(), kToolHome);
  EXPECT_TRUE(t.tool().panel->isVisible());
  EXPECT_EQ(t.view->tools.state(1), ToolFlow::State::Ready);
  EXPECT_TRUE(t.handShown());
  EXPECT_EQ(t.pours(), 0);

  t.h.advance(0.2);  // the 0.6 s lock is over: it can be picked and poured again
  t.h.drag({kToolHome, kBowlAt}, 0.3);
  EXPECT_EQ(t.pours(), 1);
}

TEST(KitchenBase, AToolBeingUsedCannotBePickedAgain) {
  Toy t;
  t.pourOnce();
  ASSERT_EQ(t.pours(), 1);
  ASSERT_EQ(t.view->tools.state(1), ToolFlow::State::InUse);
  const Vec2 pouringAt = t.tool().panel->position();
  const size_t tapsBefore = t.played("tap button.mp3");
  // A tap on it while it pours, then a short drag onto the bowl again.
  t.h.tap(pouringAt);
  t.h.drag({pouringAt, kBowlAt + Vec2{5, 0}}, 0.2);
  EXPECT_EQ(t.pours(), 1);
  EXPECT_EQ(t.played("tap button.mp3"), tapsBefore);
  EXPECT_EQ(t.tool().use->tag(), 0);
  EXPECT_EQ(t.tool().panel->position(), pouringAt) << "it must not snap home while it pours";
  t.h.advance(2);
  EXPECT_EQ(t.view->tools.state(1), ToolFlow::State::Done);
}

TEST(KitchenBase, AToolThatIsItsOwnUsePictureStaysInSightWhileHeld) {
  Toy t;
  t.holdBesideTheBowl();
  ASSERT_EQ(t.view->tools.state(1), ToolFlow::State::Held);
  EXPECT_TRUE(t.tool().panel->isVisible()) << "the tool under the finger was hidden";
  EXPECT_EQ(t.tool().use->position(), kBesideTheBowl);
}

TEST(KitchenBase, AToolSnappedBackIsHomeAndReadyAtOnce) {
  Toy t;
  t.holdBesideTheBowl();
  t.view->tools.snapBack();
  EXPECT_EQ(t.tool().panel->position(), kToolHome);
  EXPECT_EQ(t.tool().use->tag(), 0);
  EXPECT_EQ(t.view->tools.state(1), ToolFlow::State::Ready);
  EXPECT_FALSE(t.view->tools.isHeld());
  EXPECT_EQ(t.played("Panel Exit.mp3"), 0u);
  t.h.touchUp(kBesideTheBowl);  // the toy's own release now finds nothing held
  t.h.step();
  EXPECT_EQ(t.played("Panel Exit.mp3"), 0u);
  t.h.drag({kToolHome, kBowlAt}, 0.3);
  EXPECT_EQ(t.pours(), 1);
}

TEST(KitchenBase, AKitchenOnItsWayOutRunsNoneOfItsStagesCallBacksOrTouches) {
  Toy t;
  t.pourOnce();
  ASSERT_EQ(t.pours(), 1);  // the pour ends 2 s later with a call-back of the stage
  ToyKitchen* leaving = t.view;
  Director::instance().replaceScene(Level_Screen::createScene(), Transition::fade(1.0f));
  EXPECT_TRUE(leaving->isLeavingKitchen());
  EXPECT_EQ(leaving->stageNumber(), 1) << "the level select reset the shared counter, not this kitchen's stage";
  t.h.tap(kToolHome);
  t.h.advance(0.9);
  EXPECT_EQ(leaving->tools.state(1), ToolFlow::State::InUse) << "the pour's call-back ran on the way out";
  EXPECT_EQ(leaving->nextButton()->opacity(), 0);
  EXPECT_TRUE(t.h.waitForScreen("Level_Screen", 1));
}

TEST(KitchenBase, FromTheNextTapUntilTheNextStageHasArrivedNothingOfTheStageAnswers) {
  Toy t(1, Advance::InLayer);
  t.h.advance(0.6);
  t.readyTheNextButton();
  t.h.tap(kNext);
  t.h.advance(0.7);  // the press is over and the in-layer step has run
  ASSERT_EQ(toyInLayerSteps, 1);
  EXPECT_TRUE(t.view->isAdvancing());
  t.h.drag({kToolHome, kBowlAt}, 0.3);
  EXPECT_EQ(t.pours(), 0) << "a tool of the old stage answered during the advance";
  t.readyTheNextButton();
  t.h.tap(kNext);
  t.h.advance(0.7);
  EXPECT_EQ(toyInLayerSteps, 1) << "the step ran twice";
  t.view->stageArrived();
  t.h.drag({kToolHome, kBowlAt}, 0.3);
  EXPECT_EQ(t.pours(), 1);
}

TEST(KitchenBase, TheDishEndsOnceAndAToolsExitRunsOnce) {
  Toy t;
  whichLevel = 2;
  t.view->handOverToPanel();
  t.view->handOverToPanel();
  EXPECT_EQ(whichLevel, 3) << "a second end skipped a level";
  EXPECT_TRUE(t.view->isDishDone());

  t.pourOnce();
  ToolFlow& tools = t.view->tools;
  EXPECT_TRUE(tools.beginExit());
  EXPECT_FALSE(tools.beginExit()) << "a second stroke started the exit again";
  EXPECT_TRUE(tools.finish(1));
  EXPECT_FALSE(tools.finish(1)) << "the exit's end moved on past the next tool";
  EXPECT_EQ(tools.currentNumber(), 2);
}
