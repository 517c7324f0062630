// The donut kitchen's fruit cream stage (FruitCreamStage.h).
#include "game/kitchens/donut/FruitCreamStage.h"

#include <string>

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/kitchens/donut/DonutView.h"
#include "game/kitchens/donut/Pour.h"

using namespace eng;

namespace donut {

namespace {
// The stage keeps its own sprites and drag state in View, while the order of the tools, their
// dragging and their hints lie with the kitchen's ToolFlow. A tool whose box meets the bowl's is
// let go at once and described in a Pour record, filled from one table row plus what its stream
// needs, which is then handed to pour together with the tool's number. The whisk takes another
// path: it stays in the hand and each move over the bowl adds to stirs, until the count reaches
// its end, closes the tool and shows the next button.
constexpr Vec2 kInBowl{164, 126};
constexpr Vec2 kAway{1500, 0};

struct CreamTool {
  const char* picture;
  // When set, it replaces the picture on each move of the drag; the release puts the first picture
  // back.
  const char* lifted;  // nullptr: unchanged
};
constexpr CreamTool kCreamTools[6] = {
    {"DonutView_FruitMixTool1.png", "DonutView_FruitMixTool1_2.png"},
    {"DonutView_UseTool1.png", nullptr},
    {"DonutView_UseTool5.png", nullptr},
    {"DonutView_FruitMixTool2.png", "DonutView_FruitMixTool2_1.png"},
    {"DonutView_FruitGlassBowlBack.png", nullptr},
    {"DonutView_ToolThumb6.png", nullptr},
};

// How tools 1 to 5 pour: where they tilt, which bowl item fills, the sound, what runs from
// them (the shared pouring picture, the jug's water, which tilts slowly, or the powder; the
// glass pours drops of its own).
enum class Stream { PourAnim, Water, Powder, Drops };
struct CreamPour {
  Vec2 at;
  float tilt;
  // A bowl item counted from 1. Tools 3 and 4 cross over: the powder of tool 3 fills item 4, and
  // tool 4 fills item 3.
  int item;
  const char* sound;
  Stream stream;
  // Unused places are nullptr, as the water and the powder have two frames and the drops none.
  const char* frames[3];
};
const CreamPour kCreamPours[5] = {
    {{786, 528}, -80, 1, "add_water.mp3", Stream::PourAnim,
     {"DonutView_FruitMixTool1_3.png", "DonutView_FruitMixTool1_4.png", "DonutView_FruitMixTool1_5.png"}},
    {{694, 502}, -130, 2, "add_water.mp3", Stream::Water, {"DonutView_UseToo8_2.png", "DonutView_UseToo8_3.png"}},
    {{796, 394}, -90, 4, "flour pour.mp3", Stream::Powder, {"DonutView_UseToo3_2.png", "DonutView_UseToo3_3.png"}},
    {{806, 500}, -80, 3, "add_water.mp3", Stream::PourAnim,
     {"DonutView_FruitMixTool2_2.png", "DonutView_FruitMixTool2_3.png", "DonutView_FruitMixTool2_4.png"}},
    {{808, 486}, -80, 5, "pour_seeds.mp3", Stream::Drops, {}},
};

constexpr int kWhisk = 6;
// The stir counts that change the picture are 100, 150 and so on; kMixDone has to be one of them,
// or the end is never reached.
constexpr int kFirstMix = 100;
constexpr int kMixEvery = 50;
constexpr int kMixDone = 350;
}  // namespace

void FruitCreamStage::build() {
  DonutView& k = kitchen();
  View& s = view_;
  s.bowl = createSprite(&k, "DonutView_FruitMixBowlBack.png", {702, 274}, 1, 1, 0);
  createSprite(s.bowl, "DonutView_FruitMixBowlFront.png", kInBowl, 1, 1, 0);
  for (int i = 1; i <= 5; ++i) {
    // The fruit item has its full size from the start and is hidden by opacity 0 instead, since it
    // fades in where the others grow.
    float scale = i == 5 ? 1 : 0;
    s.bowlItems[i - 1] = createSprite(s.bowl, format("DonutView_FruitMixBowlItem%d.png", i), kInBowl, scale, scale, 0);
  }
  s.bowlItems[4]->setOpacity(0);
  createSprite(s.bowl, "DonutView_FruitMixBowlFront.png", kInBowl, 1, 1, 0);
  // Each tool waits 1200 to the right of its home until its turn.
  for (int i = 1; i <= 6; ++i)
    s.tools[i - 1] = createSprite(&k, kCreamTools[i - 1].picture, kToolHome[i - 1] + Vec2{1200, 0}, 1, 1, 0);
  Sprite* jug = s.tools[1];
  jug->setFlippedX(true);
  s.jugLiquid = createSprite(jug, "DonutView_UseTool1_1.png", {86, 2}, 1, 1, 0);
  // With the anchor at the foot, a change of height lowers the surface and leaves the bottom where
  // it is.
  s.jugLiquid->setAnchorPoint({0.5f, 0});
  s.jugLiquid->setFlippedX(true);
  createSprite(jug, "DonutView_UseTool1_2.png", {84, 82}, 1, 1, 0)->setFlippedX(true);
  s.glassContents = createSprite(s.tools[4], format("DonutView_FruitGlassF%d.png", FruitId), {126, 86}, 1, 1, 0);
  createSprite(s.tools[4], "DonutView_FruitGlassBowlFront.png", {126, 86}, 1, 1, 0);
  s.pourAnim = createSprite(&k, "DonutView_FruitMixTool1_3.png", {712, 394}, 1, 1, 0);
  s.pourAnim->setVisible(false);
  s.waterStream = createSprite(&k, "DonutView_UseToo8_2.png", {694, 352}, 1, 1, 0);
  s.waterStream->setVisible(false);
  s.powderStream = createSprite(&k, "DonutView_UseToo3_2.png", {714, 338}, 1, 1, 0);
  s.powderStream->setVisible(false);
  // The drops are at scale 0, so they stay unseen until each one's turn in the pour.
  for (int d = 1; d <= 8; ++d)
    s.drops[d - 1] = createSprite(&k, format("DonutView_FruitDrop%d.png", FruitId), {752, 454}, 0, 0, 20);
  ToolFlow& tools = k.tools();
  for (int i = 1; i <= 6; ++i) {
    Sprite* tool = s.tools[static_cast<size_t>(i - 1)];
    // The adding order gives the tools their numbers, on which the table lookups by selectedTool
    // rest, so it must follow kCreamTools.
    tools.add({.panel = tool, .use = tool, .home = kToolHome[static_cast<size_t>(i - 1)]});
  }
  tools.setHintTarget(s.bowl, Hand_Indication::kForever);
  // Last, because it needs the tools added and the hint's target set.
  k.ToolEntry(1);
}

void FruitCreamStage::hint(int kind) {
  if (kind == 1) kitchen().tools().showHint();  // from the tool that is in, to the bowl; nothing once all are used
}

// A touch that picks no tool leaves the state as it was, so moved and ended then do nothing.
void FruitCreamStage::began(Vec2 point) {
  if (!kitchen().tools().pick(point)) return;
  view_.selectedTool = kitchen().tools().currentNumber();
  view_.toolDragging = true;
}

void FruitCreamStage::moved(Vec2 point) {
  ToolFlow& tools = kitchen().tools();
  View& s = view_;
  if (!s.toolDragging || !tools.drag(point)) return;
  Sprite* tool = tools.current()->use;
  if (const char* lifted = kCreamTools[s.selectedTool - 1].lifted) tool->setPicture(lifted);
  // The boxes are compared after the drag has moved the tool, so the test is for its new place.
  if (!DonutView::meet(tool, s.bowl)) return;
  if (s.selectedTool == kWhisk) {
    whiskCream();
  } else {
    tools.startUse();
    pourTool(s.selectedTool);
  }
}

void FruitCreamStage::ended(Vec2) {
  ToolFlow& tools = kitchen().tools();
  View& s = view_;
  // After a pour has started toolDragging is false, and the release leaves the tool to the pour.
  // Otherwise the tool gets its resting picture, stands upright and goes home.
  if (!s.toolDragging || !tools.isHeld()) return;
  Sprite* tool = tools.current()->use;
  tool->setPicture(kCreamTools[s.selectedTool - 1].picture);
  tool->setRotation(0);
  tools.snapBack();
  s.toolDragging = false;
  kitchen().ShowHint(1);
}

void FruitCreamStage::pourTool(int i) {
  View& s = view_;
  const CreamPour& c = kCreamPours[i - 1];
  Sprite* tool = s.tools[static_cast<size_t>(i - 1)];
  // Cleared before the pour starts, so that later moves cannot start it twice.
  s.toolDragging = false;
  Pour p{.tool = tool, .pourer = tool, .at = c.at, .tilt = c.tilt,
         .item = s.bowlItems[static_cast<size_t>(c.item - 1)], .sound = c.sound};
  // Copies only the frames that are there: three for tools 1 and 4, two for 2 and 3, none for the
  // glass.
  for (const char* frame : c.frames)
    if (frame) p.frames.emplace_back(frame);
  // Declared outside the switch because p.fillPicture points into its text, which must still exist
  // when pour is called below.
  std::string fruitInBowl;
  switch (c.stream) {
    case Stream::PourAnim:
      p.stream = s.pourAnim;
      s.pourAnim->setPicture(c.frames[0]);  // the picture is shared by tools 1 and 4
      break;
    case Stream::Water:
      p.stream = s.waterStream;
      // Only the jug tilts slowly and has a liquid of its own that the pour works on.
      p.tiltsSlowly = true;
      p.liquid = s.jugLiquid;
      break;
    case Stream::Powder:
      p.stream = s.powderStream;
      break;
    case Stream::Drops:
      // The glass sets no stream in p. Its fruit fades from 0.2 to 2.2 s, while drop d falls from
      // 0.2 * d for 0.2 s; the last is gone at 1.8 s.
      s.glassContents->runAction(Sequence::create(DelayTime::create(0.2), FadeTo::create(2, 0)));
      for (int d = 1; d <= 8; ++d)
        s.drops[static_cast<size_t>(d - 1)]->runAction(Sequence::create(
            DelayTime::create(0.2 * d), ScaleTo::create(0, 1.0f), MoveBy::create(0.2, {0, -100}), Hide::create()));
      fruitInBowl = format("DonutView_FruitBowlF%d.png", FruitId);
      p.fillPicture = fruitInBowl.c_str();
      // Two seconds, the same as the fading of the fruit in the glass, so one empties as the other
      // fills.
      p.fillTime = 2;
      break;
  }
  pour(kitchen(), i, p);
}

// The whisk's own box in the bowl's: every move stirs, and the cream takes the fruit's colour.
void FruitCreamStage::whiskCream() {
  DonutView& k = kitchen();
  View& s = view_;
  // Every move over the bowl counts, with or without a sound, and the count outlasts a release.
  ++s.stirs;
  if (k.soundPaced(1)) Audio::instance().playEffect("pour.mp3");
  // Passes six counts, from 100 to 350 in steps of 50; all other moves end here.
  if (s.stirs < kFirstMix || (s.stirs - kFirstMix) % kMixEvery != 0 || s.stirs > kMixDone) return;
  // The mixed cream is drawn by item 1 alone, so the separate fillings have to vanish with its
  // first picture.
  if (s.stirs == kFirstMix)
    for (int i = 1; i < 5; ++i) s.bowlItems[static_cast<size_t>(i)]->setVisible(false);
  // At 200 stirs this is 1 + 100 / 50 = 3; the last, at 350, is 6.
  const int frame = 1 + (s.stirs - kFirstMix) / kMixEvery;
  s.bowlItems[0]->setPicture(format("DonutView_FruitBowlAnim%d_%d.png", FruitId, frame));
  if (s.stirs < kMixDone) return;
  Sprite* whisk = s.tools[kWhisk - 1];
  // Opens and closes the whisk's use together, as no pour does it.
  k.tools().startUse();
  k.tools().finish();
  // Ends the drag, so the release does not pull the whisk back while it leaves.
  s.toolDragging = false;
  whisk->runAction(Sequence::create(DelayTime::create(0.2), RotateTo::create(0.2, 0), MoveBy::create(1, kAway)));
  k.showNextButton();
}

}  // namespace donut
