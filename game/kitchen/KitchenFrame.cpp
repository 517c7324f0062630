#include "game/kitchen/KitchenFrame.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/UserSettings.h"
#include "game/kitchen/DishFinale.h"
#include "game/EffectHelpers.h"
#include "game/GameApp.h"
#include "game/GlobalVariables.h"
#include "game/Plinkad.h"
#include "game/TapTargets.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/SettingPanel.h"

using namespace eng;

namespace {
Vec2 topCentre() {
  Size s = Director::instance().winSize();
  return {s.width / 2, s.height};
}
}  // namespace

KitchenLook KitchenLook::pizzaFrame(int level, int* counter, std::weak_ptr<Hand_Indication>* hint,
                                    std::weak_ptr<SettingPanel>* panel) {
  return {.frame = Frame::A,
          .level = level,
          .stageCounter = counter,
          .hintHandle = hint,
          .hintZ = 100,
          .panelHandle = panel,
          .panelZ = 100,
          .background = "Pizza_BG.png",
          .backgroundAtCentre = true,
          .carrier = Carrier::SecondBackgroundBehind,
          .next = NextStyle::PulseSlow,
          .press = Press::Bounce,
          .dummyHitBox = true,
          .lock = Lock::AllEvents};
}

KitchenLook KitchenLook::cakeFrame(int level, int* counter, std::weak_ptr<Hand_Indication>* hint,
                                   std::weak_ptr<SettingPanel>* panel) {
  return {.frame = Frame::B,
          .level = level,
          .stageCounter = counter,
          .hintHandle = hint,
          .hintZ = 10,
          .panelHandle = panel,
          .panelZ = 50,
          .panelMove = PanelMove::NextLeftAndDown,
          .background = "SCV_BG.png",
          .backgroundAtCentre = false,
          .carrier = Carrier::SecondBackground,
          .next = NextStyle::PulseFast,
          .press = Press::Wait,
          .pressLock = 1.0f,
          .lock = Lock::BeganOnly};
}

KitchenFrame::KitchenFrame(KitchenLook look) : look_(look) {}

bool KitchenFrame::init() {
  if (!Layer::init()) return false;
  const bool frameB = look_.frame == KitchenLook::Frame::B;

  // No rewarded-video listener in a kitchen.
  Plinkad::removePlinkadRewardListener();

  // The hint overlay.
  auto hint = Hand_Indication::create();
  hint_ = hint.get();
  if (look_.hintHandle) *look_.hintHandle = hint;
  addChild(hint, look_.hintZ);

  // The completion panel, with its buttons moved for this screen.
  auto panel = SettingPanel::create();
  panel_ = panel.get();
  if (look_.panelHandle) *look_.panelHandle = panel;
  addChild(panel, look_.panelZ);
  Sprite* menu = panel_->menuButton();
  Sprite* next = panel_->nextButton();
  switch (look_.panelMove) {
    case KitchenLook::PanelMove::NextLeftAndDown:
      next->setPosition(next->position().x - 1240, next->position().y - 150);
      break;
    case KitchenLook::PanelMove::MenuRightNextDown:
      menu->setPosition(menu->position().x + 1240, menu->position().y);
      next->setPosition(next->position().x, next->position().y - 150);
      next->setVisible(true);
      break;
    case KitchenLook::PanelMove::None:
      break;
  }

  // Frame B listens before it builds anything.
  if (frameB) registerInput();

  // The background.
  background_ = createSprite(this, look_.background, look_.backgroundAtCentre ? screenCentre() : Vec2{700, 384}, 1, 1, 0);

  // Frame B kitchens: the hidden, pulsing next button.
  if (frameB && look_.next == KitchenLook::NextStyle::PulseFast) makeNextButton();

  // The banner allowance now and every second, run by the banner carrier.
  switch (look_.carrier) {
    case KitchenLook::Carrier::SecondBackgroundBehind:
      bannerCarrier_ = createSprite(this, look_.background, screenCentre(), 1, 1, -1);
      break;
    case KitchenLook::Carrier::SecondBackground:
      bannerCarrier_ = createSprite(this, look_.background, {700, 384}, 1, 1, 0);
      break;
    case KitchenLook::Carrier::Background:
      bannerCarrier_ = background_;
      break;
    case KitchenLook::Carrier::ShopTable:
      bannerCarrier_ = createSprite(shopTableParent(), "SV_BGShop1Table.png", {700, 406}, 1, 1, 0);
      break;
  }
  GameApp::GetBannerHeight(this);
  bannerCarrier_->runAction(RepeatForever::create(
      Sequence::create(DelayTime::create(1.0), CallFunc::create([this] { GameApp::GetBannerHeight(this); }))));

  // Frame B kitchens: the empty drag proxy, parked far away (kept here while the stage is
  // built, then owned by the stage's viewRoot).
  std::shared_ptr<Sprite> proxy;
  if (frameB && look_.stageCounter) {
    proxy = Sprite::create();
    proxy->setPosition(kParked);
    dragItem_ = proxy.get();
  }

  // The stage named by the counter; one the table does not build builds nothing.
  stage_ = look_.stageCounter ? *look_.stageCounter : 1;
  if (const Stage* row = stage(); row && row->object) row->object->build();
  if (proxy) {
    if (viewRoot_)
      viewRoot_->addChild(proxy, 10);
    else
      dragItem_ = nullptr;  // no stage, nothing to drag: never a handle to a freed proxy
  }

  // Frame A, after the stage: its next button, the drag probe and the dragged picture, input.
  if (!frameB) {
    makeNextButton();
    if (look_.dummyHitBox) {
      dummy_ = createSprite(this, "Dummy.png", {684, 384}, 1, 1, -20);
      dragItem_ = createSprite(this, "Hand_Indication.png", kParked, 1, 1, 20);
    }
    registerInput();
  }
  return true;
}

void KitchenFrame::makeNextButton() {
  switch (look_.next) {
    case KitchenLook::NextStyle::PulseSlow:
      nextButton_ = createSprite(this, "SCV_NextButton.png", {1316, 100}, 1, 1, 0);
      nextButton_->setOpacity(0);
      pulseSlowly(nextButton_);
      break;
    case KitchenLook::NextStyle::DonutStill:
      nextButton_ = createSprite(this, "SCV_NextButton.png", {1318, 178}, 1, 1, 0);
      nextButton_->setVisible(false);
      break;
    case KitchenLook::NextStyle::PulseFast:
      nextButton_ = createSprite(this, "SCV_NextButton.png", {1300, 200}, 1, 1, 10);
      nextButton_->setVisible(false);
      nextButton_->runAction(
          RepeatForever::create(Sequence::create(ScaleTo::create(0.1, 1.1f), ScaleTo::create(0.1, 1.0f))));
      break;
    case KitchenLook::NextStyle::None:
      break;
  }
}

void KitchenFrame::registerInput() {
  auto touch = std::make_shared<TouchListener>();
  const bool lockAll = look_.lock == KitchenLook::Lock::AllEvents;
  touch->onBegan = [this](const Touch& t) {
    touchPoint = convertToNodeSpace(t.location());
    // Where this touch began, even during a lock: a touch that began then and ends after it
    // must not be measured from an earlier touch's start (a scroll would count as a tap).
    touchStart = touchPoint;
    if (isTouchLocked() || !stageAnswers()) return true;
    // The next button comes first, in every stage.
    if (!tapNextButton(touchPoint)) touchBegan(touchPoint);
    return true;
  };
  touch->onMoved = [this, lockAll](const Touch& t) {
    touchPoint = convertToNodeSpace(t.location());
    if (stageAnswers() && !(lockAll && isTouchLocked())) touchMoved(touchPoint);
  };
  touch->onEnded = [this, lockAll](const Touch& t) {
    touchPoint = convertToNodeSpace(t.location());
    if (stageAnswers() && !(lockAll && isTouchLocked())) touchEnded(touchPoint);
  };
  // A touch the system takes away (a call, the window losing focus) ends like a release, so
  // whatever the child was dragging drops or slides back instead of staying under no finger.
  touch->onCancelled = touch->onEnded;
  addTouchListener(touch);
  // The screen's own key handler does nothing: the back key belongs to the panel's menu.
  addKeyListener(std::make_shared<KeyListener>());
  Director::instance().dispatcher().setEnabled(true);
}

bool KitchenFrame::isTouchLocked() const {
  if (leaving_ || advancing_) return true;
  switch (look_.lock) {
    case KitchenLook::Lock::BeganOnly:
    case KitchenLook::Lock::AllEvents:
      return background_ && background_->isRunningAction();
    default:
      return false;
  }
}

void KitchenFrame::lockTouches(float seconds) {
  if (look_.lock == KitchenLook::Lock::InputSwitch) {
    Director::instance().dispatcher().setEnabled(false);
    scheduleOnce([this](float) { TouchEnable(); }, "TouchEnable", seconds);
  } else if (look_.lock != KitchenLook::Lock::None) {
    background_->runAction(DelayTime::create(seconds));
  }
}

void KitchenFrame::TouchEnable() { Director::instance().dispatcher().setEnabled(true); }

Vec2 KitchenFrame::inParentOf(const Node* node, Vec2 layerPoint) const {
  const Node* parent = node->parent();
  if (!parent || parent == this) return layerPoint;
  return parent->convertToNodeSpace(convertToWorldSpace(layerPoint));
}

bool KitchenFrame::touches(const Node* node, Vec2 layerPoint) const {
  if (!node) return false;
  if (isTapTarget(node)) return tapHits(node, convertToWorldSpace(layerPoint));  // a finger-sized area
  return node->boundingBox().containsPoint(inParentOf(node, layerPoint));
}

void KitchenFrame::hideHint() { hint_->HideHand(); }

void KitchenFrame::failedDrop(Node* object, Vec2 home, std::function<void()> afterReturn) {
  object->setTag(0);
  Audio::instance().playEffect("Panel Exit.mp3");
  lockTouches(0.6f);
  object->runAction(Sequence::create(MoveTo::create(0.5, home), CallFunc::create(std::move(afterReturn))));
}

const Stage* KitchenFrame::stage() const {
  for (const Stage& s : stages_)
    if (s.number == stage_) return &s;
  return nullptr;
}

void KitchenFrame::moveToStage(int number) {
  stage_ = number;
  if (look_.stageCounter) *look_.stageCounter = number;
}

void KitchenFrame::touchBegan(Vec2 point) {
  if (const Stage* s = stage(); s && s->object) s->object->began(point);
}

void KitchenFrame::touchMoved(Vec2 point) {
  if (const Stage* s = stage(); s && s->object) s->object->moved(point);
}

void KitchenFrame::touchEnded(Vec2 point) {
  if (const Stage* s = stage(); s && s->object) s->object->ended(point);
}

void KitchenFrame::stageHint(int kind) {
  if (leaving_) return;
  if (const Stage* s = stage(); s && s->object) s->object->hint(kind);
}

// --- The next button and the stage advance.

bool KitchenFrame::tapNextButton(Vec2 point) {
  Sprite* next = nextButton_;
  if (!next || !next->isVisible() || !touches(next, point)) return false;
  if (look_.press == KitchenLook::Press::Bounce && next->opacity() != 255) return false;
  // A press already under way takes no second tap: without this a tap between the end of the
  // lock and the end of the press would advance twice.
  if (next->actionByTag(kNextPressTag)) return false;
  TapSound();
  const Stage* row = stage();
  const bool throughLoading = row && row->next == Advance::Loading;
  // The busy window: the stage is over from this tap; only a row that moves on opens it (a
  // next button that does nothing from here must not freeze the stage).
  if (row && look_.stageCounter && row->next != Advance::None) advancing_ = true;
  ActionPtr press;
  switch (look_.press) {
    case KitchenLook::Press::Bounce:
      lockTouches(look_.pressLock);
      // It fades before the advance: a stage that leaves the layer stops every action here.
      press = Sequence::create(ScaleTo::create(0.3, 0.9f), ScaleTo::create(0.3, 1.0f),
                               CallFunc::create([next] { next->setOpacity(0); }),
                               CallFunc::create([this] { advanceStage(); }));
      break;
    case KitchenLook::Press::Wait:
      background_->runAction(
          Sequence::create(DelayTime::create(look_.pressLock), CallFunc::create([this] { advanceStage(); })));
      return true;
    case KitchenLook::Press::Pulse:
      hint_->Particle(screenCentre(), 0.2f, true);
      lockTouches(look_.pressLock);
      if (throughLoading)
        press = Sequence::create(DelayTime::create(1.0), CallFunc::create([this] { advanceStage(); }));
      else
        press = Sequence::create(ScaleTo::create(0.2, 0.85f), ScaleTo::create(0.2, 1.0f), DelayTime::create(1.5),
                                 CallFunc::create([this] { advanceStage(); }));
      break;
  }
  press->setTag(kNextPressTag);
  next->runAction(std::move(press));
  return true;
}

bool KitchenFrame::isLeaving() const {
  if (leaving_) return true;
  Director& director = Director::instance();
  const Scene* running = director.runningScene();
  return director.isInTransition() || !running || parent() != running;
}

void KitchenFrame::onLeaving() {
  leaving_ = true;
  stopEverything(this);
  Layer::onLeaving();
}

void KitchenFrame::stopEverything(Node* node) {
  node->stopAllActions();
  node->unscheduleAll();
  for (const auto& child : node->children()) stopEverything(child.get());
}

void KitchenFrame::advanceStage() {
  // The child already left through the menu: the counter stays where the level select put it.
  if (isLeaving()) return;
  const Stage* row = stage();
  if (!row || !look_.stageCounter || row->next == Advance::None) return;
  if (row->next == Advance::InLayer) {
    if (row->object) row->object->nextInLayer();
    return;
  }
  const Advance next = row->next;
  *look_.stageCounter = stage_ + 1;
  switch (next) {
    case Advance::Loading:
      goToLoading();
      break;
    case Advance::Fade:
      Director::instance().replaceScene(freshKitchen_(), Transition::fade(0.5f));
      break;
    default:
      Director::instance().replaceScene(freshKitchen_());
      break;
  }
}

void KitchenFrame::goToLoading() {
  Director::instance().replaceScene(LoadingScreen::createScene(whichLevel), Transition::progressInOut(1.0f));
}

void KitchenFrame::finaleBurst() {
  Vec2 at = look_.finaleAt.x < 0 ? screenCentre() : look_.finaleAt;
  if (look_.frame == KitchenLook::Frame::B) at = topCentre();
  hint_->Particle(at, 0, true);
}

void KitchenFrame::handOverToPanel() {
  if (dishDone_ || leaving_) return;  // a dish ends once: a second end would skip a level
  dishDone_ = true;
  // The end-of-dish burst.
  finaleBurst();
  // The dish's finale, under the panel, while the panel waits for the child's tap.
  if (*look_.finaleDish) DishFinale::play(this, look_.finaleDish, look_.finaleLine, look_.panelZ - 1);
  // The completion panel's next button shows and pulses.
  Sprite* next = panel_->nextButton();
  next->setVisible(true);
  next->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.2, 0.85f), ScaleTo::create(0.2, 1.0f))));
  // The game moves on: the next level and its shopping, or after the last level the level
  // select; levels 4 and 5 stay open once their dish is done.
  if (look_.level == 5) {
    whichLevel = 0;
    isShoppingView = false;
    userSettings().setBool(levelOpenKey(5), true);
  } else if (look_.level >= 1) {
    whichLevel += 1;
    isShoppingView = true;
    if (look_.level == 4) userSettings().setBool(levelOpenKey(4), true);
  }
}

// --- What the kitchens' stages share.

ParticleSystem* KitchenFrame::addStoppedEmitter(Node* parent, const char* file, Vec2 at, int z) {
  auto emitter = ParticleSystem::create(file);
  emitter->stopSystem();
  emitter->setPosition(at);
  ParticleSystem* raw = emitter.get();
  parent->addChild(emitter, z);
  return raw;
}

void KitchenFrame::pulseSlowly(Node* node) {
  node->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.5, 0.9f), ScaleTo::create(0.5, 1.0f))));
}

void KitchenFrame::showNextButton() {
  nextButton_->setVisible(true);
  nextButton_->setOpacity(kReady);
}

void KitchenFrame::celebrateStep(Vec2 at) { hint_->Particle(at, 0.0f, false); }
