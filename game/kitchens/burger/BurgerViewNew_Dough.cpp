// Stage 1 of the burger kitchen: flour, an egg, yeast, butter (cut on the machine) and water go
// into the bun machine one after the other; the door closes on them and the machine kneads
// them into a dough ball; sesame seeds go on it and the machine runs a second time.
#include <array>

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressActions.h"
#include "engine/ProgressTimer.h"
#include "game/kitchens/burger/BurgerViewNew.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/Hand_Indication.h"

using namespace eng;

namespace {
// Leads the child through making the dough, one tool at a time. Dragging a tool onto the machine
// starts a timed sequence in useTool, which reveals an ingredient through pourStep, crackEgg or
// cutButter and then asks tools_ for the next tool. After the water, and again after the seeds,
// the sequence hands over to the door, and the door to the button. runCount_ counts the button's
// presses and decides whether a press starts or stops the machine and what follows. Opacity kReady
// marks what may be tapped, so each step has to switch its own sprite on and off.
enum ToolNumber { kFlour = 1, kEgg, kYeast, kButter, kWater, kSeeds };
// The places are points inside the machine picture. Entry 0 belongs to content 1, the flour, and
// the order follows ToolNumber up to the water; the seeds have no entry because they show as a
// different dough ball.
constexpr std::array<Vec2, 5> kContentPlaces{{{235, 280}, {196, 274}, {267, 271}, {224, 259}, {234, 286}}};
// These numbers differ from the tool numbers: water is stream 2 but tool 5. Use them only for the
// particle streams.
enum Stream { kFlourStream = 1, kWaterStream, kYeastStream, kSeedStream };
struct StreamLook {
  const char* file;
  Vec2 at;
  int z;
};
// The entries stand in the order of Stream, so stream 1 is at index 0.
constexpr std::array<StreamLook, 4> kStreams{{{"FlourParticle.plist", {731, 542}, 25},
                                              {"JugWaterPart.plist", {789, 545}, 25},
                                              {"YestParticle.plist", {730, 466}, 20},
                                              {"TalParticle.plist", {770, 559}, 20}}};
constexpr Vec2 kButtonHint{575, 375};
constexpr Vec2 kDoorHint{701, 568};
// The bar waits below the screen; openDoor lifts it by kOffstage and pressButton lowers it by the
// same amount.
constexpr Vec2 kProgressBelow{702, -807};
constexpr float kRunSeconds = 4;
constexpr float kRunPercent = 50;  // each run fills half the bar

void play(const char* sound, bool loop = false) { Audio::instance().playEffect(sound, loop); }
// Each call makes a new action, so several sprites can leave at the same time without sharing one.
ActionPtr leaveRight() { return EaseBackIn::create(MoveBy::create(0.5, {BurgerViewNew::kOffstage, 0})); }
}  // namespace

// The machine's parts all have z 0 and rely on being created from back to front: contents, dough
// balls, front, door. Moving one of these calls changes what covers what.
void BurgerViewNew::buildDough() {
  machine_ = createSprite(this, "BurgerM_Machine_1.png", {694, 368}, 1, 1, 0);
  machine_->setOpacity(kUsed);  // never tapped
  for (size_t k = 0; k < contents_.size(); ++k) {
    contents_[k] = createSprite(machine_, "BurgerM_MachineUseItems_" + std::to_string(k + 1) + ".png", kContentPlaces[k], 1, 1, 0);
    contents_[k]->setOpacity(0);
  }
  const Vec2 centre{machine_->contentSize().width / 2, machine_->contentSize().height / 2};
  doughBall_ = createSprite(machine_, "BurgerM_Machine_Burger_1.png", centre, 1, 1, 0);
  doughBall_->setOpacity(0);
  seededBall_ = createSprite(machine_, "BurgerM_Machine_Burger_2.png", centre, 1, 1, 0);
  seededBall_->setOpacity(0);
  createSprite(machine_, "BurgerM_Machine_2.png", centre, 1, 1, 0);  // the front, over the contents
  door_ = createSprite(machine_, "BurgerM_MachineDoor_1.png", centre, 1, 1, 0);
  door_->setOpacity(kUsed);
  // The button and the light are children of the door, so their places are points in the door
  // picture and they follow its wobble in openDoor.
  machineButton_ = createSprite(door_, "BurgerM_Machine_Btn_1.png", {122, 278}, 1, 1, 0);
  machineButton_->setOpacity(kUsed);
  machineButton_->setVisible(false);
  machineLight_ = createSprite(door_, "BurgerM_Machine_Light_1.png", {75, 299}, 1, 1, 0);
  machineLight_->setVisible(false);

  // The order must match ToolNumber, since tools are looked up by those numbers below and in
  // useTool.
  tools_.addFromPanel({
      {"BurgerM_PnlTool_Flour.png", "BurgerM_UseTool_Flour.png", {1152, 277}},
      {"BurgerM_PnlTool_EggBowl.png", "BurgerM_Use_Egg.png", {1155, 238}},
      {"BurgerM_PnlTool_Yeast.png", "BurgerM_UseTool_Yeast.png", {1152, 247}},
      {"BurgerM_PnlTool_ButterPlat.png", "BurgerM_PlatButter.png", {1156, 239}},
      {"PV_PnlTool_Water.png", "PV_UseTool_WaterJug.png", {1160, 265}},
      {"BurgerM_PnlTool_Powder.png", "BurgerM_PnlTool_Powder.png", {1160, 265}},
  }, 1);
  // The egg bowl and the butter plate stay on the panel: only their egg or butter is taken.
  Sprite* bowl = tools_.tool(kEgg).panel;
  const Vec2 bowlCentre{bowl->contentSize().width / 2, bowl->contentSize().height / 2};
  // Of the two egg pictures only this one becomes the held part; the other stays in the bowl.
  bowlEgg_ = createSprite(bowl, "BurgerM_EggBowlEgg_1.png", bowlCentre, 1, 1, 1);
  createSprite(bowl, "BurgerM_EggBowlEgg_2.png", bowlCentre, 1, 1, 1);
  createSprite(bowl, "BurgerM_PnlTool_EggBowl_1.png", bowlCentre, 1, 1, 1);  // the rim, over the eggs
  tools_.tool(kEgg).heldPart = bowlEgg_;
  Sprite* plate = tools_.tool(kButter).panel;
  plateButter_ = createSprite(plate, "BurgerM_PlatButter.png", {plate->contentSize().width / 2, plate->contentSize().height / 2}, 1, 1, 1);
  tools_.tool(kButter).heldPart = plateButter_;
  Sprite* jug = tools_.tool(kWater).use;
  const Vec2 jugCentre{jug->contentSize().width / 2, jug->contentSize().height / 2};
  // Negative z values put the water behind the jug's front and the jug's back part behind the
  // water.
  createSprite(jug, "PV_UseTool_Water.png", jugCentre, 1, 1, -1);
  createSprite(jug, "PV_UseTool_JugBackPart.png", jugCentre, 1, 1, -2);

  // The emitters are made once and stand still; pourStep starts them with resetSystem and the stop
  // step in useTool ends them.
  for (size_t s = 0; s < kStreams.size(); ++s)
    doughParticles_[s] = addStoppedEmitter(this, kStreams[s].file, kStreams[s].at, kStreams[s].z);
  crackingEgg_ = createSprite(this, "BurgerM_Egg_Anim_1.png", {684, 425}, 1, 1, 1);
  crackingEgg_->setVisible(false);
  eggCrack_ = Animation::create({"BurgerM_Egg_Anim_1.png", "BurgerM_Egg_Anim_2.png", "BurgerM_Egg_Anim_3.png",
                                 "BurgerM_Egg_Anim_4.png"},
                                0.1f);
  butterOnMachine_ = createSprite(this, "BurgerM_PlatButter.png", {706, 544}, 1, 1, 1);
  butterOnMachine_->setVisible(false);
  butterSlice_ = createSprite(this, "BurgerM_ButterCut.png", {686, 534}, 1, 1, 2);
  butterSlice_->setVisible(false);
  // The knife starts off to the right and at kUsed, so a tap does nothing until butterArrives has
  // brought it in.
  butterKnife_ = createSprite(this, "BurgerM_Knief.png", {786 + kOffstage, 570}, 1, 1, 1);
  butterKnife_->setOpacity(kUsed);

  progressFrame_ = createSprite(this, "PV_S7_Progress_1.png", kProgressBelow, 1, 1, 10);
  auto bar = ProgressTimer::create("PV_S7_Progress_2.png");
  bar->setType(ProgressTimer::Type::Bar);
  // The bar changes in width only, and its midpoint at x 0 makes it grow from the left edge.
  bar->setBarChangeRate({1, 0});
  bar->setMidpoint({0, 1});
  bar->setPercentage(0);
  bar->setPosition(progressFrame_->contentSize().width / 2, progressFrame_->contentSize().height / 2);
  // The plain pointer is kept for pressButton; adding the bar to the frame on the next line keeps
  // the object alive.
  progressBar_ = bar.get();
  progressFrame_->addChild(bar, 0);

  runCount_ = 0;
  tools_.setHintTarget(machine_, Hand_Indication::kForever);
  tools_.open();
}

// --- Touches, tested in this order: the current tool, the knife, the door, the button.

void BurgerViewNew::doughBegan(Vec2 point) {
  // A touch that picks up a tool ends here, so it cannot also press something that lies under it.
  if (tools_.pick(point)) return;
  if (butterKnife_->opacity() == kReady && touches(butterKnife_, point)) {
    cutButter();
  } else if (door_->opacity() == kReady && touches(door_, point)) {
    openDoor();
  } else if (machineButton_->opacity() == kReady && (touches(machineButton_, point) || kButtonArea.containsPoint(point))) {
    // A tap in kButtonArea counts as well as one on the button itself, but only while the button
    // is at kReady.
    pressButton();
  }
}

// A tool is used as soon as the probe meets the machine, without waiting for the finger to lift.
// The drop point is noted before the sequence moves the tool, because flour and water later leave
// to the right from near that height.
void BurgerViewNew::doughMoved(Vec2 point) {
  if (!tools_.drag(point) || !tools_.probeTouches(machine_->boundingBox())) return;
  const Vec2 dropAt = tools_.current()->use->position();
  tools_.startUse();
  useTool(tools_.currentNumber(), dropAt);
}

void BurgerViewNew::doughEnded(Vec2) { tools_.release(); }

// --- Using the tools.

void BurgerViewNew::useTool(int k, Vec2 dropAt) {
  // Runs the whole use of tool k as one sequence on its sprite. Flour, egg, yeast and butter lead
  // to the next tool, the egg by way of crackEgg and the butter by way of cutButter; water and
  // seeds lead to the door instead.
  Tool& t = tools_.tool(k);
  Sprite* use = t.use;
  const Vec2 away{dropAt.x + kOffstage, dropAt.y};
  const Vec2 homeAway{t.home.x + kOffstage, t.home.y};
  auto pour = [this, k] { pourStep(k); };
  auto next = [this] { tools_.next(); };
  // The stream number is captured by value because the step runs seconds after useTool has
  // returned.
  auto stop = [this](int stream) { return CallFunc::create([this, stream] { doughParticles(stream)->stopSystem(); }); };
  ActionPtr steps;
  switch (k) {
    case kFlour:
      // The pouring starts after 1 second and the stream stops 2 seconds later. With the further
      // second of waiting this matches the 3 second fade in pourStep, so the bag tips back when
      // the flour is fully visible.
      steps = Sequence::create(MoveTo::create(0.5, {804, 529}), EaseBackIn::create(RotateBy::create(0.5, -45)),
                               CallFunc::create(pour), DelayTime::create(2), stop(kFlourStream), DelayTime::create(1),
                               EaseBackOut::create(RotateBy::create(0.5, 45)), EaseBackIn::create(MoveTo::create(0.5, away)),
                               CallFunc::create(next));
      break;
    case kEgg:
      steps = Sequence::create(MoveTo::create(0.5, {824, 403}), CallFunc::create([use] {
                                 play("pipette_drop.mp3", true);
                                 // Eight beats of 0.2 seconds take 1.6 seconds, which fits into
                                 // the 2 second wait before the egg is lifted. The looping sound
                                 // goes on until crackEgg stops it.
                                 use->runAction(Repeat::create(
                                     Sequence::create(RotateBy::create(0.1, -45), RotateBy::create(0.1, 45)), 8));
                               }),
                               DelayTime::create(2), MoveTo::create(0.5, {689, 611}), CallFunc::create([this, use] {
                                 use->setOpacity(0);
                                 crackEgg();
                               }));
      break;
    case kYeast:
      steps = Sequence::create(Spawn::create(MoveTo::create(0.5, {787, 526}), RotateTo::create(0.5, -95)),
                               CallFunc::create(pour), DelayTime::create(3), stop(kYeastStream), DelayTime::create(0.5),
                               EaseBackIn::create(RotateTo::create(0.5, 0)), EaseBackIn::create(MoveTo::create(0.5, homeAway)),
                               CallFunc::create(next), Place::create(kParked));
      break;
    case kButter:
      // The dragged butter is parked as soon as butterArrives shows the one lying on the machine,
      // so the two look like a single piece. The next tool comes from cutButter.
      steps = Sequence::create(MoveTo::create(0.5, {691, 540}), CallFunc::create([this] { butterArrives(); }),
                               Place::create(kParked));
      break;
    case kWater:
      // No next tool is asked for here: the seeds come only after the first run, from pressButton.
      steps = Sequence::create(MoveTo::create(0.5, {848, 598}), EaseBackIn::create(RotateBy::create(0.5, -95)),
                               CallFunc::create(pour), DelayTime::create(3), stop(kWaterStream), DelayTime::create(1),
                               EaseBackOut::create(RotateTo::create(0.5, 0)), EaseBackIn::create(MoveTo::create(0.5, away)),
                               CallFunc::create([this] { doorReady(); }));
      break;
    default:  // the seeds
      steps = Sequence::create(Spawn::create(MoveTo::create(0.5, {808, 604}), RotateTo::create(0.5, -140)),
                               CallFunc::create(pour), DelayTime::create(3), stop(kSeedStream), DelayTime::create(0.5),
                               EaseBackIn::create(RotateTo::create(0.5, 0)), EaseBackIn::create(MoveTo::create(0.5, homeAway)),
                               CallFunc::create([this] {
                                 // The seeds are the last tool, so the tool flow is closed before
                                 // the door is offered for the second run.
                                 tools_.finish();
                                 doorReady();
                               }),
                               Place::create(kParked));
      break;
  }
  use->runAction(std::move(steps));
}

// Only flour, yeast, water and seeds come here, so the default case means the seeds; the egg and
// the butter show their contents in crackEgg and cutButter. Each case has to set result, which is
// used after the switch.
void BurgerViewNew::pourStep(int k) {
  Sprite* result = nullptr;
  switch (k) {
    case kFlour:
      doughParticles(kFlourStream)->resetSystem();
      play("flourPouring.mp3", true);
      result = content(1);
      break;
    case kYeast:
      doughParticles(kYeastStream)->resetSystem();
      play("flourPouring.mp3", true);
      result = content(3);
      break;
    case kWater:
      doughParticles(kWaterStream)->resetSystem();
      play("add_water.mp3", true);
      result = content(5);
      break;
    default: {  // the seeds: the shaker shakes, the plain dough ball gives way to the seeded one
      doughParticles(kSeedStream)->resetSystem();
      play("flourPouring.mp3", true);
      // Five shakes of 0.6 seconds fill the 3 seconds that useTool waits, and each one returns to
      // its start, so the shaker is back in place before it leaves.
      tools_.tool(kSeeds).use->runAction(
          Repeat::create(Sequence::create(MoveBy::create(0.3, {-20, -20}), MoveBy::create(0.3, {20, 20})), 5));
      // The plain ball takes 4 seconds to fade out and the seeded one 3 to fade in, so the dough
      // never vanishes in between.
      doughBall_->runAction(FadeTo::create(4, 0));
      result = seededBall_;
      break;
    }
  }
  // The pouring sounds loop, and the end of this fade is what silences them.
  result->runAction(Sequence::create(FadeTo::create(3, kReady), CallFunc::create([this] {
                                       Audio::instance().stopAllEffects();
                                       celebrateStep(machine_->position());
                                     })));
}

// Four pictures at 0.1 seconds each make a crack of 0.4 seconds. The egg in the machine then
// appears at once instead of fading in, as the shell moves away.
void BurgerViewNew::crackEgg() {
  crackingEgg_->setVisible(true);
  Audio::instance().stopAllEffects();
  play("EggCrackSFX.mp3");
  crackingEgg_->runAction(Sequence::create(Animate::create(eggCrack_), CallFunc::create([this] {
    Audio::instance().stopAllEffects();
    content(2)->setOpacity(kReady);
    celebrateStep(machine_->position());
    crackingEgg_->runAction(Sequence::create(leaveRight(), Hide::create()));
    tools_.tool(kEgg).use->setPosition(kParked);
    // The next tool is asked for only after the bowl has left the panel, which frees the place for
    // it.
    tools_.tool(kEgg).panel->runAction(Sequence::create(leaveRight(), CallFunc::create([this] { tools_.next(); })));
  })));
}

// --- The butter: it lands on the machine and the knife cuts a slice into it.

void BurgerViewNew::butterArrives() {
  butterOnMachine_->setVisible(true);
  butterSlice_->setVisible(true);
  play("Tool Entry & Exit 1.mp3");
  // The hint and kReady wait for the knife to arrive. The hand's place is read then too: from 786,
  // 570 it becomes 806, 550, whereas read earlier it would lie off to the right.
  butterKnife_->runAction(Sequence::create(EaseBackOut::create(MoveTo::create(0.5, {786, 570})), CallFunc::create([this] {
                                             pointAt({butterKnife_->position().x + 20, butterKnife_->position().y - 20});
                                             butterKnife_->setOpacity(kReady);
                                           })));
}

void BurgerViewNew::cutButter() {
  TapSound();
  hideHint();
  TapEffect(butterKnife_);
  // Leaving kReady at once keeps a second tap from starting the cut again.
  butterKnife_->setOpacity(kUsed);
  auto sliceFalls = [this] {
    // The slice falls from y 534 to 434. In the same callback the butter in the machine appears
    // and the slice is hidden, so one takes the place of the other.
    butterSlice_->runAction(Sequence::create(MoveBy::create(0.5, {0, -100}), CallFunc::create([this] {
      content(4)->setOpacity(kReady);
      celebrateStep(machine_->position());
      butterKnife_->runAction(Sequence::create(leaveRight(), Hide::create()));
      butterOnMachine_->runAction(Sequence::create(leaveRight(), Hide::create()));
      tools_.tool(kButter).panel->runAction(Sequence::create(leaveRight(), CallFunc::create([this] { tools_.next(); })));
      butterSlice_->setVisible(false);
    })));
  };
  // The knife waits 0.3 seconds, cuts down by 100 in half a second, and only then does the slice
  // fall.
  butterKnife_->runAction(Sequence::create(DelayTime::create(0.3), CallFunc::create([] { play("Knief.mp3"); }),
                                           EaseBackOut::create(MoveBy::create(0.5, {0, -100})), CallFunc::create(sliceFalls)));
}

// --- The door and the button.

void BurgerViewNew::doorReady() {
  // Reached twice, after the water and after the seeds; each time the door is tappable again until
  // openDoor sets it to kUsed.
  pointAt(kDoorHint);
  door_->setOpacity(kReady);
}

void BurgerViewNew::openDoor() {
  TapSound();
  hideHint();
  door_->setOpacity(kUsed);
  door_->setPicture("BurgerM_MachineDoor_2.png");
  machineButton_->setVisible(true);
  machineLight_->setVisible(true);
  play("p10_door_open.mp3");
  // The three scalings take 0.45 seconds and end at the normal size. The button becomes ready only
  // after them, so it cannot be pressed while the door still wobbles.
  door_->runAction(Sequence::create(ScaleTo::create(0.15, 0.98f, 1.05f), ScaleTo::create(0.15, 1.05f, 0.98f),
                                    ScaleTo::create(0.15, 1.0f, 1.0f), CallFunc::create([this] {
                                      machineButton_->setOpacity(kReady);
                                      pointAt(kButtonHint);
                                      // The bar comes up only once; the second run fills the rest.
                                      if (runCount_ == 0)
                                        progressFrame_->runAction(EaseBackOut::create(MoveBy::create(0.5, {0, kOffstage})));
                                    })));
}

// The four presses alternate between start and stop. With runCount_ at 0 or 2 the machine starts,
// at 1 it stops and the seeds come, and at 3 it stops and the stage is done.
void BurgerViewNew::pressButton() {
  TapSound();
  machineButton_->setOpacity(kUsed);
  hideHint();
  const int before = runCount_++;
  if (before == 0 || before == 2) {  // a run: the button waits until it is over
    machineButton_->setPicture("BurgerM_Machine_Btn_2.png");
    machineLight_->setPicture("BurgerM_Machine_Light_2.png");
    play("candy_floss_machine.mp3", true);
    // Each run goes on from where the bar stands: the first from 0 to 50, the second from 50 to
    // 100.
    const float p = progressBar_->percentage();
    progressBar_->runAction(Sequence::create(ProgressFromTo::create(kRunSeconds, p, p + kRunPercent), CallFunc::create([this] {
                                               pointAt(kButtonHint);
                                               // The bar is full for this run, but the machine
                                               // sounds on until the child presses the button again
                                               // to stop it.
                                               machineButton_->setOpacity(kReady);
                                             })));
    return;
  }
  // A stop: the machine goes quiet and its door shuts.
  machineButton_->setPicture("BurgerM_Machine_Btn_1.png");
  machineLight_->setPicture("BurgerM_Machine_Light_1.png");
  Audio::instance().stopAllEffects();
  door_->setPicture("BurgerM_MachineDoor_1.png");
  machineButton_->setVisible(false);
  machineLight_->setVisible(false);
  play("p10_door_open.mp3");
  if (before == 1) {  // the dough ball is made; the seeds come
    // The loose ingredients vanish as the ball appears at full opacity, hidden by the door that
    // has just been shut.
    for (Sprite* c : contents_) c->setVisible(false);
    doughBall_->setOpacity(kReady);
    tools_.next();
    return;
  }
  // Reached only on the fourth press, when the bar has done its work.
  progressFrame_->runAction(EaseBackIn::create(MoveBy::create(0.5, {0, -kOffstage})));
  celebrateStep(machine_->position());
  showNextButton();
}
