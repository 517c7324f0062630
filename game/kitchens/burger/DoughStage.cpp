// The burger kitchen's dough stage (DoughStage.h).
#include "game/kitchens/burger/DoughStage.h"

#include <array>

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressActions.h"
#include "engine/ProgressTimer.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchens/burger/BurgerViewNew.h"

using namespace eng;

namespace burger {

namespace {
// Leads the child through filling a dough machine and running it twice. A tool dragged onto the
// machine goes through useTool, whose timed sequence calls pourStep, crackEgg or butterArrives and
// finally asks tools_ for the next one. After the water, and again after the seeds, doorReady
// opens the way to the door, the door to the button, and the button to a run and a stop.
// view_.presses tells these presses apart. Opacity is the touch state: began reacts to the knife,
// door and button only at kReady.
enum ToolNumber { kFlour = 1, kEgg, kYeast, kButter, kWater, kSeeds };
// In the machine's own coordinates and in tool order: flour, egg, yeast, butter, water. The seeds
// have no entry because they change the dough ball instead.
constexpr std::array<Vec2, 5> kContentPlaces{{{235, 280}, {196, 274}, {267, 271}, {224, 259}, {234, 286}}};
// Counted from 1, so view_.streams is indexed with the number minus one. These are not tool
// numbers: water is tool 5 but stream 2.
enum Stream { kFlourStream = 1, kWaterStream, kYeastStream, kSeedStream };
// One particle stream: its plist file, its place in the kitchen's coordinates and its drawing
// order.
struct StreamLook {
  const char* file;
  Vec2 at;
  int z;
};
// Must keep the order of Stream, since build fills view_.streams by position.
constexpr std::array<StreamLook, 4> kStreams{{{"FlourParticle.plist", {731, 542}, 25},
                                              {"JugWaterPart.plist", {789, 545}, 25},
                                              {"YestParticle.plist", {730, 466}, 20},
                                              {"TalParticle.plist", {770, 559}, 20}}};
// Given in the kitchen's coordinates, because the button is a child of the door and its own
// position is relative to that.
constexpr Vec2 kButtonHint{575, 375};
constexpr Vec2 kDoorHint{701, 568};
// Below the screen. openDoor raises the frame by kOffstage and the last stop lowers it by the same
// amount.
constexpr Vec2 kProgressBelow{702, -807};
constexpr float kRunSeconds = 4;
constexpr float kRunPercent = 50;  // each run fills half the bar

void play(const char* sound, bool loop = false) { Audio::instance().playEffect(sound, loop); }
// Builds a new action at each call, as several sprites leave at once and each needs its own.
ActionPtr leaveRight() { return EaseBackIn::create(MoveBy::create(0.5, {BurgerViewNew::kOffstage, 0})); }
}  // namespace

DoughStage::DoughStage(BurgerViewNew& kitchen) : KitchenStage(kitchen), tools_(kitchen) {}

// Sprites with the same z are drawn in the order they are created, so the contents and balls come
// first, then the machine's front, then the door. Moving these lines changes what covers what.
void DoughStage::build() {
  view_.machine = createSprite(&kitchen(), "BurgerM_Machine_1.png", {694, 368}, 1, 1, 0);
  view_.machine->setOpacity(BurgerViewNew::kUsed);  // never tapped
  for (size_t k = 0; k < view_.contents.size(); ++k) {
    view_.contents[k] = createSprite(view_.machine, "BurgerM_MachineUseItems_" + std::to_string(k + 1) + ".png",
                                     kContentPlaces[k], 1, 1, 0);
    // Transparent rather than hidden, so that pourStep can fade an ingredient in.
    view_.contents[k]->setOpacity(0);
  }
  const Vec2 centre{view_.machine->contentSize().width / 2, view_.machine->contentSize().height / 2};
  view_.doughBall = createSprite(view_.machine, "BurgerM_Machine_Burger_1.png", centre, 1, 1, 0);
  view_.doughBall->setOpacity(0);
  view_.seededBall = createSprite(view_.machine, "BurgerM_Machine_Burger_2.png", centre, 1, 1, 0);
  view_.seededBall->setOpacity(0);
  createSprite(view_.machine, "BurgerM_Machine_2.png", centre, 1, 1, 0);  // the front, over the contents
  view_.door = createSprite(view_.machine, "BurgerM_MachineDoor_1.png", centre, 1, 1, 0);
  view_.door->setOpacity(BurgerViewNew::kUsed);
  // Button and light are children of the door and so take part in its bounce when it opens.
  view_.machineButton = createSprite(view_.door, "BurgerM_Machine_Btn_1.png", {122, 278}, 1, 1, 0);
  // Needed besides hiding it: began looks at the opacity and not at the visibility, so a hidden
  // button at kReady could still be pressed.
  view_.machineButton->setOpacity(BurgerViewNew::kUsed);
  view_.machineButton->setVisible(false);
  view_.machineLight = createSprite(view_.door, "BurgerM_Machine_Light_1.png", {75, 299}, 1, 1, 0);
  view_.machineLight->setVisible(false);

  // The entries must follow ToolNumber, which is used to look the tools up.
  tools_.addFromPanel(
      {
          {"BurgerM_PnlTool_Flour.png", "BurgerM_UseTool_Flour.png", {1152, 277}},
          {"BurgerM_PnlTool_EggBowl.png", "BurgerM_Use_Egg.png", {1155, 238}},
          {"BurgerM_PnlTool_Yeast.png", "BurgerM_UseTool_Yeast.png", {1152, 247}},
          {"BurgerM_PnlTool_ButterPlat.png", "BurgerM_PlatButter.png", {1156, 239}},
          {"PV_PnlTool_Water.png", "PV_UseTool_WaterJug.png", {1160, 265}},
          {"BurgerM_PnlTool_Powder.png", "BurgerM_PnlTool_Powder.png", {1160, 265}},
      },
      1);
  // The egg bowl and the butter plate stay on the panel: only their egg or butter is taken.
  Sprite* bowl = tools_.tool(kEgg).panel;
  const Vec2 bowlCentre{bowl->contentSize().width / 2, bowl->contentSize().height / 2};
  view_.bowlEgg = createSprite(bowl, "BurgerM_EggBowlEgg_1.png", bowlCentre, 1, 1, 1);
  createSprite(bowl, "BurgerM_EggBowlEgg_2.png", bowlCentre, 1, 1, 1);
  createSprite(bowl, "BurgerM_PnlTool_EggBowl_1.png", bowlCentre, 1, 1, 1);  // the rim, over the eggs
  tools_.tool(kEgg).heldPart = view_.bowlEgg;
  Sprite* plate = tools_.tool(kButter).panel;
  view_.plateButter = createSprite(plate, "BurgerM_PlatButter.png",
                                   {plate->contentSize().width / 2, plate->contentSize().height / 2}, 1, 1, 1);
  tools_.tool(kButter).heldPart = view_.plateButter;
  Sprite* jug = tools_.tool(kWater).use;
  const Vec2 jugCentre{jug->contentSize().width / 2, jug->contentSize().height / 2};
  // Negative z draws the water behind the jug's front and the jug's back part behind the water.
  createSprite(jug, "PV_UseTool_Water.png", jugCentre, 1, 1, -1);
  createSprite(jug, "PV_UseTool_JugBackPart.png", jugCentre, 1, 1, -2);

  for (size_t s = 0; s < kStreams.size(); ++s)
    view_.streams[s] = BurgerViewNew::addStoppedEmitter(&kitchen(), kStreams[s].file, kStreams[s].at, kStreams[s].z);
  view_.crackingEgg = createSprite(&kitchen(), "BurgerM_Egg_Anim_1.png", {684, 425}, 1, 1, 1);
  view_.crackingEgg->setVisible(false);
  eggCrack_ = Animation::create(
      {"BurgerM_Egg_Anim_1.png", "BurgerM_Egg_Anim_2.png", "BurgerM_Egg_Anim_3.png", "BurgerM_Egg_Anim_4.png"}, 0.1f);
  butterOnMachine_ = createSprite(&kitchen(), "BurgerM_PlatButter.png", {706, 544}, 1, 1, 1);
  butterOnMachine_->setVisible(false);
  view_.butterSlice = createSprite(&kitchen(), "BurgerM_ButterCut.png", {686, 534}, 1, 1, 2);
  view_.butterSlice->setVisible(false);
  // Waits kOffstage to the right of its place; butterArrives brings it to x = 786.
  view_.butterKnife = createSprite(&kitchen(), "BurgerM_Knief.png", {786 + BurgerViewNew::kOffstage, 570}, 1, 1, 1);
  view_.butterKnife->setOpacity(BurgerViewNew::kUsed);

  view_.progressFrame = createSprite(&kitchen(), "PV_S7_Progress_1.png", kProgressBelow, 1, 1, 10);
  auto bar = ProgressTimer::create("PV_S7_Progress_2.png");
  bar->setType(ProgressTimer::Type::Bar);
  // The bar grows in width only, and the midpoint's x of 0 makes it fill from the left.
  bar->setBarChangeRate({1, 0});
  bar->setMidpoint({0, 1});
  bar->setPercentage(0);
  bar->setPosition(view_.progressFrame->contentSize().width / 2, view_.progressFrame->contentSize().height / 2);
  // A plain pointer for pressButton; the frame, as parent, keeps the bar alive.
  view_.progressBar = bar.get();
  view_.progressFrame->addChild(bar, 0);

  // Counts button presses: 0 and 2 start a run, 1 and 3 stop it.
  view_.presses = 0;
  tools_.setHintTarget(view_.machine, Hand_Indication::kForever);
  tools_.open();
}

// --- Touches, tested in this order: the current tool, the knife, the door, the button.

void DoughStage::began(Vec2 point) {
  if (tools_.pick(point)) return;
  if (view_.butterKnife->opacity() == BurgerViewNew::kReady && kitchen().touches(view_.butterKnife, point)) {
    cutButter();
  } else if (view_.door->opacity() == BurgerViewNew::kReady && kitchen().touches(view_.door, point)) {
    openDoor();
  } else if (view_.machineButton->opacity() == BurgerViewNew::kReady &&
             (kitchen().touches(view_.machineButton, point) || kButtonArea.containsPoint(point))) {
    // A touch inside kButtonArea counts as well as one on the button's sprite.
    pressButton();
  }
}

void DoughStage::moved(Vec2 point) {
  if (!tools_.drag(point) || !tools_.probeTouches(view_.machine->boundingBox())) return;
  // Copied before the tool starts to move; flour and water leave to the right at this height,
  // yeast and seeds at the height of their home.
  const Vec2 dropAt = tools_.current()->use->position();
  tools_.startUse();
  useTool(tools_.currentNumber(), dropAt);
}

void DoughStage::ended(Vec2) { tools_.release(); }

// --- Using the tools.

void DoughStage::useTool(int k, Vec2 dropAt) {
  ToolFlow::Tool& t = tools_.tool(k);
  Sprite* use = t.use;
  const Vec2 away{dropAt.x + BurgerViewNew::kOffstage, dropAt.y};
  const Vec2 homeAway{t.home.x + BurgerViewNew::kOffstage, t.home.y};
  auto pour = [this, k] { pourStep(k); };
  auto next = [this] { tools_.next(); };
  // Makes a sequence step that ends one stream; it takes the number from Stream, counted from 1.
  auto stop = [this](int stream) {
    return CallFunc::create([this, stream] { view_.streams[stream - 1]->stopSystem(); });
  };
  ActionPtr steps;
  switch (k) {
    case kFlour:
      // The stream stops after 2 s, but the wait goes on for 1 s more, so the 3 s fade in pourStep
      // is over before the flour tilts back.
      steps = Sequence::create(MoveTo::create(0.5, {804, 529}), EaseBackIn::create(RotateBy::create(0.5, -45)),
                               CallFunc::create(pour), DelayTime::create(2), stop(kFlourStream), DelayTime::create(1),
                               EaseBackOut::create(RotateBy::create(0.5, 45)),
                               EaseBackIn::create(MoveTo::create(0.5, away)), CallFunc::create(next));
      break;
    case kEgg:
      steps = Sequence::create(
          MoveTo::create(0.5, {824, 403}), CallFunc::create([use] {
            play("pipette_drop.mp3", true);
            // Eight shakes of 0.2 s take 1.6 s and fit into the 2 s wait before the egg moves on.
            use->runAction(Repeat::create(Sequence::create(RotateBy::create(0.1, -45), RotateBy::create(0.1, 45)), 8));
          }),
          DelayTime::create(2), MoveTo::create(0.5, {689, 611}), CallFunc::create([this, use] {
            // The cracking egg takes over from the whole one, which crackEgg parks later.
            use->setOpacity(0);
            crackEgg();
          }));
      break;
    case kYeast:
      steps = Sequence::create(Spawn::create(MoveTo::create(0.5, {787, 526}), RotateTo::create(0.5, -95)),
                               CallFunc::create(pour), DelayTime::create(3), stop(kYeastStream), DelayTime::create(0.5),
                               EaseBackIn::create(RotateTo::create(0.5, 0)),
                               EaseBackIn::create(MoveTo::create(0.5, homeAway)), CallFunc::create(next),
                               Place::create(BurgerViewNew::kParked));
      break;
    case kButter:
      // The carried butter is parked at once, because butterArrives shows another butter sprite
      // lying on the machine.
      steps = Sequence::create(MoveTo::create(0.5, {691, 540}), CallFunc::create([this] { butterArrives(); }),
                               Place::create(BurgerViewNew::kParked));
      break;
    case kWater:
      // Ends with the door and not with the next tool: the seeds must wait until the first run has
      // made the dough ball.
      steps = Sequence::create(
          MoveTo::create(0.5, {848, 598}), EaseBackIn::create(RotateBy::create(0.5, -95)), CallFunc::create(pour),
          DelayTime::create(3), stop(kWaterStream), DelayTime::create(1), EaseBackOut::create(RotateTo::create(0.5, 0)),
          EaseBackIn::create(MoveTo::create(0.5, away)), CallFunc::create([this] { doorReady(); }));
      break;
    default:  // the seeds
      steps = Sequence::create(Spawn::create(MoveTo::create(0.5, {808, 604}), RotateTo::create(0.5, -140)),
                               CallFunc::create(pour), DelayTime::create(3), stop(kSeedStream), DelayTime::create(0.5),
                               EaseBackIn::create(RotateTo::create(0.5, 0)),
                               EaseBackIn::create(MoveTo::create(0.5, homeAway)), CallFunc::create([this] {
                                 // No tool follows the seeds, so the flow is finished here before
                                 // the door is offered a second time.
                                 tools_.finish();
                                 doorReady();
                               }),
                               Place::create(BurgerViewNew::kParked));
      break;
  }
  use->runAction(std::move(steps));
}

// Starts a stream and fades in what it leaves in the machine. useTool calls it for flour, yeast,
// water and seeds; egg and butter have steps of their own, so the default case means the seeds.
void DoughStage::pourStep(int k) {
  Sprite* result = nullptr;
  switch (k) {
    case kFlour:
      view_.streams[kFlourStream - 1]->resetSystem();
      play("flourPouring.mp3", true);
      result = view_.contents[0];
      break;
    case kYeast:
      view_.streams[kYeastStream - 1]->resetSystem();
      play("flourPouring.mp3", true);
      result = view_.contents[2];
      break;
    case kWater:
      view_.streams[kWaterStream - 1]->resetSystem();
      play("add_water.mp3", true);
      result = view_.contents[4];
      break;
    default: {  // the seeds: the shaker shakes, the plain dough ball gives way to the seeded one
      view_.streams[kSeedStream - 1]->resetSystem();
      play("flourPouring.mp3", true);
      tools_.tool(kSeeds).use->runAction(
          Repeat::create(Sequence::create(MoveBy::create(0.3, {-20, -20}), MoveBy::create(0.3, {20, 20})), 5));
      // The plain ball takes 4 s to fade out and the seeded one 3 s to fade in, so the machine
      // does not look empty in between.
      view_.doughBall->runAction(FadeTo::create(4, 0));
      result = view_.seededBall;
      break;
    }
  }
  // Shared ending: the fade lasts 3 s, then the looping sound is stopped and the step celebrated.
  result->runAction(Sequence::create(FadeTo::create(3, BurgerViewNew::kReady), CallFunc::create([this] {
                                       Audio::instance().stopAllEffects();
                                       kitchen().celebrateStep(view_.machine->position());
                                     })));
}

void DoughStage::crackEgg() {
  view_.crackingEgg->setVisible(true);
  // Ends the looping sound of the shaking before the crack is played.
  Audio::instance().stopAllEffects();
  play("EggCrackSFX.mp3");
  view_.crackingEgg->runAction(Sequence::create(
      Animate::create(eggCrack_), CallFunc::create([this] {
        Audio::instance().stopAllEffects();
        // Appears at once, without a fade, when the four frames of 0.1 s have played.
        view_.contents[1]->setOpacity(BurgerViewNew::kReady);
        kitchen().celebrateStep(view_.machine->position());
        view_.crackingEgg->runAction(Sequence::create(leaveRight(), Hide::create()));
        tools_.tool(kEgg).use->setPosition(BurgerViewNew::kParked);
        // The bowl stayed on the panel while its egg was used; the next tool comes only after it
        // has left.
        tools_.tool(kEgg).panel->runAction(Sequence::create(leaveRight(), CallFunc::create([this] { tools_.next(); })));
      })));
}

// --- The butter: it lands on the machine and the knife cuts a slice into it.

void DoughStage::butterArrives() {
  butterOnMachine_->setVisible(true);
  view_.butterSlice->setVisible(true);
  play("Tool Entry & Exit 1.mp3");
  view_.butterKnife->runAction(Sequence::create(
      EaseBackOut::create(MoveTo::create(0.5, {786, 570})), CallFunc::create([this] {
        kitchen().pointAt({view_.butterKnife->position().x + 20, view_.butterKnife->position().y - 20});
        // The knife can be tapped only after it has arrived.
        view_.butterKnife->setOpacity(BurgerViewNew::kReady);
      })));
}

void DoughStage::cutButter() {
  TapSound();
  kitchen().hideHint();
  TapEffect(view_.butterKnife);
  // Keeps a second tap from starting another cut while this one runs.
  view_.butterKnife->setOpacity(BurgerViewNew::kUsed);
  auto sliceFalls = [this] {
    // The slice drops by 100, and then the butter inside the machine takes its place. Knife,
    // butter and plate leave together, and the end of the plate's move calls the next tool.
    view_.butterSlice->runAction(
        Sequence::create(MoveBy::create(0.5, {0, -100}), CallFunc::create([this] {
                           view_.contents[3]->setOpacity(BurgerViewNew::kReady);
                           kitchen().celebrateStep(view_.machine->position());
                           view_.butterKnife->runAction(Sequence::create(leaveRight(), Hide::create()));
                           butterOnMachine_->runAction(Sequence::create(leaveRight(), Hide::create()));
                           tools_.tool(kButter).panel->runAction(
                               Sequence::create(leaveRight(), CallFunc::create([this] { tools_.next(); })));
                           view_.butterSlice->setVisible(false);
                         })));
  };
  // The knife starts down after 0.3 s and cuts for 0.5 s; the slice falls only when the cut is
  // complete.
  view_.butterKnife->runAction(Sequence::create(DelayTime::create(0.3), CallFunc::create([] { play("Knief.mp3"); }),
                                                EaseBackOut::create(MoveBy::create(0.5, {0, -100})),
                                                CallFunc::create(sliceFalls)));
}

// --- The door and the button.

void DoughStage::doorReady() {
  kitchen().pointAt(kDoorHint);
  // Reached twice, after the water and after the seeds; openDoor sets the door back to kUsed each
  // time.
  view_.door->setOpacity(BurgerViewNew::kReady);
}

void DoughStage::openDoor() {
  TapSound();
  kitchen().hideHint();
  view_.door->setOpacity(BurgerViewNew::kUsed);
  view_.door->setPicture("BurgerM_MachineDoor_2.png");
  view_.machineButton->setVisible(true);
  view_.machineLight->setVisible(true);
  play("p10_door_open.mp3");
  // Three stretches of 0.15 s end at scale 1, so the door keeps its size. The button becomes ready
  // after this 0.45 s bounce.
  view_.door->runAction(Sequence::create(
      ScaleTo::create(0.15, 0.98f, 1.05f), ScaleTo::create(0.15, 1.05f, 0.98f), ScaleTo::create(0.15, 1.0f, 1.0f),
      CallFunc::create([this] {
        view_.machineButton->setOpacity(BurgerViewNew::kReady);
        kitchen().pointAt(kButtonHint);
        // The bar comes up only once; the second run fills the rest.
        if (view_.presses == 0)
          view_.progressFrame->runAction(EaseBackOut::create(MoveBy::create(0.5, {0, BurgerViewNew::kOffstage})));
      })));
}

void DoughStage::pressButton() {
  TapSound();
  view_.machineButton->setOpacity(BurgerViewNew::kUsed);
  kitchen().hideHint();
  // The old value picks the branch: 0 and 2 run the machine, 1 stops it with the dough ball made,
  // 3 ends the stage.
  const int before = view_.presses++;
  if (before == 0 || before == 2) {  // a run: the button waits until it is over
    view_.machineButton->setPicture("BurgerM_Machine_Btn_2.png");
    view_.machineLight->setPicture("BurgerM_Machine_Light_2.png");
    play("candy_floss_machine.mp3", true);
    // The first run goes from 0 to 50 and the second from 50 to 100, because each starts where the
    // bar stands.
    const float p = view_.progressBar->percentage();
    view_.progressBar->runAction(
        Sequence::create(ProgressFromTo::create(kRunSeconds, p, p + kRunPercent), CallFunc::create([this] {
                           kitchen().pointAt(kButtonHint);
                           // The press that stops the machine is accepted only when the bar has
                           // finished its run.
                           view_.machineButton->setOpacity(BurgerViewNew::kReady);
                         })));
    return;
  }
  // A stop: the machine goes quiet and its door shuts.
  view_.machineButton->setPicture("BurgerM_Machine_Btn_1.png");
  view_.machineLight->setPicture("BurgerM_Machine_Light_1.png");
  // Stops the machine's looping sound; it must come before the door sound below, which it would
  // otherwise cut off.
  Audio::instance().stopAllEffects();
  view_.door->setPicture("BurgerM_MachineDoor_1.png");
  view_.machineButton->setVisible(false);
  view_.machineLight->setVisible(false);
  play("p10_door_open.mp3");
  if (before == 1) {  // the dough ball is made; the seeds come
    // The separate ingredients give way to the dough ball, which pourStep later fades out under
    // the seeds.
    for (Sprite* c : view_.contents) c->setVisible(false);
    view_.doughBall->setOpacity(BurgerViewNew::kReady);
    // Brings the seeds, whose sequence ends in doorReady and so leads to the second run.
    tools_.next();
    return;
  }
  // Reached on the fourth press, with the bar full: the frame sinks back and the next button
  // appears.
  view_.progressFrame->runAction(EaseBackIn::create(MoveBy::create(0.5, {0, -BurgerViewNew::kOffstage})));
  kitchen().celebrateStep(view_.machine->position());
  kitchen().showNextButton();
}

}  // namespace burger
