// The cake kitchens' batter stage (BatterStage.h).
#include "game/kitchens/cake/BatterStage.h"

#include "engine/Actions.h"
#include "engine/Log.h"
#include "game/EffectHelpers.h"
#include "game/kitchens/cake/CakeKitchen.h"

using namespace eng;

namespace cake {
namespace {
// Fills and mixes a bowl in eight steps driven by the table kTools, where the step number is also
// the tool's number. began() picks up the current tool, drag() follows the finger and, near the
// pour point, hands over to pour(), or to blend() for the last tool. The callbacks at the end of
// those raise the step and bring in the next tool or complete the stage. Most tools share the
// kitchen's one dragItem, so its picture, rotation, depth and actions must be set up afresh for
// each use.
enum class Stream { None, AtRest, Butter, Powder };

// One row for each step. dragged may be null only where proxy is false, because drag() reads it
// just for proxies.
struct Tool {
  const char* picture;
  bool proxy;             // dragged through dragItem (the tool stays hidden at home)
  const char* dragged;    // dragItem's picture while dragged
  Vec2 pourPoint;
  float reach;            // drop radius around the pour point
  const char* sound;
  int pourZ;
  float pourRotation;
  Stream stream;
  const char* layer;      // what the ingredient adds to the bowl
};

// Tool n is tools[n - 1].
const Tool kTools[8] = {
    {"SCV_V3MilkBox_Thumb.png", true, "SCV_V3MilkBox_Use.png", {756, 409}, 80, "SCV_juice-pouring.mp3", 0, -45,
     Stream::AtRest, "SCV_V3BowlMilk.png"},
    {"SCV_V1ButterBowl0.png", false, nullptr, {789, 477}, 80, "SCV_juice-pouring.mp3", 0, -45, Stream::Butter,
     "SCV_V3BowlButterMelt.png"},
    {"SCV_V3PancakePowderBox_Thumb.png", true, "SCV_V3PancakePowderBox_Use.png", {765, 442}, 80, "SCV_flour pour.mp3",
     2, -45, Stream::Powder, "SCV_V3BowlPancakePowder.png"},
    {"SCV_V3BakingPowderBox_Thumb.png", true, "SCV_V3BakingPowderBox_Use.png", {765, 442}, 80, "SCV_flour pour.mp3",
     2, -45, Stream::Powder, "SCV_V3BowlBakingPowder.png"},
    {"SCV_V3EggBowl0.png", true, "SCV_V3EggBowl2.png", {655, 321}, 120, "SCV_egg_crack.mp3", 2, 0, Stream::None,
     "SCV_V3BowlEgg.png"},
    {"SCV_V3SugarBox_Thumb.png", true, "SCV_V3SugarBox_Use.png", {730, 428}, 80, "SCV_flour pour.mp3", 2, -45,
     Stream::Powder, "SCV_V3BowlSugar.png"},
    {"SCV_V3Salt_Thumb.png", true, "SCV_V3Salt_Use.png", {738, 410}, 80, "SCV_flour pour.mp3", 2, -45, Stream::Powder,
     "SCV_V3BowlSeaMelt.png"},
    {"SCV_V3Blender_Thumb.png", true, "SCV_V3Blender_Use.png", {746, 431}, 80, "SCV_Mixing.mp3", 2, 0, Stream::None,
     "SCV_V3BowlMix_Anim0.png"},
};

constexpr Vec2 kStreamAt{677, 348};
constexpr Color3B kButterColour{252, 215, 62};
constexpr int kEggTag = 101, kEggShellTag = 102;
// Also the length of a pour: the sound, the stream and the tool all stay until the new layer has
// faded in.
constexpr float kLayerFadeTime = 2;
constexpr float kMixSwing = 110;  // the blender swings this far right and back, 0.7 s each way
}  // namespace

BatterStage::BatterStage(CakeKitchen& kitchen) : CakeStage(kitchen), tools_(kitchen) {}

void BatterStage::build() {
  Layer* root = kitchen().makeViewRoot();
  View& s = view_;
  setStep(1);
  s.bowl = createSprite(root, "SCV_V3Bowl0.png", {670, 289}, 1, 1, 0);
  s.bowlFront = createSprite(root, "SCV_V3Bowl1.png", {670, 289}, 1, 1, 3);
  for (int i = 0; i < 8; ++i) {
    s.layers[i] = CakeKitchen::addAtCentre(s.bowl, kTools[i].layer, 0);
    s.layers[i]->setVisible(false);
  }
  // Tools are numbered from 1, so slot 0 is never a tool. The layers, in contrast, are indexed
  // from 0.
  s.tools[0] = nullptr;
  for (int n = 1; n <= 8; ++n) {
    // All eight wait to the right of the same home and come in one at a time, so they never share
    // the place on screen.
    Sprite* tool = createSprite(root, kTools[n - 1].picture, kToolHome + Vec2{CakeKitchen::kSlideOffset, 0}, 1, 1, 4);
    s.tools[n] = tool;
    tools_.add({.panel = tool, .use = kTools[n - 1].proxy ? kitchen().dragItem() : tool, .home = kToolHome});
  }
  tools_.readyInPlace();
  CakeKitchen::addAtCorner(s.tools[2], "SCV_V1ButterBowl1.png", 1);
  CakeKitchen::addAtCorner(s.tools[2], "SCV_V1ButterBowlMelt.png", 0);
  CakeKitchen::addAtCorner(s.tools[5], "SCV_V3EggBowl1.png", 1);
  // The tag lets began() lift just this egg out of its bowl.
  CakeKitchen::addAtCorner(s.tools[5], "SCV_V3EggBowl2.png", 0)->setTag(kEggTag);
  CakeKitchen::addAtCorner(s.tools[5], "SCV_V3EggBowl3.png", 0)->setTag(kEggShellTag);
  s.pourStream = createSprite(root, "SCV_V3MilkBox_MilkAnim0.png", kStreamAt, 1, 1, 1);
  s.pourStream->setVisible(false);

  streamAnimation_ = Animation::create(
      {"SCV_V3MilkBox_MilkAnim0.png", "SCV_V3MilkBox_MilkAnim1.png", "SCV_V3MilkBox_MilkAnim2.png"}, 0.1f);
  eggAnimation_ = Animation::create({"SCV_V3EggBreak_Anim0.png", "SCV_V3EggBreak_Anim1.png",
                                     "SCV_V3EggBreak_Anim2.png", "SCV_V3EggBreak_Anim3.png"},
                                    0.1f);

  openWith({{s.tools[1], true}});
}

// Every tool shows the way from where it stands to the mixing bowl.
void BatterStage::hint(int task) {
  // The check also covers step 9, which is reached after blending and has no tool.
  if (task >= 1 && task <= 8) kitchen().oneWayMove(CakeKitchen::worldOf(view_.tools[task]), CakeKitchen::worldOf(view_.bowl));
}

// Only the tool of the current task, at hand and still: one being poured cannot be picked again.
void BatterStage::began(Vec2 point) {
  const int n = tools_.currentNumber();
  if (!tools_.canPick(n, point, true)) return;
  Sprite* tool = view_.tools[n];
  tools_.hold(n);
  pickUp(n, n == 5 ? tool->childByTag(kEggTag) : tool);
  // pour() tilts the shared item and changes its depth, so the next tool would otherwise start at
  // the angle of the last one, such as -45 after the milk.
  kitchen().dragItem()->setRotation(0);
  kitchen().dragItem()->setLocalZOrder(4);
}

void BatterStage::drag(Vec2 point) {
  const int n = view_.dragging;
  const Tool& tool = kTools[n - 1];
  Node* dragged = tool.proxy ? static_cast<Node*>(kitchen().dragItem()) : view_.tools[n];
  // True only on the first move of a drag: the picture at home is then hidden and the shared item
  // takes over its look. Later moves skip this.
  if (tool.proxy && dragSource_->isVisible()) {
    dragSource_->setVisible(false);
    kitchen().dragItem()->setPicture(tool.dragged);
  }
  dragged->setPosition(kitchen().inParentOf(dragged, point));
  // The milk pours within 80 of (756, 409): at (816, 449) the distance is about 72, so it starts,
  // while at exactly 80 the drag goes on.
  if (dragged->position().distance(tool.pourPoint) >= tool.reach) return;
  tools_.startUse();
  n == 8 ? blend() : pour(n);
  stopDrag();
}

void BatterStage::release(Vec2) {
  // The butter is the one tool that is dragged itself and must be put back; the others never left
  // home.
  if (view_.dragging == 2) view_.tools[2]->setPosition(kToolHome);
  tools_.readyInPlace();
}

void BatterStage::pour(int n) {
  View& s = view_;
  const Tool& tool = kTools[n - 1];
  Node* dragged = tool.proxy ? static_cast<Node*>(kitchen().dragItem()) : s.tools[n];
  kitchen().playTracked(tool.sound);
  dragged->setPosition(tool.pourPoint);
  // The stream is at 1 and the bowl's front at 3. Milk and butter at 0 go behind the stream, the
  // rest at 2 in front of it, and all stay behind the bowl's front.
  dragged->setLocalZOrder(tool.pourZ);
  dragged->setRotation(tool.pourRotation);

  Sprite* stream = s.pourStream;
  const float streamHeight = stream->contentSize().height;
  switch (tool.stream) {
    case Stream::AtRest:
      stream->setPosition(kStreamAt);
      break;
    case Stream::Butter:
      stream->setPosition(tool.pourPoint - Vec2{0.4f * dragged->contentSize().width, 0.6f * streamHeight});
      stream->setColor(kButterColour);
      break;
    case Stream::Powder:
      stream->setPosition(tool.pourPoint - Vec2{0.7f * kitchen().dragItem()->contentSize().width, 0.4f * streamHeight});
      // The butter left its yellow on this shared sprite. The milk needs no colour of its own
      // because it is poured before the butter.
      stream->setColor({255, 255, 255});
      break;
    case Stream::None:
      break;
  }
  if (tool.stream != Stream::None) {
    stream->setVisible(true);
    stream->runAction(RepeatForever::create(Animate::create(streamAnimation_)));
  } else {
    // The egg: the whole egg bowl goes, and the egg breaks over the mixing bowl.
    s.tools[5]->setVisible(false);
    KitchenFrame::park(s.tools[5]);
    kitchen().dragItem()->setPicture("SCV_V3EggBreak_Anim0.png");
    // The four frames get 0.45 s each, so the egg has broken after 1.8 s, just before the layer's
    // 2 s fade ends.
    eggAnimation_->setDelayPerUnit(1.8f / static_cast<float>(eggAnimation_->frameCount()));
    kitchen().dragItem()->runAction(Animate::create(eggAnimation_));
  }

  Sprite* layer = s.layers[n - 1];
  layer->setOpacity(0);
  layer->setVisible(true);
  layer->runAction(Sequence::create(
      FadeTo::create(kLayerFadeTime, 255), CallFunc::create([this, n, proxy = tool.proxy, hasStream = tool.stream != Stream::None] {
        View& b = view_;
        kitchen().stopTracked();
        KitchenFrame::park(proxy ? static_cast<Node*>(kitchen().dragItem()) : b.tools[n]);
        if (hasStream) {
          b.pourStream->stopAllActions();
          b.pourStream->setVisible(false);
        }
        kitchen().particleAt(b.bowl);
        // Must come before toolEntry(), which uses the new step to find the next tool. The blender
        // doesn't pass through here, so the step is at most 8 and the index stays in range.
        setStep(step() + 1);
        tools_.finish();
        tools_.readyInPlace();
        kitchen().toolEntry(b.tools[step()], true);
      }),
      DelayTime::create(1.0), CallFunc::create([this] { kitchen().showHint(step()); })));
}

// The blender swings through the bowl while the mix turns smooth in five steps, 0.8 s apart.
void BatterStage::blend() {
  View& s = view_;
  kitchen().playTracked("SCV_Mixing.mp3", true);
  Sprite* blender = kitchen().dragItem();
  blender->setPicture("SCV_V3Blender_Use2.png");
  blender->setLocalZOrder(2);
  const Vec2 at = kTools[7].pourPoint;
  blender->setPosition(at);
  blender->runAction(
      RepeatForever::create(Sequence::create(MoveTo::create(0.7, at + Vec2{kMixSwing, 0}), MoveTo::create(0.7, at))));

  Sprite* mix = s.layers[7];
  // The tag counts the pictures: mixTick() shows the one it names, then raises it.
  mix->setTag(1);
  mix->setOpacity(255);
  mix->setVisible(true);
  // The sixth round is never reached, since the fifth tick ends the mixing after 4 s. The action's
  // tag is what lets mixTick() stop it.
  auto mixing = Repeat::create(Sequence::create(DelayTime::create(0.8), CallFunc::create([this, mix] { mixTick(mix); })), 6);
  mixing->setTag(kMixTag);
  mix->runAction(std::move(mixing));
}

void BatterStage::mixTick(Sprite* mix) {
  mix->setPicture(format("SCV_V3BowlMix_Anim%d.png", mix->tag()));
  mix->setTag(mix->tag() + 1);
  // The tag goes from 1 to 6 over five ticks; the one that shows picture 5 leaves it at 6 and
  // carries on to the end of the stage.
  if (mix->tag() <= 5) return;
  kitchen().stopTracked();
  mix->stopActionByTag(kMixTag);
  // The swing repeats forever and would pull the blender back to the bowl after it is parked.
  kitchen().dragItem()->stopAllActions();
  KitchenFrame::park(kitchen().dragItem());
  kitchen().particleAt(view_.bowl);
  setStep(step() + 1);
  tools_.finish();
  complete();
}

}  // namespace cake
