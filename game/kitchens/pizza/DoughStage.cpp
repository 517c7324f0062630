// The pizza kitchen's dough stage (DoughStage.h).
#include "game/kitchens/pizza/DoughStage.h"

#include <algorithm>
#include <array>

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/ParticleSystem.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchens/pizza/PizzaView.h"

using namespace eng;

namespace pizza {

namespace {
// Tool numbers start at 1 and follow the order of the addFromPanel() list in build(), so the
// stirrer has to stay fifth in that list.
constexpr int kStirrer = 5;
// Places in the main bowl's own space, since the items are its children; item k reads entry k - 1.
constexpr std::array<Vec2, 4> kItemPlaces{{{121, 152}, {163, 139}, {168, 156}, {111, 157}}};

// The pour of tools 1 to 4: where the tool tilts and how far, and how long it pours.
struct PourLook {
  Vec2 at;
  float tilt;
  const char* sound;
};
// Tool k reads entry k - 1. The stirrer has no entry, so pour() and pourStep() must only be given
// 1 to 4.
constexpr std::array<PourLook, 4> kPours{{
    {{787, 436}, -45, "flourPouring.mp3"},
    {{775, 301}, -75, "pipette_drop.mp3"},
    {{852, 508}, -95, "add_water.mp3"},
    {{754, 439}, -145, "flourPouring.mp3"},
}};
}  // namespace

// The pictures in the bowl share depth 0, so the order of creation layers them: items, then dough,
// then the bowl's second picture. ToolOpen() comes last, once the tools and the hint target are
// set up.
void DoughStage::build() {
  view_.mainBowl = createSprite(&kitchen(), "PV_MainBowl_1.png", {690, 268}, 1, 1, 0);
  view_.mainBowl->setOpacity(PizzaView::kUsed);  // never tapped
  for (int k = 1; k <= 4; ++k) {
    Sprite* item = createSprite(view_.mainBowl, "PV_MainBowl_Itms_" + std::to_string(k) + ".png", kItemPlaces[k - 1], 1, 1, 0);
    // An item stays unseen until pourStep() fades it in; stirMove() later fades it out again while
    // the dough appears.
    item->setOpacity(0);
    view_.bowlItems.push_back(item);
  }
  view_.dough = createSprite(view_.mainBowl, "PV_MainBowl_Itms_Mix_1.png", {166, 126}, 1, 1, 0);
  view_.dough->setOpacity(0);
  Size bowl = view_.mainBowl->contentSize();
  createSprite(view_.mainBowl, "PV_MainBowl_2.png", {bowl.width / 2, bowl.height / 2}, 1, 1, 0);  // over the items

  // These two emitters stand still in the kitchen layer, which works because pour() brings the
  // tool to a fixed spot before they start. The salt emitter below is a child of its tool instead,
  // so it follows the shaking.
  view_.flourParticles = PizzaView::addStoppedEmitter(&kitchen(), "FlourParticle.plist", {757, 480}, 25);
  view_.waterParticles = PizzaView::addStoppedEmitter(&kitchen(), "JugWaterPart.plist", {791, 446}, 25);

  kitchen().tools_.addFromPanel({
      {"PV_PnlTool_Flour.png", "PV_PnlTool_Flour.png", {1015, 268}},
      {"PV_PnlTool_Oil.png", "PV_UseTool_Oil.png", {1052, 253}},
      {"PV_PnlTool_Water.png", "PV_UseTool_WaterJug.png", {1061, 246}},
      {"PV_PnlTool_Salt.png", "PV_UseTool_salt.png", {1061, 246}},
      {"PV_PnlTool_MixTool.png", "PV_PnlTool_MixTool.png", {1061, 246}},
  }, 0);
  // The water and the jug's back are children of the use picture, so they travel and tilt with the
  // jug.
  Sprite* jug = kitchen().tools_.tool(3).use;
  Vec2 jugCentre{jug->contentSize().width / 2, jug->contentSize().height / 2};
  createSprite(jug, "PV_UseTool_Water.png", jugCentre, 1, 1, -1);
  createSprite(jug, "PV_UseTool_JugBackPart.png", jugCentre, 1, 1, -2);
  view_.saltParticles = PizzaView::addStoppedEmitter(kitchen().tools_.tool(4).use, "SaltParticle.plist", {23, 92}, 20);
  view_.saltParticles->setRotation(-210);

  // Four frames of 0.1 s take 0.4 s, well within the 0.8 s pause used in stir(), so one run ends
  // before the next begins. The fifth picture is kept out of the loop for the finished dough.
  doughMix_ = Animation::create({"PV_MainBowl_Itms_Mix_1.png", "PV_MainBowl_Itms_Mix_2.png",
                                 "PV_MainBowl_Itms_Mix_3.png", "PV_MainBowl_Itms_Mix_4.png"},
                                0.1f);
  kitchen().tools_.setHintTarget(view_.mainBowl);
  kitchen().ToolOpen();
}

void DoughStage::began(Vec2 point) { kitchen().tools_.pick(point); }

void DoughStage::moved(Vec2 point) {
  if (!kitchen().tools_.drag(point)) return;
  // The stirrer acts on every move and needs no contact with the bowl's box; the other tools pour
  // once the probe meets that box.
  if (kitchen().tools_.currentNumber() == kStirrer) {
    stir(point);
  } else if (kitchen().tools_.probeTouches(view_.mainBowl->boundingBox())) {
    pour(kitchen().tools_.currentNumber(), kitchen().tools_.current()->use->position());
  }
}

// The stirrer goes back too; the dough keeps what stirring has done so far.
void DoughStage::ended(Vec2) { kitchen().tools_.release(); }

// --- Pouring (tools 1 to 4).

void DoughStage::pour(int k, Vec2 dropAt) {
  PizzaView::Tool& t = kitchen().tools_.tool(k);
  kitchen().tools_.startUse();
  const PourLook& p = kPours[static_cast<size_t>(k - 1)];
  auto startPour = [this, k] { pourStep(k); };
  auto nextTool = [this, k] {
    kitchen().tools_.next();
    // Only the salt tool is parked here; it is addressed by its number, not as the current tool,
    // because next() has already run.
    if (k == 4) PizzaView::park(kitchen().tools_.tool(4).use);
  };
  Vec2 away{dropAt.x + PizzaView::kOffstage, dropAt.y};
  ActionPtr sequence;
  switch (k) {
    case 1:
    case 3: {
      ParticleSystem* stream = k == 1 ? view_.flourParticles : view_.waterParticles;
      // Pouring starts after 1 s. The stream stops 2 s later and the tool waits 1 s more, which
      // together match the 3 s fade in pourStep(), so the tool turns back just as the item is
      // fully shown. RotateBy with -tilt undoes the first turn: -45, then +45 for the flour.
      sequence = Sequence::create(MoveTo::create(0.5, p.at), EaseBackIn::create(RotateBy::create(0.5, p.tilt)),
                                  CallFunc::create(startPour), DelayTime::create(2),
                                  CallFunc::create([stream] { stream->stopSystem(); }), DelayTime::create(1),
                                  EaseBackOut::create(RotateBy::create(0.5, -p.tilt)),
                                  EaseBackIn::create(MoveTo::create(0.5, away)), CallFunc::create(nextTool));
      break;
    }
    case 2:
      sequence = Sequence::create(MoveTo::create(0.5, p.at), EaseBackIn::create(RotateBy::create(0.5, p.tilt)),
                                  CallFunc::create(startPour), DelayTime::create(3),
                                  EaseBackOut::create(RotateBy::create(0.5, -p.tilt)),
                                  EaseBackIn::create(MoveTo::create(0.5, away)), CallFunc::create(nextTool));
      break;
    default: {
      // The salt tool leaves from its home's height, not from where it was dropped, and uses
      // absolute turns, ending at 0.
      Vec2 homeAway{t.home.x + PizzaView::kOffstage, t.home.y};
      sequence = Sequence::create(Spawn::create(MoveTo::create(0.5, p.at), RotateTo::create(0.5, p.tilt)),
                                  CallFunc::create(startPour), DelayTime::create(3),
                                  CallFunc::create([this] { view_.saltParticles->stopSystem(); }), DelayTime::create(0.5),
                                  EaseBackIn::create(RotateTo::create(0.5, 0)),
                                  EaseBackIn::create(MoveTo::create(0.5, homeAway)), CallFunc::create(nextTool));
      break;
    }
  }
  t.use->runAction(std::move(sequence));
}

// Runs in the middle of pour()'s sequence and starts what goes on beside it: stream, sound and the
// item's fade. The fade's end stops the sound and celebrates, before the next tool is called.
void DoughStage::pourStep(int k) {
  if (k == 1) view_.flourParticles->resetSystem();
  if (k == 3) view_.waterParticles->resetSystem();
  if (k == 4) {
    view_.saltParticles->resetSystem();
    // Five shakes of 0.6 s fill the 3 s wait in pour(), and each returns to its start, so the tool
    // has not drifted when it turns upright.
    kitchen().tools_.tool(4).use->runAction(
        Repeat::create(Sequence::create(MoveBy::create(0.3, {-20, -20}), MoveBy::create(0.3, {20, 20})), 5));
  }
  Audio::instance().playEffect(kPours[static_cast<size_t>(k - 1)].sound, true);
  bowlItem(k)->runAction(Sequence::create(FadeTo::create(3, PizzaView::kReady), CallFunc::create([this] {
                                            Audio::instance().stopAllEffects();
                                            kitchen().celebrateStep(view_.mainBowl->position());
                                          })));
}

// --- Stirring (tool 5).

void DoughStage::stir(Vec2 point) {
  const PizzaView::Stirring stirring{.area = kStirArea,
                                     .soundPause = 0.8,
                                     .sound = "mix.mp3",
                                     .mix = view_.dough,
                                     .animation = doughMix_,
                                     .items = view_.bowlItems,
                                     .movesToFinish = kStirEventsToFinish};
  // The dough gains 3 opacity a move and counts as shown from 250, which is reached on move 84
  // (252). That move is already counted, so with 150 to count the stirring ends on move 233 inside
  // the area.
  if (kitchen().stirMove({point.x, point.y - kStirTipBelowFinger}, stirring)) stirringDone();
}

void DoughStage::stirringDone() {
  kitchen().progress_ = 0;
  PizzaView::Tool& t = kitchen().tools_.tool(kStirrer);
  kitchen().tools_.startUse();
  Audio::instance().stopAllEffects();
  // A mixing animation still running would put its own frames over the final picture, so it is
  // stopped first.
  view_.dough->stopAllActions();
  view_.dough->setPicture("PV_MainBowl_Itms_Mix_5.png");
  kitchen().celebrateStep(view_.mainBowl->position());
  // The next button shows when the stirrer is back home, 0.5 s later; only then does it jump to
  // the parking place.
  t.use->runAction(Sequence::create(EaseBackIn::create(MoveTo::create(0.5, t.home)), CallFunc::create([this] { kitchen().showNextButton(); }),
                                    Place::create(PizzaView::kParked)));
}

}  // namespace pizza
