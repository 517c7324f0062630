#pragma once
// The frame every kitchen and the supermarket are built on: hint overlay and completion panel,
// background, the banner allowance refreshed every second, input, the next button, the drag
// proxy, the dispatch on the stage counter, the input locks and the hand-over to the completion
// panel at the end of the dish. Each kitchen only describes its look (KitchenLook) and builds
// its stages.
#include <memory>

#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "game/ScreenSupport.h"

class Hand_Indication;
class SettingPanel;

struct KitchenLook {
  enum class Frame { A, B };
  enum class PanelMove { None, NextLeftAndDown, MenuRightNextDown };
  enum class Carrier { SecondBackgroundBehind, SecondBackground, Background, ShopTable };
  enum class NextStyle { PulseSlow, DonutStill, PulseFast, None };
  enum class Lock { BeganOnly, AllEvents, InputSwitch, None };

  Frame frame;
  int level;                 // 1..5; 0 for the supermarket
  int* stageCounter;         // nullptr: the supermarket has none
  int lastStage;             // a counter past it builds no stage
  std::weak_ptr<Hand_Indication>* hintHandle;
  int hintZ;
  std::weak_ptr<SettingPanel>* panelHandle;
  int panelZ;
  PanelMove panelMove;
  const char* background;
  bool backgroundAtCentre;   // else at (700, 384)
  Carrier carrier;
  NextStyle next;
  bool dummyHitBox;          // "Dummy.png" behind the background (burger, pizza)
  Lock lock;
  eng::Vec2 finaleAt;        // where the end-of-dish burst goes ({-1,-1}: the screen's centre)
};

class KitchenFrame : public eng::Layer {
 public:
  // Far off screen: stage sprites are parked here, never removed.
  static constexpr eng::Vec2 kParked{100000, 100000};

  // The scene holding a freshly built kitchen of type T.
  template <typename T>
  static eng::ScenePtr createSceneFor() {
    return sceneWithLayer<T>();
  }

  bool init() override;
  const KitchenLook& look() const { return look_; }

  Hand_Indication* hint() const { return hint_; }
  SettingPanel* panel() const { return panel_; }
  eng::Sprite* background() const { return background_; }
  eng::Sprite* bannerCarrier() const { return bannerCarrier_; }
  eng::Sprite* nextButton() const { return nextButton_; }
  eng::Sprite* dragItem() const { return dragItem_; }
  eng::Sprite* dummy() const { return dummy_; }
  eng::Node* viewRoot() const { return viewRoot_; }
  eng::Vec2 touchPoint;

  // Touches are acted on only while this is false (busy background, per the kitchen's lock).
  bool isTouchLocked() const;
  // Blocks input for `seconds`: a wait on the background, or the donut's input switch.
  void lockTouches(float seconds);
  // The donut's unlock, scheduled by lockTouches.
  void TouchEnable();
  // Hides the hint hand; kitchens whose hints use the arrow too hide it as well.
  virtual void hideHint();
  // A point of this layer in the space of the node's parent, where its bounding box lies.
  eng::Vec2 inParentOf(const eng::Node* node, eng::Vec2 layerPoint) const;
  // Whether a point of this layer falls in the node's bounding box, wherever the node hangs.
  bool touches(const eng::Node* node, eng::Vec2 layerPoint) const;
  // Replaces the running scene with the loading screen for whichLevel (1 s progress-in-out).
  void goToLoading();
  // End of the last stage: finale burst, the panel's next button pulses, shared state moves on.
  void handOverToPanel();

 protected:
  explicit KitchenFrame(KitchenLook look);
  // The kitchen's own stage; frame B kitchens put their sprites under a plain layer they make
  // and return (the stage's viewRoot), frame A kitchens add to the layer and return nullptr.
  virtual eng::Node* buildStage(int stage) { return nullptr; }
  virtual void touchBegan(eng::Vec2 point) {}
  virtual void touchMoved(eng::Vec2 point) {}
  virtual void touchEnded(eng::Vec2 point) {}
  // Frame B kitchens: the finale at the top centre and the next button while stages remain.
  virtual void finaleBurst();
  // The supermarket's shop table scrolls with the shop: the node it is put in.
  virtual eng::Node* shopTableParent() { return this; }

 private:
  void registerInput();
  void makeNextButton();

  KitchenLook look_;
  Hand_Indication* hint_ = nullptr;
  SettingPanel* panel_ = nullptr;
  eng::Sprite* background_ = nullptr;
  eng::Sprite* bannerCarrier_ = nullptr;
  eng::Sprite* nextButton_ = nullptr;
  eng::Sprite* dragItem_ = nullptr;
  eng::Sprite* dummy_ = nullptr;
  eng::Node* viewRoot_ = nullptr;
};
