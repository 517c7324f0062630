#pragma once
// The frame every kitchen and the supermarket are built on: hint overlay and completion panel,
// background, the banner allowance refreshed every second, input, the next button and the
// stage advance, the drag proxy, the dispatch on the stage counter through the kitchen's stage
// table, the input locks and the hand-over to the completion panel at the end of the dish.
// Each kitchen describes its look (KitchenLook) and declares its stage table; its own files
// are its stages' code.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "game/kitchen/KitchenStages.h"
#include "game/ScreenSupport.h"

namespace eng {
class ParticleSystem;
}
class Hand_Indication;
class SettingPanel;

// What sets one screen's frame apart from the others; every field is named where a kitchen
// fills it in (designated initializers), so its look reads at a glance.
struct KitchenLook {
  enum class Frame { A, B };
  enum class PanelMove { None, NextLeftAndDown, MenuRightNextDown };
  enum class Carrier { SecondBackgroundBehind, SecondBackground, Background, ShopTable };
  // How the kitchen's own next button looks while it waits.
  enum class NextStyle { PulseSlow, DonutStill, PulseFast, None };
  // How it answers a tap: Bounce (opacity 255 and visible; busy lock pressLock; it bounces,
  // the advance runs, it fades to 0), Wait (visible; pressLock of wait on the background, then
  // the advance), Pulse (visible; the finale burst, input off for pressLock, a pulse and 1.5 s
  // wait, or 1 s before the loading screen, then the advance).
  enum class Press { Bounce, Wait, Pulse };
  enum class Lock { BeganOnly, AllEvents, InputSwitch, None };

  Frame frame = Frame::A;
  int level = 0;                    // 1..5; 0 for the supermarket
  int* stageCounter = nullptr;      // nullptr: the supermarket has none (it plays row 1)
  std::weak_ptr<Hand_Indication>* hintHandle = nullptr;
  int hintZ = 100;
  std::weak_ptr<SettingPanel>* panelHandle = nullptr;
  int panelZ = 100;
  PanelMove panelMove = PanelMove::None;
  const char* background = "";
  bool backgroundAtCentre = true;   // else at (700, 384)
  Carrier carrier = Carrier::Background;
  NextStyle next = NextStyle::None;
  Press press = Press::Bounce;
  float pressLock = 0.5f;           // seconds
  bool dummyHitBox = false;         // "Dummy.png" behind the background (burger, pizza)
  Lock lock = Lock::None;
  eng::Vec2 finaleAt{-1, -1};       // where the end-of-dish burst goes ({-1,-1}: the screen's centre)
  const char* finaleDish = "";      // the finished dish shown big when it is done ("": no finale)
  const char* finaleLine = "";      // the dish's own spoken line in its finale

  // The frame the pizza and burger kitchens share (the pizza background, the slowly pulsing
  // next button that bounces when tapped, the busy lock on every touch event, the drag probe),
  // and the one the sweet cake and pancake kitchens share (their background twice, the fast
  // pulse, the wait on the background when tapped, the lock when a touch begins), each for a
  // kitchen's level, stage counter and handles; the kitchen sets whatever else is its own.
  static KitchenLook pizzaFrame(int level, int* counter, std::weak_ptr<Hand_Indication>* hint,
                                std::weak_ptr<SettingPanel>* panel);
  static KitchenLook cakeFrame(int level, int* counter, std::weak_ptr<Hand_Indication>* hint,
                               std::weak_ptr<SettingPanel>* panel);
};

class KitchenFrame : public eng::Layer {
 public:
  // What a kitchen object's opacity says, in every kitchen and the supermarket (the one place
  // these meanings are set): it answers a touch only at kReady; kUsed marks it used or waiting
  // for its turn; kIdle (the donut kitchen) not answering for a moment; kChosen a thumb already
  // taken.
  static constexpr std::uint8_t kReady = 255;
  static constexpr std::uint8_t kUsed = 254;
  static constexpr std::uint8_t kIdle = 253;
  static constexpr std::uint8_t kChosen = 150;

  // Far off screen: stage sprites are parked here, never removed.
  static constexpr eng::Vec2 kParked{100000, 100000};
  // The next button's press: while it runs, the button takes no second tap.
  static constexpr int kNextPressTag = 201;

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
  eng::Vec2 touchPoint;  // the last touch, in this layer's space
  eng::Vec2 touchStart;  // where the current touch began

  // This kitchen's current stage (the counter's value when the layer was built, then moved only
  // by this kitchen; 1 for a screen without a counter) and its row, if the table has one. Never
  // read from the shared counter afterwards: another screen (the level select) resets it while
  // this one may still be on its way out.
  int stageNumber() const { return stage_; }
  const Stage* stage() const;
  // The kitchen's stage of class S (a stage object of its table); tests and the autoplay read
  // it through its view(). Null when the table has no such stage.
  template <class S>
  S* stageOf() const {
    for (const Stage& s : stages_)
      if (auto* found = dynamic_cast<S*>(s.object.get())) return found;
    return nullptr;
  }

  // Touches are acted on only while this is false: the kitchen's own lock (busy background or
  // input switch), the busy window of the next button, or the kitchen on its way out.
  bool isTouchLocked() const;
  // From a tap on the next button until the next stage has arrived (stageArrived), or for good
  // when the advance leaves this layer: nothing of the stage answers a touch.
  bool isAdvancing() const { return advancing_; }
  // A stage that goes on in the same layer moves the kitchen (and its counter) to `number`.
  void moveToStage(int number);
  // An in-layer advance (Advance::InLayer) calls this when the next stage's tools are in place:
  // the busy window of the next button ends.
  void stageArrived() { advancing_ = false; }
  // Whether the dish is done (handOverToPanel ran).
  bool isDishDone() const { return dishDone_; }
  // The kitchen is on its way out (the director was asked for another screen): it runs no more
  // stage code, no hint, no step, no call-back.
  bool isLeavingKitchen() const { return leaving_; }
  // Blocks input for `seconds`: a wait on the background, or the donut's input switch.
  void lockTouches(float seconds);
  // The donut's unlock, scheduled by lockTouches.
  void TouchEnable();
  // Hides the hint hand; kitchens whose hints use the arrow too hide it as well.
  virtual void hideHint();
  // The current stage's hint of this kind (nothing if the stage has none).
  void stageHint(int kind);
  // A point of this layer in the space of the node's parent, where its bounding box lies.
  eng::Vec2 inParentOf(const eng::Node* node, eng::Vec2 layerPoint) const;
  // Whether a point of this layer falls in the node's bounding box, wherever the node hangs.
  bool touches(const eng::Node* node, eng::Vec2 layerPoint) const;
  static void park(eng::Node* node) { node->setPosition(kParked); }
  // The failed drop of frame A kitchens: the object's drag tag goes, "Panel Exit.mp3", busy
  // lock 0.6 s, it flies back to `home` over 0.5 s, then `afterReturn` (shows the hint again).
  void failedDrop(eng::Node* object, eng::Vec2 home, std::function<void()> afterReturn);
  // Replaces the running scene with the loading screen for whichLevel (1 s progress-in-out).
  void goToLoading();
  // The next button's advance from the current stage (its row's Advance). Dropped when this
  // kitchen is on its way out (the child left through the menu).
  void advanceStage();
  // End of the last stage: finale burst, the panel's next button pulses, shared state moves on.
  // Once per kitchen: a second call does nothing.
  void handOverToPanel();

  // --- What the kitchens' stages share.
  // A particle emitter, stopped, at `at` in `parent`: the stage starts it at its moment.
  static eng::ParticleSystem* addStoppedEmitter(eng::Node* parent, const char* file, eng::Vec2 at, int z);
  // The slow pulse of a thing waiting for its tap: 0.5 s down to 90 %, 0.5 s back, for ever.
  static void pulseSlowly(eng::Node* node);
  // The stage is done: the kitchen's own next button shows, ready for its tap.
  void showNextButton();
  // A finished step: the step burst at `at`, which speaks its own praise (one voice, not two).
  void celebrateStep(eng::Vec2 at);

  // The director is replacing the scene: every action and timer of this kitchen stops, so no
  // delayed call-back of a stage runs on a screen that is over.
  void onLeaving() override;

 protected:
  explicit KitchenFrame(KitchenLook look);

  // The kitchen's stage table (see KitchenStages.h), declared once in its constructor.
  template <typename K>
  void declareStages(std::initializer_list<StageRow<K>> rows) {
    stages_ = bindStages(static_cast<K*>(this), rows);
    freshKitchen_ = [] { return K::createScene(); };
  }
  // Frame B stages put their sprites under a plain layer and name it here while they build.
  void setViewRoot(eng::Node* root) { viewRoot_ = root; }

  // Around the table: the frame has stored the point, dropped locked events and tried the
  // next button; by default the touch goes to the current stage's row.
  virtual void touchBegan(eng::Vec2 point);
  virtual void touchMoved(eng::Vec2 point);
  virtual void touchEnded(eng::Vec2 point);
  // Frame B kitchens: the finale at the top centre and the next button while stages remain.
  virtual void finaleBurst();
  // The supermarket's shop table scrolls with the shop: the node it is put in.
  virtual eng::Node* shopTableParent() { return this; }

 private:
  void registerInput();
  void makeNextButton();
  bool tapNextButton(eng::Vec2 point);
  bool isLeaving() const;
  static void stopEverything(eng::Node* node);
  // Whether a touch goes on to the next button and the stage's handlers.
  bool stageAnswers() const { return !leaving_ && !advancing_; }

  KitchenLook look_;
  int stage_ = 1;
  bool advancing_ = false;
  bool dishDone_ = false;
  bool leaving_ = false;
  std::vector<Stage> stages_;
  std::function<eng::ScenePtr()> freshKitchen_;
  Hand_Indication* hint_ = nullptr;
  SettingPanel* panel_ = nullptr;
  eng::Sprite* background_ = nullptr;
  eng::Sprite* bannerCarrier_ = nullptr;
  eng::Sprite* nextButton_ = nullptr;
  eng::Sprite* dragItem_ = nullptr;
  eng::Sprite* dummy_ = nullptr;
  eng::Node* viewRoot_ = nullptr;
};
