// The burger kitchen's frying stage (FryingStage.h).
#include "game/kitchens/burger/FryingStage.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/ScrollView.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchen/ThumbList.h"
#include "game/kitchens/burger/BurgerViewNew.h"

using namespace eng;

namespace burger {

namespace {
constexpr int kOil = 1;
constexpr int kSalt = 2;
constexpr Vec2 kPattyPlace{678, 337};
constexpr float kPattyDrop = 50;  // a chosen patty lands from this high
constexpr float kPattyListHeight = 760;
// The six thumbs stand 120 apart, so with a list height of 760 the first is 80 below the top and
// the last 80 above the bottom.
constexpr float kPattyThumbY[] = {680, 560, 440, 320, 200, 80};
constexpr Vec2 kTurnerDown{853, 348};

// kind is the patty's number, 1 to 6. side is 1 when it lands in the pan, 2 once the stove has
// heated it and 3 after the second turn, so kind 4 at side 2 gives BMake_S3_StoveItems_4_2.png.
std::string pattyPicture(int kind, int side) { return format("BMake_S3_StoveItems_%d_%d.png", kind, side); }

// The list jumps to its top, rolls down to its bottom over 1 s and becomes scrollable.
void revealList(ScrollView* list) {
  list->setTouchEnabled(false);
  list->jumpToTop();
  list->scrollToBottom(1, true);
  list->setTouchEnabled(true);
}
}  // namespace

FryingStage::FryingStage(BurgerViewNew& kitchen) : KitchenStage(kitchen), tools_(kitchen) {}

// The pan, oil, patty and pan front share z 0, so the order of creation decides what covers what;
// moving a line here can put the oil or the patty in front of the pan's rim.
void FryingStage::build() {
  createSprite(&kitchen(), "BMake_S3_Stove.png", {674, 244}, 1, 1, 0);
  view_.pan = createSprite(&kitchen(), "PV_S4_Pan.png", {645, 348}, 1, 1, 0);
  // Starts at scale 0 and so can't be seen until pourOil() grows it to full size.
  view_.oil = createSprite(&kitchen(), "PV_S4_Pan_Oil.png", {645, 352}, 0, 0, 0);
  view_.fire = BurgerViewNew::addStoppedEmitter(&kitchen(), "BurgerFrieParticle.plist", {645, 352}, 0);
  // Waits kOffstage above its working place until switchStoveOn() lowers it to kTurnerDown.
  view_.turner =
      createSprite(&kitchen(), "BMake_S3_zaro.png", {kTurnerDown.x, kTurnerDown.y + BurgerViewNew::kOffstage}, 1, 1, 0);
  view_.turner->setOpacity(BurgerViewNew::kUsed);
  // Kind 1 only fills the sprite while it is hidden; choosePatty() sets the real picture before
  // showing it.
  view_.patty = createSprite(&kitchen(), pattyPicture(1, 1), kPattyPlace, 1, 1, 0);
  view_.patty->setVisible(false);
  createSprite(&kitchen(), "PV_S4_Pan_Front.png", {645, 348}, 1, 1, 0);  // over the oil and the patty
  view_.stoveButton = createSprite(&kitchen(), "BMake_S3_Stove_Btn_1.png", {535, 180}, 1, 1, 0);
  view_.stoveButton->setOpacity(BurgerViewNew::kUsed);
  view_.stoveLight = createSprite(&kitchen(), "BMake_S3_StoveLight_1.png", {587, 179}, 1, 1, 0);

  tools_.addFromPanel(
      {
          {"PV_PnlTool_Oil.png", "PV_UseTool_Oil.png", {1052, 253}},
          {"PV_PnlTool_Salt.png", "PV_UseTool_salt.png", {1061, 246}},
      },
      1);
  // The emitter is a child of the salt's sprite, so it moves and turns with it. At the pouring
  // angle of -145 the two rotations add up to -355, which leaves the emitter only 5 degrees from
  // upright.
  view_.salt = BurgerViewNew::addStoppedEmitter(tools_.tool(kSalt).use, "SaltParticle.plist", {23, 92}, 20);
  view_.salt->setRotation(-210);

  // Starts kPanelTravel to the right of its place; pattyPanelComes() brings it in and
  // pattyChosen() sends it back by the same distance.
  view_.pattyPanel =
      createSprite(&kitchen(), "PV_S6_SidePanel.png",
                   {BurgerViewNew::kPanelIn.x + BurgerViewNew::kPanelTravel, BurgerViewNew::kPanelIn.y}, 1, 1, 15);
  view_.pattyDone = createSprite(view_.pattyPanel, "Popup_done.png", {9, 486}, 1, 1, 15);
  view_.pattyDone->setVisible(false);
  BurgerViewNew::pulseSlowly(view_.pattyDone);
  view_.pattyList = addThumbList(view_.pattyPanel, sideListLook(view_.pattyPanel, kPattyListHeight));
  const float thumbX = view_.pattyList->innerContainerSize().width / 2 + 5;
  // j counts from 1 because it is also the number in the picture's name and the value kept in
  // storeCookItm; only the array index is one less.
  for (int j = 1; j <= 6; ++j)
    view_.pattyThumbs[static_cast<size_t>(j - 1)] =
        createSprite(view_.pattyList->innerContainer(), format("BMake_S3_PnlTool_%d.png", j),
                     {thumbX, kPattyThumbY[j - 1]}, 1, 1, 0);

  view_.turns = 0;
  tools_.setHintTarget(view_.pan, Hand_Indication::kForever);
  // Only the oil enters now. The salt stays away until pattyTurned() calls for it.
  fryToolEnters(kOil);
}

// --- Touches.

void FryingStage::began(Vec2 point) {
  // The current tool on the side panel.
  if (tools_.pick(point)) return;
  // The patty panel's done button.
  if (view_.pattyDone->isVisible() && kitchen().touches(view_.pattyDone, point)) {
    pattyChosen();
    return;
  }
  // The stove's button.
  if (view_.stoveButton->opacity() == BurgerViewNew::kReady && kitchen().touches(view_.stoveButton, point)) {
    TapSound();
    kitchen().hideHint();
    // Set before the switch runs, so a second tap during its animation finds the button unusable.
    view_.stoveButton->setOpacity(BurgerViewNew::kUsed);
    // The button becomes usable twice: after the patty is chosen, with turns at 0, and after the
    // second turn, with turns at 2. The count alone tells switching on from switching off.
    if (view_.turns == 2)
      switchStoveOff();
    else
      switchStoveOn();
    return;
  }
  // The turner.
  if (view_.turner->opacity() == BurgerViewNew::kReady && kitchen().touches(view_.turner, point)) turnPatty();
}

void FryingStage::moved(Vec2 point) {
  if (!tools_.drag(point) || !tools_.probeTouches(view_.pan->boundingBox())) return;
  // Only the oil needs this: it leaves the screen at the height where it was dropped, while the
  // salt leaves at the height of its home.
  const Vec2 dropAt = tools_.current()->use->position();
  tools_.startUse();
  if (tools_.currentNumber() == kOil)
    pourOil(dropAt);
  else
    sprinkleSalt();
}

void FryingStage::ended(Vec2 point) {
  // The failed drop: this kitchen's tools go back with the entry sound, not the panel's.
  if (tools_.isHeld()) {
    ToolFlow::Tool& t = *tools_.current();
    t.use->setTag(0);
    t.state = ToolFlow::State::Waiting;  // not to be picked while it flies back
    Audio::instance().playEffect("Tool Entry & Exit 1.mp3");
    // Slightly longer than the 0.5 s flight home, so no touch interferes with the tool on its way.
    kitchen().lockTouches(0.6f);
    Sprite* panel = t.panel;
    // The panel picture reappears before the dragged one is parked, so the tool doesn't blink out
    // at home. The callback refers to the tool itself, not to a copy, so the tool must stay in
    // place in tools_ until the flight ends.
    t.use->runAction(Sequence::create(MoveTo::create(0.5, t.home), CallFunc::create([this, &t, panel] {
                                        panel->setVisible(true);
                                        t.state = ToolFlow::State::Ready;
                                        tools_.showHint();
                                      }),
                                      Place::create(BurgerViewNew::kParked)));
  }
  // Thumbs are numbered from 1, so 0 means that none was tapped.
  if (int j = kitchen().thumbTapped(view_.pattyList, view_.pattyThumbs, point)) choosePatty(j);
}

// --- The two tools: they slide in with the entry sound, not through the panel's entry.

void FryingStage::fryToolEnters(int k) {
  // The tool waits 0.5 s, slides for 0.5 s and can be picked only after it lands. The hint also
  // has to wait for the landing, because it starts from the panel sprite's position at that
  // moment.
  ToolFlow::Tool& t = tools_.tool(k);
  Sprite* panel = t.panel;
  panel->runAction(Sequence::create(DelayTime::create(0.5),
                                    CallFunc::create([] { Audio::instance().playEffect("Tool Entry & Exit 1.mp3"); }),
                                    EaseBackOut::create(MoveTo::create(0.5, t.home)), CallFunc::create([this, panel] {
                                      kitchen().hint()->OneWayMove(panel->position(), view_.pan->position(), 0, 0.0f,
                                                                   1.0f, Hand_Indication::kForever);
                                      panel->setOpacity(BurgerViewNew::kReady);
                                      tools_.readyInPlace();
                                    })));
}

// The bottle moves and tilts for 1 s, pours for 3 s, then straightens and leaves in another 1 s.
// The pour runs on the oil sprite beside this sequence, so its ScaleTo and the DelayTime below
// must keep the same 3 s.
void FryingStage::pourOil(Vec2 dropAt) {
  Sprite* use = tools_.tool(kOil).use;
  auto pour = [this] {
    Audio::instance().playEffect("pipette_drop.mp3", true);
    view_.oil->runAction(Sequence::create(ScaleTo::create(3, 1.0f), CallFunc::create([this] {
                                            // The dripping sound loops and would go on without
                                            // this; the call silences every other effect as well.
                                            Audio::instance().stopAllEffects();
                                            kitchen().celebrateStep(view_.pan->position());
                                          })));
  };
  use->runAction(
      Sequence::create(MoveTo::create(0.5, {753, 355}), EaseBackIn::create(RotateBy::create(0.5, -75)),
                       CallFunc::create(pour), DelayTime::create(3), EaseBackOut::create(RotateBy::create(0.5, 75)),
                       EaseBackIn::create(MoveTo::create(0.5, {dropAt.x + BurgerViewNew::kOffstage, dropAt.y})),
                       CallFunc::create([this] {
                         tools_.finish();  // the salt comes after the first turn
                         pattyPanelComes();
                       })));
}

void FryingStage::sprinkleSalt() {
  ToolFlow::Tool& t = tools_.tool(kSalt);
  Sprite* use = t.use;
  // Each shake takes 0.6 s and returns to its start, so five fill exactly the 3 s that the main
  // sequence waits. A change to either needs the other changed too.
  auto shake = [this, use] {
    view_.salt->resetSystem();
    Audio::instance().playEffect("flourPouring.mp3", true);
    use->runAction(Repeat::create(Sequence::create(MoveBy::create(0.3, {-20, -20}), MoveBy::create(0.3, {20, 20})), 5));
  };
  auto salted = [this] {
    Audio::instance().stopAllEffects();
    kitchen().celebrateStep(view_.pan->position());
    view_.salt->stopSystem();
  };
  // Runs once the salt is off the screen. It hands control back to the turner, which turnPatty()
  // had made unusable after the first turn.
  auto turnerReady = [this, use] {
    tools_.finish();
    view_.turner->setOpacity(BurgerViewNew::kReady);
    kitchen().pointAt({view_.turner->position().x + 50, view_.turner->position().y + 30});
    use->setPosition(BurgerViewNew::kParked);
  };
  use->runAction(
      Sequence::create(Spawn::create(MoveTo::create(0.5, {753, 435}), RotateTo::create(0.5, -145)),
                       CallFunc::create(shake), DelayTime::create(3), CallFunc::create(salted), DelayTime::create(0.5),
                       EaseBackIn::create(RotateTo::create(0.5, 0)),
                       EaseBackIn::create(MoveTo::create(0.5, {t.home.x + BurgerViewNew::kOffstage, t.home.y})),
                       CallFunc::create(turnerReady)));
}

// --- The patty panel.

void FryingStage::pattyPanelComes() {
  // The list starts rolling only when the panel has arrived, so the child sees all of the
  // movement.
  view_.pattyPanel->runAction(Sequence::create(EaseBackOut::create(MoveTo::create(0.5, BurgerViewNew::kPanelIn)),
                                               CallFunc::create([this] { revealList(view_.pattyList); })));
}

void FryingStage::choosePatty(int j) {
  TapSound();
  // Covers the thumb's 0.6 s bounce and the patty's 0.5 s fall.
  kitchen().lockTouches(0.6f);
  // Resetting all the thumbs first leaves just the newest choice marked.
  for (Sprite* thumb : view_.pattyThumbs) thumb->setOpacity(BurgerViewNew::kReady);
  Sprite* thumb = view_.pattyThumbs[static_cast<size_t>(j - 1)];
  thumb->setOpacity(BurgerViewNew::kChosen);
  thumb->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(0.3, 0.8f)), ScaleTo::create(0.3, 1.0f)));
  storeCookItm = j;
  // The fall is a relative move, so a former one still running would add to the new one and carry
  // the patty below its place. From a clean start it falls from y 387 to 337.
  view_.patty->stopAllActions();
  view_.patty->setPicture(pattyPicture(j, 1));
  view_.patty->setVisible(true);
  view_.patty->setPosition(kPattyPlace.x, kPattyPlace.y + kPattyDrop);
  view_.patty->runAction(MoveBy::create(0.5, {0, -kPattyDrop}));
  // Appears with the first choice, so the panel can't be closed without a patty.
  view_.pattyDone->setVisible(true);
}

void FryingStage::pattyChosen() {
  TapSound();
  kitchen().lockTouches(1);
  kitchen().celebrateStep(view_.patty->position());
  view_.pattyPanel->runAction(Sequence::create(
      EaseBackIn::create(MoveBy::create(0.5, {BurgerViewNew::kPanelTravel, 0})), CallFunc::create([this] {
        // The stove button wakes up only after the panel has left; the touch lock of 1 s outlasts
        // that 0.5 s slide.
        view_.stoveButton->setOpacity(BurgerViewNew::kReady);
        pointAtStoveButton();
      })));
}

// --- The stove and the turner.

void FryingStage::switchStoveOn() {
  view_.stoveButton->setPicture("BMake_S3_Stove_Btn_2.png");
  view_.stoveLight->setPicture("BMake_S3_StoveLight_2.png");
  Audio::instance().playEffect("fire_just_before_lights.mp3");
  // The whole 3.5 s is the busy lock: it runs on the background.
  kitchen().background()->runAction(
      Sequence::create(DelayTime::create(0.5), CallFunc::create([this] {
                         Audio::instance().playEffect("fire_on.mp3", true);
                         view_.fire->resetSystem();
                       }),
                       DelayTime::create(3), CallFunc::create([this] {
                         // Changes 3.5 s after the tap; the turner then needs another 0.5 s to
                         // come down before it can be used.
                         view_.patty->setPicture(pattyPicture(storeCookItm, 2));
                         view_.turner->runAction(Sequence::create(
                             EaseBackOut::create(MoveTo::create(0.5, kTurnerDown)), CallFunc::create([this] {
                               kitchen().pointAt({view_.turner->position().x + 50, view_.turner->position().y + 30});
                               view_.turner->setOpacity(BurgerViewNew::kReady);
                             })));
                       })));
}

void FryingStage::turnPatty() {
  TapSound();
  // Covers the patty's 0.5 s jump and the turner's 0.7 s swing, after which pattyTurned() runs
  // with the patty already back in the pan.
  kitchen().lockTouches(1);
  // Stays unusable until the salt has been sprinkled, or for good after the second turn.
  view_.turner->setOpacity(BurgerViewNew::kUsed);
  kitchen().hideHint();
  Audio::instance().playEffect("Tool Entry & Exit 1.mp3");
  // Up in the air and over: the patty flips while it jumps.
  view_.patty->runAction(Sequence::create(
      Spawn::create(JumpBy::create(0.5, {0, 0}, 300, 1),
                    Sequence::create(ScaleTo::create(0.25, 1.0f, -1.0f), ScaleTo::create(0.25, 1.0f, 1.0f))),
      CallFunc::create([this] { view_.patty->setRotation(0); })));
  view_.turner->runAction(Sequence::create(EaseBackOut::create(RotateBy::create(0.5, 45)), RotateTo::create(0.2, 0),
                                           CallFunc::create([this] { pattyTurned(); })));
}

void FryingStage::pattyTurned() {
  // The first turn finds 0 and brings in the salt; the second finds 1 and leaves the count at 2,
  // the value began() looks for when the stove button is tapped.
  const int before = view_.turns++;
  if (before == 0) {
    fryToolEnters(kSalt);
    return;
  }
  // The second turn: the turner leaves, and a second later the patty is done on both sides.
  view_.turner->runAction(Sequence::create(
      DelayTime::create(1), CallFunc::create([] { Audio::instance().playEffect("Tool Entry & Exit 1.mp3"); }),
      MoveBy::create(0.5, {BurgerViewNew::kOffstage, 0}), CallFunc::create([this] {
        // The last wait runs on the background, like the one in switchStoveOn(). The patty gets
        // its final picture 2.5 s after the turn: 1 s of waiting, 0.5 s for the turner to leave
        // and 1 s here.
        kitchen().background()->runAction(Sequence::create(DelayTime::create(1), CallFunc::create([this] {
                                                             kitchen().celebrateStep(view_.patty->position());
                                                             view_.patty->setPicture(pattyPicture(storeCookItm, 3));
                                                             pointAtStoveButton();
                                                             view_.stoveButton->setOpacity(BurgerViewNew::kReady);
                                                           })));
      })));
}

void FryingStage::switchStoveOff() {
  view_.stoveButton->setPicture("BMake_S3_Stove_Btn_1.png");
  view_.stoveLight->setPicture("BMake_S3_StoveLight_1.png");
  // The flame was started without an end, so it has to be stopped explicitly.
  view_.fire->stopSystem();
  Audio::instance().stopAllEffects();
  kitchen().celebrateStep(view_.fire->position());
  kitchen().background()->runAction(
      Sequence::create(DelayTime::create(0.5), CallFunc::create([this] { kitchen().showNextButton(); })));
}

void FryingStage::pointAtStoveButton() {
  kitchen().pointAt({view_.stoveButton->position().x, view_.stoveButton->position().y - 10});
}

}  // namespace burger
