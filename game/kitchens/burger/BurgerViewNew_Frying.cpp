// Stage 3 of the burger kitchen: oil into the pan, the child chooses a patty from the side
// panel, switches the stove on, turns the patty with the turner, salts it, turns it again and
// switches the stove off. storeCookItm keeps the patty chosen for the assembly.
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/ScrollView.h"
#include "game/kitchen/ThumbList.h"
#include "game/kitchens/burger/BurgerViewNew.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/kitchen/Hand_Indication.h"

using namespace eng;

namespace {
// Runs the frying as a chain of animations whose closing callbacks open the next touch. Oil leads
// to the patty panel, the panel to the stove button, the lit stove to the turner, the first turn
// to the salt and the salt back to the turner. Opacity doubles as state: kReady on the button or
// the turner lets fryingBegan accept a tap, kUsed makes it ignore one. runCount_ tells the first
// turn from the second, and switching on from switching off.
constexpr int kOil = 1;
constexpr int kSalt = 2;
constexpr Vec2 kPattyPlace{678, 337};
constexpr float kPattyDrop = 50;  // a chosen patty lands from this high
constexpr Vec2 kPanelIn{1317, 420};
// The panel waits this far to the right, at x = 1317 + 500 = 1817, and goes back by the same
// distance once the patty is confirmed.
constexpr float kPanelTravel = 500;
constexpr float kPattyListHeight = 760;
// Centres of the six thumbs from top to bottom, 120 apart; patty j uses entry j - 1.
constexpr float kPattyThumbY[] = {680, 560, 440, 320, 200, 80};
constexpr Vec2 kTurnerDown{853, 348};

// Side 1 is shown when the patty is chosen, side 2 once the stove has burned, side 3 after the
// second turn. Kind 4 with side 2 gives BMake_S3_StoveItems_4_2.png.
std::string pattyPicture(int kind, int side) { return format("BMake_S3_StoveItems_%d_%d.png", kind, side); }
}  // namespace

void BurgerViewNew::buildFrying() {
  createSprite(this, "BMake_S3_Stove.png", {674, 244}, 1, 1, 0);
  pan_ = createSprite(this, "PV_S4_Pan.png", {645, 348}, 1, 1, 0);
  // Starts at scale zero, so the pan looks dry until pourOil grows it to full size.
  panOil_ = createSprite(this, "PV_S4_Pan_Oil.png", {645, 352}, 0, 0, 0);
  fryParticles_ = addStoppedEmitter(this, "BurgerFrieParticle.plist", {645, 352}, 0);
  // Hangs kOffstage above its working place until switchStoveOn lowers it.
  turner_ = createSprite(this, "BMake_S3_zaro.png", {kTurnerDown.x, kTurnerDown.y + kOffstage}, 1, 1, 0);
  turner_->setOpacity(kUsed);
  // Kind 1 is just a placeholder: the sprite stays hidden until choosePatty gives it the chosen
  // picture.
  patty_ = createSprite(this, pattyPicture(1, 1), kPattyPlace, 1, 1, 0);
  patty_->setVisible(false);
  createSprite(this, "PV_S4_Pan_Front.png", {645, 348}, 1, 1, 0);  // over the oil and the patty
  stoveButton_ = createSprite(this, "BMake_S3_Stove_Btn_1.png", {535, 180}, 1, 1, 0);
  stoveButton_->setOpacity(kUsed);
  stoveLight_ = createSprite(this, "BMake_S3_StoveLight_1.png", {587, 179}, 1, 1, 0);

  // The order of the entries gives the tool numbers, so oil must stay first and salt second to
  // match kOil and kSalt.
  tools_.addFromPanel({
      {"PV_PnlTool_Oil.png", "PV_UseTool_Oil.png", {1052, 253}},
      {"PV_PnlTool_Salt.png", "PV_UseTool_salt.png", {1061, 246}},
  }, 1);
  // A child of the salt shaker, so the stream follows it while it tilts and shakes; the position
  // is in the shaker's own coordinates.
  fryingSalt_ = addStoppedEmitter(tools_.tool(kSalt).use, "SaltParticle.plist", {23, 92}, 20);
  fryingSalt_->setRotation(-210);

  pattyPanel_ = createSprite(this, "PV_S6_SidePanel.png", {kPanelIn.x + kPanelTravel, kPanelIn.y}, 1, 1, 15);
  // A child of the panel, so it slides in and out with it. It stays hidden until a patty has been
  // chosen.
  pattyDone_ = createSprite(pattyPanel_, "Popup_done.png", {9, 486}, 1, 1, 15);
  pattyDone_->setVisible(false);
  pulseSlowly(pattyDone_);
  pattyList_ = addThumbList(pattyPanel_, sideListLook(pattyPanel_, kPattyListHeight));
  const float thumbX = pattyList_->innerContainerSize().width / 2 + 5;
  // j counts from 1 because the picture names, thumbTapped and storeCookItm use 1 to 6; the array
  // is indexed with j - 1.
  for (int j = 1; j <= 6; ++j)
    pattyThumbs_[static_cast<size_t>(j - 1)] =
        createSprite(pattyList_->innerContainer(), format("BMake_S3_PnlTool_%d.png", j), {thumbX, kPattyThumbY[j - 1]}, 1, 1, 0);

  // Counts completed turns of the patty, not presses of the stove button.
  runCount_ = 0;
  tools_.setHintTarget(pan_, Hand_Indication::kForever);
  fryToolEnters(kOil);
}

// --- Touches.

void BurgerViewNew::fryingBegan(Vec2 point) {
  // The current tool on the side panel.
  if (tools_.pick(point)) return;
  // The patty panel's done button.
  if (pattyDone_->isVisible() && touches(pattyDone_, point)) {
    // choosePatty is what shows this button, so a patty has been chosen by the time pattyChosen
    // runs.
    pattyChosen();
    return;
  }
  // The stove's button.
  if (stoveButton_->opacity() == kReady && touches(stoveButton_, point)) {
    TapSound();
    hideHint();
    // Blocks a second tap while the stove sequence runs; pattyTurned makes the button ready again
    // after the second turn.
    stoveButton_->setOpacity(kUsed);
    // The first press comes before any turn, with the count at 0, and lights the stove. The button
    // is next ready after two turns, and then the same tap switches it off.
    if (runCount_ == 2)
      switchStoveOff();
    else
      switchStoveOn();
    return;
  }
  // The turner.
  if (turner_->opacity() == kReady && touches(turner_, point)) turnPatty();
}

void BurgerViewNew::fryingMoved(Vec2 point) {
  if (!tools_.drag(point) || !tools_.probeTouches(pan_->boundingBox())) return;
  // Copied before the animation moves the sprite: pourOil later sends the bottle off to the right
  // at this height.
  const Vec2 dropAt = tools_.current()->use->position();
  tools_.startUse();
  if (tools_.currentNumber() == kOil)
    pourOil(dropAt);
  else
    sprinkleSalt();
}

void BurgerViewNew::fryingEnded(Vec2 point) {
  // The failed drop: this kitchen's tools go back with the entry sound, not the panel's.
  if (tools_.isHeld()) {
    Tool& t = *tools_.current();
    t.use->setTag(0);
    t.state = ToolFlow::State::Waiting;  // not to be picked while it flies back
    Audio::instance().playEffect("Tool Entry & Exit 1.mp3");
    // Slightly longer than the 0.5 s flight home, so no touch falls into it.
    lockTouches(0.6f);
    Sprite* panel = t.panel;
    // The panel picture comes back when the flying one reaches home, and that one is then parked
    // out of sight. t is captured by reference, so the tool must stay in place in memory until the
    // flight ends.
    t.use->runAction(Sequence::create(MoveTo::create(0.5, t.home), CallFunc::create([this, &t, panel] {
                                        panel->setVisible(true);
                                        t.state = ToolFlow::State::Ready;
                                        tools_.showHint();
                                      }),
                                      Place::create(kParked)));
  }
  if (int j = thumbTapped(pattyList_, pattyThumbs_, point)) choosePatty(j);
}

// --- The two tools: they slide in with the entry sound, not through the panel's entry.

void BurgerViewNew::fryToolEnters(int k) {
  Tool& t = tools_.tool(k);
  Sprite* panel = t.panel;
  panel->runAction(Sequence::create(
      DelayTime::create(0.5), CallFunc::create([] { Audio::instance().playEffect("Tool Entry & Exit 1.mp3"); }),
      EaseBackOut::create(MoveTo::create(0.5, t.home)), CallFunc::create([this, panel] {
        // The position is read in the callback, after the slide, so the hint starts where the
        // panel has come to rest.
        hint()->OneWayMove(panel->position(), pan_->position(), 0, 0.0f, 1.0f, Hand_Indication::kForever);
        panel->setOpacity(kReady);
        tools_.readyInPlace();
      })));
}

void BurgerViewNew::pourOil(Vec2 dropAt) {
  Sprite* use = tools_.tool(kOil).use;
  auto pour = [this] {
    // The sound loops, so the callback at the end of the oil's growth has to stop it.
    Audio::instance().playEffect("pipette_drop.mp3", true);
    panOil_->runAction(Sequence::create(ScaleTo::create(3, 1.0f), CallFunc::create([this] {
                                          Audio::instance().stopAllEffects();
                                          celebrateStep(pan_->position());
                                        })));
  };
  // The 3 s wait matches the 3 s the oil takes to spread; change both together. The bottle tilts
  // back by the same 75 degrees and leaves, and only then does the patty panel come.
  use->runAction(Sequence::create(MoveTo::create(0.5, {753, 355}), EaseBackIn::create(RotateBy::create(0.5, -75)),
                                  CallFunc::create(pour), DelayTime::create(3),
                                  EaseBackOut::create(RotateBy::create(0.5, 75)),
                                  EaseBackIn::create(MoveTo::create(0.5, {dropAt.x + kOffstage, dropAt.y})),
                                  CallFunc::create([this] {
                                    tools_.finish();  // the salt comes after the first turn
                                    pattyPanelComes();
                                  })));
}

void BurgerViewNew::sprinkleSalt() {
  Tool& t = tools_.tool(kSalt);
  Sprite* use = t.use;
  auto shake = [this, use] {
    fryingSalt_->resetSystem();
    Audio::instance().playEffect("flourPouring.mp3", true);
    // Five shakes of 0.6 s fill the 3 s wait in the sequence below, and each one returns to its
    // start, so the shaker does not drift.
    use->runAction(Repeat::create(Sequence::create(MoveBy::create(0.3, {-20, -20}), MoveBy::create(0.3, {20, 20})), 5));
  };
  auto salted = [this] {
    Audio::instance().stopAllEffects();
    celebrateStep(pan_->position());
    fryingSalt_->stopSystem();
  };
  auto turnerReady = [this, use] {
    tools_.finish();
    // turnPatty left the turner at kUsed; this allows the second turn, now that the salt is on.
    turner_->setOpacity(kReady);
    pointAt({turner_->position().x + 50, turner_->position().y + 30});
    use->setPosition(kParked);
  };
  // The turns are absolute here, so the shaker ends upright at angle 0 whatever angle it had
  // before.
  use->runAction(Sequence::create(Spawn::create(MoveTo::create(0.5, {753, 435}), RotateTo::create(0.5, -145)),
                                  CallFunc::create(shake), DelayTime::create(3), CallFunc::create(salted),
                                  DelayTime::create(0.5), EaseBackIn::create(RotateTo::create(0.5, 0)),
                                  EaseBackIn::create(MoveTo::create(0.5, {t.home.x + kOffstage, t.home.y})),
                                  CallFunc::create(turnerReady)));
}

// --- The patty panel.

void BurgerViewNew::pattyPanelComes() {
  // The thumbs are revealed after the panel has stopped, not while it slides.
  pattyPanel_->runAction(Sequence::create(EaseBackOut::create(MoveTo::create(0.5, kPanelIn)),
                                          CallFunc::create([this] { revealList(pattyList_); })));
}

// May run several times before the done button is tapped; the last choice counts. j must be 1 to
// 6, as fryingEnded filters out 0.
void BurgerViewNew::choosePatty(int j) {
  TapSound();
  lockTouches(0.6f);
  // Clears the mark of an earlier choice before the new thumb gets its own.
  for (Sprite* thumb : pattyThumbs_) thumb->setOpacity(kReady);
  Sprite* thumb = pattyThumbs_[static_cast<size_t>(j - 1)];
  thumb->setOpacity(kChosen);
  thumb->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(0.3, 0.8f)), ScaleTo::create(0.3, 1.0f)));
  storeCookItm = j;
  // The fall is a relative move, so one still running would add to the new one and carry the patty
  // below its place.
  patty_->stopAllActions();
  patty_->setPicture(pattyPicture(j, 1));
  patty_->setVisible(true);
  // Lifted to y = 337 + 50 = 387, then moved down by 50, it lands exactly on kPattyPlace.
  patty_->setPosition(kPattyPlace.x, kPattyPlace.y + kPattyDrop);
  patty_->runAction(MoveBy::create(0.5, {0, -kPattyDrop}));
  pattyDone_->setVisible(true);
}

void BurgerViewNew::pattyChosen() {
  TapSound();
  lockTouches(1);
  celebrateStep(patty_->position());
  pattyPanel_->runAction(Sequence::create(EaseBackIn::create(MoveBy::create(0.5, {kPanelTravel, 0})),
                                          CallFunc::create([this] {
                                            // The stove can be lit only after the panel has gone.
                                            stoveButton_->setOpacity(kReady);
                                            pointAtStoveButton();
                                          })));
}

// --- The stove and the turner.

void BurgerViewNew::switchStoveOn() {
  stoveButton_->setPicture("BMake_S3_Stove_Btn_2.png");
  stoveLight_->setPicture("BMake_S3_StoveLight_2.png");
  Audio::instance().playEffect("fire_just_before_lights.mp3");
  // The whole 3.5 s is the busy lock: it runs on the background.
  background()->runAction(Sequence::create(
      DelayTime::create(0.5), CallFunc::create([this] {
        // Loops on after this sequence has ended.
        Audio::instance().playEffect("fire_on.mp3", true);
        fryParticles_->resetSystem();
      }),
      DelayTime::create(3), CallFunc::create([this] {
        // After 0.5 + 3 s the patty shows its second picture, and the turner comes down only then.
        patty_->setPicture(pattyPicture(storeCookItm, 2));
        turner_->runAction(Sequence::create(EaseBackOut::create(MoveTo::create(0.5, kTurnerDown)), CallFunc::create([this] {
                                              pointAt({turner_->position().x + 50, turner_->position().y + 30});
                                              turner_->setOpacity(kReady);
                                            })));
      })));
}

void BurgerViewNew::turnPatty() {
  TapSound();
  lockTouches(1);
  // Stays so until the salt is done; after the second turn nothing makes the turner ready again.
  turner_->setOpacity(kUsed);
  hideHint();
  Audio::instance().playEffect("Tool Entry & Exit 1.mp3");
  // Up in the air and over: the patty flips while it jumps.
  patty_->runAction(Sequence::create(Spawn::create(JumpBy::create(0.5, {0, 0}, 300, 1),
                                                   Sequence::create(ScaleTo::create(0.25, 1.0f, -1.0f),
                                                                    ScaleTo::create(0.25, 1.0f, 1.0f))),
                                     CallFunc::create([this] { patty_->setRotation(0); })));
  // Takes 0.5 + 0.2 = 0.7 s against the patty's 0.5 s, so pattyTurned runs when the patty is
  // already back in the pan.
  turner_->runAction(Sequence::create(EaseBackOut::create(RotateBy::create(0.5, 45)), RotateTo::create(0.2, 0),
                                      CallFunc::create([this] { pattyTurned(); })));
}

void BurgerViewNew::pattyTurned() {
  // The first turn sees 0 and brings the salt; the second sees 1 and leaves the count at 2, the
  // value fryingBegan takes as the sign to switch off.
  const int before = runCount_++;
  if (before == 0) {
    fryToolEnters(kSalt);
    return;
  }
  // The second turn: the turner leaves, and a second later the patty is done on both sides.
  turner_->runAction(Sequence::create(
      DelayTime::create(1), CallFunc::create([] { Audio::instance().playEffect("Tool Entry & Exit 1.mp3"); }),
      MoveBy::create(0.5, {kOffstage, 0}), CallFunc::create([this] {
        background()->runAction(Sequence::create(DelayTime::create(1), CallFunc::create([this] {
                                                   celebrateStep(patty_->position());
                                                   patty_->setPicture(pattyPicture(storeCookItm, 3));
                                                   pointAtStoveButton();
                                                   // Last step of the chain: until now a tap on the
                                                   // button was ignored, so the stove cannot go off
                                                   // before the patty is done.
                                                   stoveButton_->setOpacity(kReady);
                                                 })));
      })));
}

void BurgerViewNew::switchStoveOff() {
  stoveButton_->setPicture("BMake_S3_Stove_Btn_1.png");
  stoveLight_->setPicture("BMake_S3_StoveLight_1.png");
  fryParticles_->stopSystem();
  Audio::instance().stopAllEffects();
  celebrateStep(fryParticles_->position());
  // Leaves half a second for the celebration before the next button appears.
  background()->runAction(Sequence::create(DelayTime::create(0.5), CallFunc::create([this] { showNextButton(); })));
}

void BurgerViewNew::pointAtStoveButton() { pointAt({stoveButton_->position().x, stoveButton_->position().y - 10}); }
