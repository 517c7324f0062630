// Stage 5 of the donut kitchen, the fruit cream: five tools come in one after the other and
// are emptied into the bowl (the fifth is a glass of the fruit chosen before), then the whisk
// stirs the cream until it has the fruit's colour.
#include <string>

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "game/kitchens/donut/DonutView.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"

using namespace eng;

namespace {
// Touches run through began, moved and ended for one tool at a time: tools_ keeps whose turn it
// is, while toolDragging_ and selectedTool_ say whether a tool is in the hand and which. A move
// that brings the tool's box onto the bowl's either starts a pour, which leaves the hand and plays
// out by timed actions, or counts one stir for tool 6. The last action of a pour calls finish and
// then ToolEntry with the next number, so the steps chain themselves. Stirs are counted in
// moveCount_, which the frying uses too, and the last one shows the next button.
constexpr Vec2 kInBowl{164, 126};
constexpr Vec2 kAway{1500, 0};

struct CreamTool {
  const char* picture;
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

// How tools 1 to 5 pour: where they tilt, which bowl item fills, the sound.
struct CreamPour {
  Vec2 at;
  float tilt;
  // Counts from 1 and is not the tool's number: tool 3 fills item 4 and tool 4 fills item 3.
  int item;
  const char* sound;
};
constexpr CreamPour kCreamPours[5] = {
    {{786, 528}, -80, 1, "add_water.mp3"},  {{694, 502}, -130, 2, "add_water.mp3"},
    {{796, 394}, -90, 4, "flour pour.mp3"}, {{806, 500}, -80, 3, "add_water.mp3"},
    {{808, 486}, -80, 5, "pour_seeds.mp3"},
};

constexpr int kWhisk = 6;
constexpr int kFirstMix = 100;
constexpr int kMixEvery = 50;
// Must lie a whole number of kMixEvery steps after kFirstMix. With 340 the counts let through
// would be 100 to 300, none of them the last, and the stage would not end.
constexpr int kMixDone = 350;

// The loop has no end of its own; whoever starts it has to stop the sprite's actions.
ActionPtr loopFrames(std::vector<std::string> pictures, float delay) {
  return RepeatForever::create(Animate::create(Animation::create(std::move(pictures), delay)));
}
}  // namespace

void DonutView::buildFruitCream() {
  FruitCreamStage& s = fruitCream_;
  s.bowl = createSprite(this, "DonutView_FruitMixBowlBack.png", {702, 274}, 1, 1, 0);
  createSprite(s.bowl, "DonutView_FruitMixBowlFront.png", kInBowl, 1, 1, 0);
  for (int i = 1; i <= 5; ++i) {
    // Items 1 to 4 start at scale 0 and grow when poured; item 5 starts at full size but
    // transparent, because it fades in.
    float scale = i == 5 ? 1 : 0;
    s.bowlItems[i - 1] = createSprite(s.bowl, format("DonutView_FruitMixBowlItem%d.png", i), kInBowl, scale, scale, 0);
  }
  s.bowlItems[4]->setOpacity(0);
  createSprite(s.bowl, "DonutView_FruitMixBowlFront.png", kInBowl, 1, 1, 0);
  for (int i = 1; i <= 6; ++i)
    s.tools[i - 1] = createSprite(this, kCreamTools[i - 1].picture, kCreamToolHome[i - 1] + Vec2{1200, 0}, 1, 1, 0);
  Sprite* jug = s.tools[1];
  jug->setFlippedX(true);
  s.jugLiquid = createSprite(jug, "DonutView_UseTool1_1.png", {86, 2}, 1, 1, 0);
  // Anchored at the bottom middle, the liquid keeps its foot in place when the pour scales its
  // height, so only its surface sinks.
  s.jugLiquid->setAnchorPoint({0.5f, 0});
  s.jugLiquid->setFlippedX(true);
  createSprite(jug, "DonutView_UseTool1_2.png", {84, 82}, 1, 1, 0)->setFlippedX(true);
  s.glassContents = createSprite(s.tools[4], format("DonutView_FruitGlassF%d.png", FruitId), {126, 86}, 1, 1, 0);
  createSprite(s.tools[4], "DonutView_FruitGlassBowlFront.png", {126, 86}, 1, 1, 0);
  // Tools 1 and 4 share this sprite. It belongs to the view and not to a tool, so it does not turn
  // when the tool tilts.
  s.pourAnim = createSprite(this, "DonutView_FruitMixTool1_3.png", {712, 394}, 1, 1, 0);
  s.pourAnim->setVisible(false);
  s.waterStream = createSprite(this, "DonutView_UseToo8_2.png", {694, 352}, 1, 1, 0);
  s.waterStream->setVisible(false);
  s.powderStream = createSprite(this, "DonutView_UseToo3_2.png", {714, 338}, 1, 1, 0);
  s.powderStream->setVisible(false);
  for (int k = 1; k <= 8; ++k)
    s.drops[k - 1] = createSprite(this, format("DonutView_FruitDrop%d.png", FruitId), {752, 454}, 0, 0, 20);
  for (int i = 1; i <= 6; ++i) {
    Sprite* tool = s.tools[static_cast<size_t>(i - 1)];
    // Tools are added in the order of their numbers, since currentNumber is used later as the
    // index into the tables, and before ToolEntry brings in the first.
    tools_.add({.panel = tool, .use = tool, .home = kCreamToolHome[static_cast<size_t>(i - 1)]});
  }
  tools_.setHintTarget(s.bowl, Hand_Indication::kForever);
  ToolEntry(1);
}

void DonutView::fruitCreamHint(int kind) {
  if (kind == 1) tools_.showHint();  // from the tool that is in, to the bowl; nothing once all are used
}

void DonutView::fruitCreamBegan(Vec2 point) {
  if (!tools_.pick(point)) return;
  selectedTool_ = tools_.currentNumber();
  toolDragging_ = true;
}

// Each move first drags the tool and only then tests its box against the bowl's, so a pour starts
// during the drag and needs no release.
void DonutView::fruitCreamMoved(Vec2 point) {
  if (!toolDragging_ || !tools_.drag(point)) return;
  Sprite* tool = tools_.current()->use;
  if (const char* lifted = kCreamTools[selectedTool_ - 1].lifted) tool->setPicture(lifted);
  if (!meet(tool, fruitCream_.bowl)) return;
  if (selectedTool_ == kWhisk) {
    whiskCream();
  } else {
    // startUse opens the use that finish closes at the end of the pour's actions.
    tools_.startUse();
    pourCreamTool(selectedTool_);
  }
}

void DonutView::fruitCreamEnded(Vec2) {
  // A pour has already cleared toolDragging_, so letting go during it does not snap the tool back
  // out of its tilt. The whisk can be let go and taken again: its count stays.
  if (!toolDragging_ || !tools_.isHeld()) return;
  Sprite* tool = tools_.current()->use;
  tool->setPicture(kCreamTools[selectedTool_ - 1].picture);
  tool->setRotation(0);
  tools_.snapBack();
  toolDragging_ = false;
  ShowHint(1);
}

// Plays one pour by timed actions: the stream runs for 3 s, the tool turns upright in 0.2 s and
// leaves in 1 s, then the next one enters. That is 4.2 s, or 4.4 s for the jug, whose tilt takes
// 0.2 s more.
void DonutView::pourCreamTool(int i) {
  FruitCreamStage& s = fruitCream_;
  const CreamPour& p = kCreamPours[i - 1];
  Sprite* tool = s.tools[static_cast<size_t>(i - 1)];
  toolDragging_ = false;
  tool->setOpacity(kUsed);
  Sprite* item = s.bowlItems[static_cast<size_t>(p.item - 1)];
  Sprite* stream = nullptr;  // hidden again at the end of the pour
  // Stays null except for the jug; the code below takes null to mean that the tool tilts at once.
  ActionPtr tilt;
  switch (i) {
    case 1:
    case 4:
      stream = s.pourAnim;
      // The sprite may still show the other tool's last frame, so the first picture is set before
      // it becomes visible.
      stream->setPicture(i == 1 ? "DonutView_FruitMixTool1_3.png" : "DonutView_FruitMixTool2_2.png");
      stream->runAction(loopFrames(i == 1 ? std::vector<std::string>{"DonutView_FruitMixTool1_3.png", "DonutView_FruitMixTool1_4.png",
                                                                      "DonutView_FruitMixTool1_5.png"}
                                          : std::vector<std::string>{"DonutView_FruitMixTool2_2.png", "DonutView_FruitMixTool2_3.png",
                                                                      "DonutView_FruitMixTool2_4.png"},
                                   0.2f));
      stream->setVisible(true);
      break;
    case 2:
      stream = s.waterStream;
      s.jugLiquid->runAction(ScaleTo::create(3, 1.0f, 0.6f));
      // The water appears only after the jug has turned, hence inside the sequence.
      tilt = Sequence::create(RotateTo::create(0.2, p.tilt), CallFunc::create([stream] {
                                stream->setVisible(true);
                                stream->runAction(loopFrames({"DonutView_UseToo8_2.png", "DonutView_UseToo8_3.png"}, 0.2f));
                              }));
      break;
    case 3:
      stream = s.powderStream;
      stream->setVisible(true);
      stream->runAction(loopFrames({"DonutView_UseToo3_2.png", "DonutView_UseToo3_3.png"}, 0.2f));
      break;
    case 5:
      s.glassContents->runAction(Sequence::create(DelayTime::create(0.2), FadeTo::create(2, 0)));
      // Drop k waits 0.2 * k seconds, jumps to full size, falls 100 and hides. The eighth starts
      // at 1.6 s and is gone at 1.8 s, well within the 3 s of the pour.
      for (int k = 1; k <= 8; ++k)
        s.drops[static_cast<size_t>(k - 1)]->runAction(Sequence::create(
            DelayTime::create(0.2 * k), ScaleTo::create(0, 1.0f), MoveBy::create(0.2, {0, -100}), Hide::create()));
      break;
    default:
      break;
  }
  tool->setPosition(p.at);
  if (!tilt) tool->setRotation(p.tilt);
  if (i == 5) {
    item->setPicture(format("DonutView_FruitBowlF%d.png", FruitId));
    item->runAction(Sequence::create(DelayTime::create(0.2), FadeTo::create(2, kReady)));
  } else {
    item->runAction(Sequence::create(DelayTime::create(0.2), ScaleTo::create(1, 1.0f)));
  }
  Audio::instance().playEffect(p.sound);
  // Stopping the actions ends the endless frame loop; otherwise tool 4 would start a second loop
  // on the sprite it shares with tool 1.
  auto end = CallFunc::create([stream] {
    if (!stream) return;
    stream->stopAllActions();
    stream->setVisible(false);
  });
  // finish closes this tool's turn before ToolEntry starts the next; after tool 5 that brings in
  // the whisk.
  auto next = CallFunc::create([this, i] {
    tools_.finish();
    ToolEntry(i + 1);
  });
  if (tilt)
    tool->runAction(Sequence::create(std::move(tilt), DelayTime::create(3), std::move(end), RotateTo::create(0.2, 0),
                                     MoveBy::create(1, kAway), std::move(next)));
  else
    tool->runAction(Sequence::create(DelayTime::create(3), std::move(end), RotateTo::create(0.2, 0), MoveBy::create(1, kAway),
                                     std::move(next)));
}

// The whisk's own box in the bowl's: every move stirs, and the cream takes the fruit's colour.
void DonutView::whiskCream() {
  FruitCreamStage& s = fruitCream_;
  ++moveCount_;
  if (soundPaced(1)) Audio::instance().playEffect("pour.mp3");
  // Lets through the counts 100, 150, 200, 250, 300 and 350 only. This needs moveCount_ to be 0
  // when the whisk comes in.
  if (moveCount_ < kFirstMix || (moveCount_ - kFirstMix) % kMixEvery != 0 || moveCount_ > kMixDone) return;
  // From the first mixed picture on, item 1 alone shows the whole cream, so the four other items
  // are hidden.
  if (moveCount_ == kFirstMix)
    for (int i = 1; i < 5; ++i) s.bowlItems[static_cast<size_t>(i)]->setVisible(false);
  // Count 100 gives frame 1, 150 gives 2 and 350 gives 6.
  const int frame = 1 + (moveCount_ - kFirstMix) / kMixEvery;
  s.bowlItems[0]->setPicture(format("DonutView_FruitBowlAnim%d_%d.png", FruitId, frame));
  if (moveCount_ < kMixDone) return;
  Sprite* whisk = s.tools[kWhisk - 1];
  // The whisk has no pour, so its use is opened and closed here in one go, and no further tool is
  // called in.
  tools_.startUse();
  tools_.finish();
  toolDragging_ = false;
  whisk->runAction(Sequence::create(DelayTime::create(0.2), RotateTo::create(0.2, 0), MoveBy::create(1, kAway)));
  showNextButton();
}
