#pragma once
// The donut kitchen (level 3): batter, dough, frying, fruit, fruit cream, cream filling and
// decorating, one stage per freshly built layer, named by DonutSubView.
//
// Conventions every stage follows: an object answers a touch only at opacity 255 (kReady);
// 254 (kUsed) marks it used or waiting, 253 (kIdle) not responding; a thing dropped off its
// target goes back at once and the hand points again. Drops are two bounding boxes that meet,
// tested on every move. The next button ends stages 1 to 6 (after 2 and 5 through the loading
// screen); stage 7 ends the level through the completion panel.
#include <array>
#include <vector>

#include "engine/Animation.h"
#include "engine/Button.h"
#include "game/kitchen/KitchenFrame.h"
#include "game/kitchen/ToolFlow.h"

namespace eng {
class ParticleSystem;
class ScrollView;
}  // namespace eng

class DonutView : public KitchenFrame {
 public:
  static eng::ScenePtr createScene() { return createSceneFor<DonutView>(); }
  DonutView();


  // Points the hand for the current stage (each stage's kinds are in its file).
  void ShowHint(int kind) { stageHint(kind); }
  // Stages 1 and 5: tool i slides in from the right (1 s), then the hand points at it.
  void ToolEntry(int i);

  // Counts the stage's repeated moves (stirring, rolling, cuts, rings, donuts, spoonfuls).
  int moveCount() const { return moveCount_; }
  int selectedTool() const { return selectedTool_; }
  const ToolFlow& tools() const { return tools_; }
  bool toolDragging() const { return toolDragging_; }
  bool scissorsDragging() const { return scissorsDragging_; }

  // --- Stage 1: batter in the mixing bowl.
  static constexpr std::array<eng::Vec2, 6> kToolHome{{{1112, 256}, {1104, 268}, {1128, 226}, {1122, 242}, {1126, 286}, {1186, 240}}};
  struct BatterStage {
    eng::Sprite* bowlBack = nullptr;
    std::array<eng::Sprite*, 5> bowlItems{};
    eng::Sprite* bowlFront = nullptr;
    std::array<eng::Sprite*, 6> thumbs{};
    std::array<eng::Sprite*, 3> cartonEggs{};
    eng::Sprite* packetInThumb = nullptr;
    eng::Sprite* jug = nullptr;
    eng::Sprite* jugLiquid = nullptr;
    eng::Sprite* waterStream = nullptr;
    eng::Sprite* powderStream = nullptr;
    eng::Sprite* dragEgg = nullptr;
    eng::Sprite* dragPacket = nullptr;
    eng::Sprite* packetCorner = nullptr;
    eng::Sprite* scissors = nullptr;
    eng::Sprite* whiskTip = nullptr;
  };
  const BatterStage& batter() const { return batter_; }

  // --- Stage 2: rolling the dough and cutting the rings.
  struct DoughStage {
    eng::Sprite* doughSheet = nullptr;
    eng::Sprite* rollingPin = nullptr;
    eng::Sprite* ringCutter = nullptr;
    std::array<eng::Sprite*, 3> ringCuts{};
    std::array<eng::Sprite*, 3> ringFronts{};
    eng::Sprite* tray = nullptr;
    std::array<eng::Sprite*, 3> trayDonuts{};
    eng::Sprite* carriedDonut = nullptr;
  };
  const DoughStage& dough() const { return dough_; }
  bool ringCarrying() const { return ringCarrying_; }
  int pickedDonut() const { return pickedDonut_; }

  // --- Stage 3: frying the rings.
  struct FryingStage {
    eng::Sprite* basket = nullptr;
    std::array<eng::Sprite*, 3> basketDonuts{};
    eng::Sprite* stoveButton = nullptr;
    eng::Sprite* stoveLight = nullptr;
    eng::Sprite* tray = nullptr;
    std::array<eng::Sprite*, 3> trayDonuts{};
    eng::Sprite* carriedDonut = nullptr;
    eng::ParticleSystem* fryParticles = nullptr;
    std::array<eng::Sprite*, 3> progress{};  // back, front, arrow
  };
  const FryingStage& frying() const { return frying_; }
  bool friedReady() const { return friedReady_; }

  // --- Stage 4: choosing and cutting a fruit.
  static constexpr eng::Vec2 kCutPoint{694, 276};
  static constexpr eng::Vec2 kKnifeHome{1060, 250};
  struct FruitStage {
    eng::Sprite* panel = nullptr;
    eng::Sprite* arrowUp = nullptr;
    eng::Sprite* arrowDown = nullptr;
    std::array<eng::Sprite*, 5> icons{};
    std::array<std::vector<eng::Sprite*>, 5> pieces;  // by fruit
    eng::Sprite* knife = nullptr;
  };
  const FruitStage& fruit() const { return fruit_; }
  int cutCount() const { return cutCount_; }
  // Cuts that finish fruit f (1..5).
  static int cutsFor(int fruit);

  // --- Stage 5: the fruit cream.
  static constexpr std::array<eng::Vec2, 6> kCreamToolHome{{{1150, 276}, {1120, 260}, {1148, 264}, {1174, 276}, {1158, 260}, {1178, 282}}};
  struct FruitCreamStage {
    eng::Sprite* bowl = nullptr;
    std::array<eng::Sprite*, 5> bowlItems{};
    std::array<eng::Sprite*, 6> tools{};
    eng::Sprite* jugLiquid = nullptr;
    eng::Sprite* glassContents = nullptr;
    eng::Sprite* pourAnim = nullptr;
    eng::Sprite* waterStream = nullptr;
    eng::Sprite* powderStream = nullptr;
    std::array<eng::Sprite*, 8> drops{};
  };
  const FruitCreamStage& fruitCream() const { return fruitCream_; }

  // --- Stage 6: filling the piping cone and creaming the donuts.
  struct CreamStage {
    eng::Sprite* fruitBowl = nullptr;
    eng::Sprite* spoon = nullptr;
    eng::Sprite* spoonCream = nullptr;
    eng::Sprite* glass = nullptr;
    eng::Sprite* glassFront = nullptr;
    eng::Sprite* coneBack = nullptr;
    eng::Sprite* coneCream = nullptr;
    eng::Sprite* coneFront = nullptr;
    eng::Sprite* coneTop = nullptr;
    eng::Sprite* coneRing = nullptr;
    eng::Sprite* ringThumb = nullptr;
    eng::Sprite* plate = nullptr;
    std::array<eng::Sprite*, 2> donutCreams{};
    eng::ParticleSystem* pourParticles = nullptr;
    eng::ParticleSystem* pipeParticles = nullptr;
  };
  const CreamStage& cream() const { return cream_; }
  int creamedCount() const { return creamedCount_; }
  // The cream's colour for fruit f (1..5), as the emitters show it.
  static eng::Color3B creamColour(int fruit);

  // --- Stage 7: decorating, then the completion panel.
  struct DecoratingStage {
    eng::Sprite* plate = nullptr;
    std::array<std::array<eng::Sprite*, 3>, 2> decor{};  // [donut][category]
    eng::Sprite* categoryPanel = nullptr;
    std::array<eng::Sprite*, 3> categoryIcons{};
    eng::Sprite* thumbPanel = nullptr;
    eng::Sprite* closeButton = nullptr;
    std::array<eng::ScrollView*, 3> lists{};
    std::array<std::array<eng::Button*, 10>, 3> thumbs{};
  };
  const DecoratingStage& decorating() const { return decorating_; }
  int decorCategory() const { return decorCategory_; }
  bool categoryUsed(int category) const { return categoryUsed_[static_cast<size_t>(category - 1)]; }
  bool levelCompleted() const { return levelCompleted_; }
  void OnButtonClickThumb(eng::Button* button, eng::TouchEventKind event);

 private:
  // --- Shared by every stage (DonutView.cpp).
  static bool available(const eng::Node* node) { return node->opacity() == kReady; }
  // Whether the two nodes' boxes meet on screen, wherever each hangs.
  static bool meet(const eng::Node* a, const eng::Node* b);
  // The hand slides from one place to another, over and over; or taps in place.
  void pointHand(eng::Vec2 from, eng::Vec2 to);
  void tapHand(eng::Vec2 at, unsigned repeats);
  // The stage is done: the next button shows and pulses.
  void showNextButton();
  // A 1 s (or `seconds`) wait on the next button limits a repeated sound; true when it may play.
  bool soundPaced(float seconds);

  // --- Stage 1 (DonutView_Batter.cpp).
  void buildBatter();
  void batterBegan(eng::Vec2 point);
  void batterMoved(eng::Vec2 point);
  void batterEnded(eng::Vec2 point);
  void batterHint(int kind);
  void pourTool(int tool);
  void cutPacket();
  void whisk(eng::Vec2 point);

  // --- Stage 2 (DonutView_Dough.cpp).
  void buildDough();
  void doughBegan(eng::Vec2 point);
  void doughMoved(eng::Vec2 point);
  void doughEnded(eng::Vec2 point);
  void doughHint(int kind);
  void roll();
  void cutRing();
  void carryRing(eng::Vec2 point);

  // --- Stage 3 (DonutView_Frying.cpp).
  void buildFrying();
  void fryingBegan(eng::Vec2 point);
  void fryingMoved(eng::Vec2 point);
  void fryingEnded(eng::Vec2 point);
  void fryingHint(int kind);
  void stoveOn();
  void stoveOff();

  // --- Stage 4 (DonutView_Fruit.cpp).
  void buildFruit();
  void fruitBegan(eng::Vec2 point);
  void fruitMoved(eng::Vec2 point);
  void fruitEnded(eng::Vec2 point);
  void fruitHint(int kind);
  void turnPage(int by);
  void chooseFruit(int fruit);
  void cutFruit();

  // --- Stage 5 (DonutView_FruitCream.cpp).
  void buildFruitCream();
  void fruitCreamBegan(eng::Vec2 point);
  void fruitCreamMoved(eng::Vec2 point);
  void fruitCreamEnded(eng::Vec2 point);
  void fruitCreamHint(int kind);
  void pourCreamTool(int tool);
  void whiskCream();

  // --- Stage 6 (DonutView_Cream.cpp).
  void buildCream();
  void creamBegan(eng::Vec2 point);
  void creamMoved(eng::Vec2 point);
  void creamEnded(eng::Vec2 point);
  void creamHint(int kind);
  void spoonIntoCone();
  void fitRing();
  void liftCone();
  void pipeCream();

  // --- Stage 7 (DonutView_Decorating.cpp).
  void buildDecorating();
  void decoratingBegan(eng::Vec2 point);
  void openCategory(int category);
  void closeThumbs();

  // Kitchen state.
  int selectedTool_ = 1;
  bool toolDragging_ = false;
  bool scissorsDragging_ = false;
  int moveCount_ = 0;
  int pickedDonut_ = 1;
  bool ringCarrying_ = false;
  bool friedReady_ = false;
  int cutCount_ = 0;
  int creamedCount_ = 0;
  int decorCategory_ = 1;
  std::array<bool, 3> categoryUsed_{};
  bool levelCompleted_ = false;

  // The tools of stages 1 and 5, in the order they come in.
  ToolFlow tools_{*this};
  BatterStage batter_;
  DoughStage dough_;
  FryingStage frying_;
  FruitStage fruit_;
  FruitCreamStage fruitCream_;
  CreamStage cream_;
  DecoratingStage decorating_;
};
