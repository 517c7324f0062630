// Sub-view 3, batter: seven ingredients are poured into the mixing bowl one by one, each tool
// sliding in when the one before is done, then the blender mixes it all.
#include "engine/Actions.h"
#include "engine/Log.h"
#include "game/kitchens/cake/CakeKitchen.h"
#include "game/EffectHelpers.h"

using namespace eng;

namespace {
// How pour places and tints the one shared stream sprite; None is for the egg, which plays its own
// animation, and the blender.
enum class Stream { None, AtRest, Butter, Powder };

struct Tool {
  const char* picture;
  bool proxy;             // dragged through dragItem (the tool stays hidden at home)
  const char* dragged;    // dragItem's picture while dragged
  Vec2 pourPoint;
  // The drop needs a distance strictly below this. For the milk at (756, 409) with reach 80, a
  // drag at (804, 473) is exactly 80 away and does not pour yet.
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
// Also the length of a pour: the sound and the stream stop when the layer has faded in.
constexpr float kLayerFadeTime = 2;
constexpr float kMixSwing = 110;  // the blender swings this far right and back, 0.7 s each way
}  // namespace

void CakeKitchen::createView3() {
  Layer* root = makeViewRoot(3);
  BatterStage& s = batter_;
  hintStep_ = 1;
  s.bowl = createSprite(root, "SCV_V3Bowl0.png", {670, 289}, 1, 1, 0);
  s.bowlFront = createSprite(root, "SCV_V3Bowl1.png", {670, 289}, 1, 1, 3);
  // The layers share one z and are added in task order, so a later ingredient draws over the
  // earlier ones.
  for (int i = 0; i < 8; ++i) {
    s.layers[i] = addAtCentre(s.bowl, kTools[i].layer, 0);
    s.layers[i]->setVisible(false);
  }
  s.tools[0] = nullptr;
  for (int n = 1; n <= 8; ++n) {
    Sprite* tool = createSprite(root, kTools[n - 1].picture, kToolHome + Vec2{slideOffset_, 0}, 1, 1, 4);
    s.tools[n] = tool;
    // The tools must be added in task order, since pickBatter uses the current number as an index
    // into the stage's tools. The use node is the one that moves: the shared drag item or the tool
    // itself.
    batterTools_.add({.panel = tool, .use = kTools[n - 1].proxy ? dragItem() : tool, .home = kToolHome});
  }
  batterTools_.readyInPlace();
  addAtCorner(s.tools[2], "SCV_V1ButterBowl1.png", 1);
  addAtCorner(s.tools[2], "SCV_V1ButterBowlMelt.png", 0);
  addAtCorner(s.tools[5], "SCV_V3EggBowl1.png", 1);
  // The tag lets pickBatter find the egg inside its bowl, so that the drag hides the egg alone.
  addAtCorner(s.tools[5], "SCV_V3EggBowl2.png", 0)->setTag(kEggTag);
  addAtCorner(s.tools[5], "SCV_V3EggBowl3.png", 0)->setTag(kEggShellTag);
  // Z 1 puts the stream between the back of the bowl at 0 and its front at 3.
  s.pourStream = createSprite(root, "SCV_V3MilkBox_MilkAnim0.png", kStreamAt, 1, 1, 1);
  s.pourStream->setVisible(false);

  streamAnimation_ = Animation::create(
      {"SCV_V3MilkBox_MilkAnim0.png", "SCV_V3MilkBox_MilkAnim1.png", "SCV_V3MilkBox_MilkAnim2.png"}, 0.1f);
  eggAnimation_ = Animation::create({"SCV_V3EggBreak_Anim0.png", "SCV_V3EggBreak_Anim1.png",
                                     "SCV_V3EggBreak_Anim2.png", "SCV_V3EggBreak_Anim3.png"},
                                    0.1f);

  // Only the first tool comes in here; each later one is sent in by the end of the pour before it.
  openWith({{s.tools[1], true}});
}

// Every tool shows the way from where it stands to the mixing bowl.
void CakeKitchen::hintBatter(int task) {
  // The range check keeps the index off the null entry 0 and off step 9, which follows the
  // blender.
  if (task >= 1 && task <= 8) oneWayMove(worldOf(batter_.tools[task]), worldOf(batter_.bowl));
}

// Only the tool of the current task, at hand and still: one being poured cannot be picked again.
void CakeKitchen::pickBatter(Vec2 point) {
  const int n = batterTools_.currentNumber();
  if (!batterTools_.canPick(n, point, true)) return;
  Sprite* tool = batter_.tools[n];
  batterTools_.hold(n);
  hideHint();
  TapSound();
  dragMode_ = n;
  dragSource_ = n == 5 ? tool->childByTag(kEggTag) : tool;
  // The drag item is shared, and the last pour may have left it tilted by -45 and at a lower z.
  dragItem()->setRotation(0);
  dragItem()->setLocalZOrder(4);
}

void CakeKitchen::dragBatter(Vec2 point) {
  const int n = dragMode_;
  const Tool& tool = kTools[n - 1];
  Node* dragged = tool.proxy ? static_cast<Node*>(dragItem()) : batter_.tools[n];
  // True only on the first move of a drag, as the source is hidden from then on. A touch that
  // never moves leaves the tool's look unchanged.
  if (tool.proxy && dragSource_->isVisible()) {
    dragSource_->setVisible(false);
    dragItem()->setPicture(tool.dragged);
  }
  dragged->setPosition(inParentOf(dragged, point));
  if (dragged->position().distance(tool.pourPoint) >= tool.reach) return;
  batterTools_.startUse();
  n == 8 ? blend() : pour(n);
  // Once this is 0, lifting the finger no longer makes releaseBatter send the butter bowl home in
  // the middle of its pour.
  dragMode_ = 0;
}

void CakeKitchen::releaseBatter(Vec2) {
  if (dragMode_ == 2) batter_.tools[2]->setPosition(kToolHome);
  batterTools_.readyInPlace();
}

// Runs tasks 1 to 7. The tool is fixed at its pour point while the ingredient's layer fades in,
// and that layer's action sequence also does the clearing up and calls in the next tool.
void CakeKitchen::pour(int n) {
  BatterStage& s = batter_;
  const Tool& tool = kTools[n - 1];
  Node* dragged = tool.proxy ? static_cast<Node*>(dragItem()) : s.tools[n];
  playTracked(tool.sound);
  dragged->setPosition(tool.pourPoint);
  dragged->setLocalZOrder(tool.pourZ);
  dragged->setRotation(tool.pourRotation);

  Sprite* stream = s.pourStream;
  const float streamHeight = stream->contentSize().height;
  switch (tool.stream) {
    case Stream::AtRest:
      stream->setPosition(kStreamAt);
      break;
    case Stream::Butter:
      // The offset moves the stream from the tool's centre towards its spout. With a bowl 200 wide
      // and a stream 100 high, it lands at (789 - 80, 477 - 60) = (709, 417).
      stream->setPosition(tool.pourPoint - Vec2{0.4f * dragged->contentSize().width, 0.6f * streamHeight});
      stream->setColor(kButterColour);
      break;
    case Stream::Powder:
      stream->setPosition(tool.pourPoint - Vec2{0.7f * dragItem()->contentSize().width, 0.4f * streamHeight});
      // The tint stays on the shared sprite, so the powders must clear the butter's yellow. The
      // milk sets no colour because it pours before the butter.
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
    park(s.tools[5]);
    dragItem()->setPicture("SCV_V3EggBreak_Anim0.png");
    // Spreads 1.8 s over the frames, 0.45 s for each of the four, so the egg has finished breaking
    // before the 2 s fade ends.
    eggAnimation_->setDelayPerUnit(1.8f / static_cast<float>(eggAnimation_->frameCount()));
    dragItem()->runAction(Animate::create(eggAnimation_));
  }

  Sprite* layer = s.layers[n - 1];
  layer->setOpacity(0);
  layer->setVisible(true);
  layer->runAction(Sequence::create(
      FadeTo::create(kLayerFadeTime, 255), CallFunc::create([this, n, proxy = tool.proxy, hasStream = tool.stream != Stream::None] {
        BatterStage& b = batter_;
        stopTracked();
        park(proxy ? static_cast<Node*>(dragItem()) : b.tools[n]);
        if (hasStream) {
          b.pourStream->stopAllActions();
          b.pourStream->setVisible(false);
        }
        particleAt(b.bowl);
        hintStep_ += 1;
        batterTools_.finish();
        batterTools_.readyInPlace();
        // The step has already moved on, so this is the next tool: after the salt, 7 + 1 = 8
        // brings in the blender. Its 0.8 s slide fits in the 1.0 s wait before the hint, which
        // reads the tool's actual position.
        toolEntry(b.tools[hintStep_], true);
      }),
      DelayTime::create(1.0), CallFunc::create([this] { showHint(hintStep_); })));
}

// The blender swings through the bowl while the mix turns smooth in five steps, 0.8 s apart.
void CakeKitchen::blend() {
  BatterStage& s = batter_;
  playTracked("SCV_Mixing.mp3", true);
  Sprite* blender = dragItem();
  blender->setPicture("SCV_V3Blender_Use2.png");
  blender->setLocalZOrder(2);
  const Vec2 at = kTools[7].pourPoint;
  blender->setPosition(at);
  blender->runAction(
      RepeatForever::create(Sequence::create(MoveTo::create(0.7, at + Vec2{kMixSwing, 0}), MoveTo::create(0.7, at))));

  Sprite* mix = s.layers[7];
  // The sprite's tag serves as the number of the next mix picture; picture 0 is already showing.
  mix->setTag(1);
  mix->setOpacity(255);
  mix->setVisible(true);
  // Six rounds are one more than needed: mixTick ends the repeat on the fifth, 4.0 s after the
  // start.
  auto mixing = Repeat::create(Sequence::create(DelayTime::create(0.8), CallFunc::create([this, mix] { mixTick(mix); })), 6);
  mixing->setTag(kMixTag);
  mix->runAction(std::move(mixing));
}

void CakeKitchen::mixTick(Sprite* mix) {
  mix->setPicture(format("SCV_V3BowlMix_Anim%d.png", mix->tag()));
  mix->setTag(mix->tag() + 1);
  // The fifth tick shows picture 5 and raises the tag to 6, which lets it through to the ending.
  if (mix->tag() <= 5) return;
  stopTracked();
  // Without this the sixth round would ask for a picture 6 and complete the stage a second time.
  mix->stopActionByTag(kMixTag);
  // The endless swing keeps setting the blender's position, so it has to stop before the blender
  // is parked.
  dragItem()->stopAllActions();
  park(dragItem());
  particleAt(batter_.bowl);
  hintStep_ += 1;
  batterTools_.finish();
  viewComplete();
}
