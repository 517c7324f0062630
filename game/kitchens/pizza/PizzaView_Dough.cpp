// Stage 1 of the pizza kitchen: flour, oil, water and salt are poured into the bowl one after
// the other, then the dough is stirred until it is smooth.
#include <algorithm>
#include <array>

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/ParticleSystem.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchens/pizza/PizzaView.h"

using namespace eng;

namespace {
// Builds the bowl scene and runs it from touch events: doughBegan picks a tool, doughMoved drags
// it and doughEnded lets it go. Over the bowl, tools 1 to 4 go to pour, whose action sequence
// calls pourStep to fade in that tool's item and then moves on to the next tool. Tool 5 goes to
// stir, which crossfades the items into dough_ until stirringDone shows the next button. Tool
// numbers follow the order of the addFromPanel list, and tool k uses entry k - 1 of kPours.
constexpr int kStirrer = 5;
constexpr std::array<Vec2, 4> kItemPlaces{{{121, 152}, {163, 139}, {168, 156}, {111, 157}}};

// The pour of tools 1 to 4: where the tool tilts and how far, and how long it pours.
struct PourLook {
  Vec2 at;
  float tilt;
  const char* sound;
};
constexpr std::array<PourLook, 4> kPours{{
    {{787, 436}, -45, "flourPouring.mp3"},
    {{775, 301}, -75, "pipette_drop.mp3"},
    {{852, 508}, -95, "add_water.mp3"},
    {{754, 439}, -145, "flourPouring.mp3"},
}};
}  // namespace

void PizzaView::buildDough() {
  mainBowl_ = createSprite(this, "PV_MainBowl_1.png", {690, 268}, 1, 1, 0);
  mainBowl_->setOpacity(kUsed);  // never tapped
  // Item k is what tool k pours. The items are children of the bowl, so kItemPlaces holds places
  // inside the bowl picture, not on the screen.
  for (int k = 1; k <= 4; ++k) {
    Sprite* item = createSprite(mainBowl_, "PV_MainBowl_Itms_" + std::to_string(k) + ".png", kItemPlaces[k - 1], 1, 1, 0);
    item->setOpacity(0);
    bowlItems_.push_back(item);
  }
  dough_ = createSprite(mainBowl_, "PV_MainBowl_Itms_Mix_1.png", {166, 126}, 1, 1, 0);
  dough_->setOpacity(0);
  Size bowl = mainBowl_->contentSize();
  createSprite(mainBowl_, "PV_MainBowl_2.png", {bowl.width / 2, bowl.height / 2}, 1, 1, 0);  // over the items

  // These two emitters hang on the view at fixed spots near where the tilted tools stop, so they
  // do not turn with the tools.
  flourParticles_ = addStoppedEmitter(this, "FlourParticle.plist", {757, 480}, 25);
  waterParticles_ = addStoppedEmitter(this, "JugWaterPart.plist", {791, 446}, 25);

  tools_.addFromPanel({
      {"PV_PnlTool_Flour.png", "PV_PnlTool_Flour.png", {1015, 268}},
      {"PV_PnlTool_Oil.png", "PV_UseTool_Oil.png", {1052, 253}},
      {"PV_PnlTool_Water.png", "PV_UseTool_WaterJug.png", {1061, 246}},
      {"PV_PnlTool_Salt.png", "PV_UseTool_salt.png", {1061, 246}},
      {"PV_PnlTool_MixTool.png", "PV_PnlTool_MixTool.png", {1061, 246}},
  }, 0);
  Sprite* jug = tools_.tool(3).use;
  Vec2 jugCentre{jug->contentSize().width / 2, jug->contentSize().height / 2};
  // Negative orders put the water and the jug's back behind the jug picture, with the back
  // furthest behind.
  createSprite(jug, "PV_UseTool_Water.png", jugCentre, 1, 1, -1);
  createSprite(jug, "PV_UseTool_JugBackPart.png", jugCentre, 1, 1, -2);
  saltParticles_ = addStoppedEmitter(tools_.tool(4).use, "SaltParticle.plist", {23, 92}, 20);
  // This turn adds to the tool's own tilt: -210 and the pouring tilt of -145 make -355, 5 degrees
  // short of a full turn.
  saltParticles_->setRotation(-210);

  doughMix_ = Animation::create({"PV_MainBowl_Itms_Mix_1.png", "PV_MainBowl_Itms_Mix_2.png",
                                 "PV_MainBowl_Itms_Mix_3.png", "PV_MainBowl_Itms_Mix_4.png"},
                                0.1f);
  tools_.setHintTarget(mainBowl_);
  ToolOpen();
}

void PizzaView::doughBegan(Vec2 point) { tools_.pick(point); }

void PizzaView::doughMoved(Vec2 point) {
  if (!tools_.drag(point)) return;
  // The stirrer must be tested before the bowl: pour(5) would read kPours[4], past its last entry.
  if (tools_.currentNumber() == kStirrer) {
    stir(point);
  } else if (tools_.probeTouches(mainBowl_->boundingBox())) {
    pour(tools_.currentNumber(), tools_.current()->use->position());
  }
}

// The stirrer goes back too; the dough keeps what stirring has done so far.
void PizzaView::doughEnded(Vec2) { tools_.release(); }

// --- Pouring (tools 1 to 4).

void PizzaView::pour(int k, Vec2 dropAt) {
  Tool& t = tools_.tool(k);
  tools_.startUse();
  const PourLook& p = kPours[static_cast<size_t>(k - 1)];
  // The callbacks run long after pour has returned, so they take k by value.
  auto startPour = [this, k] { pourStep(k); };
  auto nextTool = [this, k] {
    tools_.next();
    if (k == 4) park(tools_.tool(4).use);
  };
  Vec2 away{dropAt.x + kOffstage, dropAt.y};
  ActionPtr sequence;
  switch (k) {
    case 1:
    case 3: {
      ParticleSystem* stream = k == 1 ? flourParticles_ : waterParticles_;
      // The stream stops after 2 s, but the tool stays tilted for 1 s more. Together that is the 3
      // s pourStep takes to fade the item in, so the tool turns back as the step is celebrated.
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
      // The salt leaves from its home position, not from where it was dropped, and nextTool then
      // parks it.
      Vec2 homeAway{t.home.x + kOffstage, t.home.y};
      sequence = Sequence::create(Spawn::create(MoveTo::create(0.5, p.at), RotateTo::create(0.5, p.tilt)),
                                  CallFunc::create(startPour), DelayTime::create(3),
                                  CallFunc::create([this] { saltParticles_->stopSystem(); }), DelayTime::create(0.5),
                                  EaseBackIn::create(RotateTo::create(0.5, 0)),
                                  EaseBackIn::create(MoveTo::create(0.5, homeAway)), CallFunc::create(nextTool));
      break;
    }
  }
  t.use->runAction(std::move(sequence));
}

void PizzaView::pourStep(int k) {
  if (k == 1) flourParticles_->resetSystem();
  if (k == 3) waterParticles_->resetSystem();
  if (k == 4) {
    saltParticles_->resetSystem();
    // Five shakes of 0.3 + 0.3 s fill the 3 s wait in pour. Each shake ends where it began, so the
    // tool has not drifted when its sequence moves it again.
    tools_.tool(4).use->runAction(
        Repeat::create(Sequence::create(MoveBy::create(0.3, {-20, -20}), MoveBy::create(0.3, {20, 20})), 5));
  }
  Audio::instance().playEffect(kPours[static_cast<size_t>(k - 1)].sound, true);
  // The fade's end also ends the pouring sound; changing its 3 s means changing the waits in pour
  // too.
  bowlItem(k)->runAction(Sequence::create(FadeTo::create(3, kReady), CallFunc::create([this] {
                                            Audio::instance().stopAllEffects();
                                            celebrateStep(mainBowl_->position());
                                          })));
}

// --- Stirring (tool 5).

void PizzaView::stir(Vec2 point) {
  Sprite* probe = dummy();
  probe->setPosition(point.x, point.y - kStirTipBelowFinger);
  if (!tools_.probeTouches(kStirArea)) {
    // Tag 1 means the last move was inside the area. Testing it stops the sounds once, on the way
    // out, and not on every move outside.
    if (probe->tag() == 1) {
      probe->setTag(0);
      Audio::instance().stopAllEffects();
    }
    return;
  }
  probe->setTag(1);
  // The probe's wait paces the sound and the mixing animation: at most once every 0.8 s.
  if (!probe->isRunningAction()) {
    probe->runAction(DelayTime::create(0.8));
    Audio::instance().playEffect("mix.mp3");
    dough_->runAction(Animate::create(doughMix_));
  }
  // Each move inside the area shifts 3 steps of opacity. From 0, the 84th move brings the dough to
  // 252, past the 250 limit below. The clamps keep the byte from wrapping, so an item at 2 goes to
  // 0 and not to 255.
  if (dough_->opacity() != kReady) {
    for (Sprite* item : bowlItems_) item->setOpacity(static_cast<uint8_t>(std::max(0, item->opacity() - 3)));
    dough_->setOpacity(static_cast<uint8_t>(std::min(255, dough_->opacity() + 3)));
  }
  if (dough_->opacity() >= 250) {
    dough_->setOpacity(kReady);
    // The old value is compared, so counting from 0 the stage ends on move number
    // kStirEventsToFinish. The move that completes the crossfade counts as the first.
    if (progress_++ >= kStirEventsToFinish - 1) stirringDone();
  }
}

void PizzaView::stirringDone() {
  // The frying stage counts its stirring in the same field, so it has to go back to 0 here.
  progress_ = 0;
  Tool& t = tools_.tool(kStirrer);
  tools_.startUse();
  Audio::instance().stopAllEffects();
  // A mixing animation still running would replace the final picture with one of its own frames,
  // so it is stopped first.
  dough_->stopAllActions();
  dough_->setPicture("PV_MainBowl_Itms_Mix_5.png");
  celebrateStep(mainBowl_->position());
  t.use->runAction(Sequence::create(EaseBackIn::create(MoveTo::create(0.5, t.home)), CallFunc::create([this] { showNextButton(); }),
                                    Place::create(kParked)));
}
