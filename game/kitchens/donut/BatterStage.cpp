// The donut kitchen's batter stage (BatterStage.h).
#include "game/kitchens/donut/BatterStage.h"

#include <string>

#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "game/EffectHelpers.h"
#include "game/kitchens/donut/DonutView.h"
#include "game/kitchens/donut/Pour.h"

using namespace eng;

namespace donut {

namespace {
// Fills the batter bowl from tools that come in one at a time, then counts whisk moves until the
// batter is done. build() registers the tools with the kitchen's ToolFlow; began() picks one up,
// moved() carries it, and meeting the bowl hands it to pourTool(), while the whisk goes to whisk()
// on each move instead. The packet takes a detour: pourTool() brings in the scissors and
// cutPacket() finishes the tool. The tool number, less one, is the index into thumbs and, for 1 to
// 5, into bowlItems. A completed step clears its dragging flag, so ended() leaves its sprites
// alone.
constexpr Vec2 kBowlAt{660, 272};
constexpr Vec2 kInBowl{166, 124};
constexpr Vec2 kScissorsHome{276, 254};
// An offset for MoveBy, not a place: it carries a sprite 1500 to the right of wherever it stands.
constexpr Vec2 kAway{1500, 0};
constexpr float kWhiskTipBelowFinger = 80;
// An x far to the left of the bowl, where the whisk's tip cannot meet it between strokes.
constexpr float kTipHidden = -800;

// The bowl's picture while stirring, by the count of moves inside it.
struct MixStep {
  int count;
  const char* picture;
};
// whisk() compares these counts for equality and takes the first entry as the moment the separate
// ingredients vanish, so the smallest count has to stay first.
constexpr MixStep kMixSteps[] = {{100, "DonutView_BowlMixAnim1.png"},
                                 {150, "DonutView_BowlMixAnim2.png"},
                                 {300, "DonutView_BowlMixAnim3.png"},
                                 {450, "DonutView_BowlMixAnim4.png"},
                                 {600, "DonutView_BowlMixAnim5.png"}};
// Must not be lower than the last count in kMixSteps, or the stage would end before the last
// picture is shown.
constexpr int kStirDone = 600;
}  // namespace

void BatterStage::build() {
  DonutView& k = kitchen();
  View& s = view_;
  s.bowlBack = createSprite(&k, "DonutView_BowlBack.png", kBowlAt, 1, 1, 0);
  // The ingredients start at scale 0, in the bowl but unseen, and get their size when their tool
  // is used. The bowl's front is created after them so that it covers their lower part.
  for (int i = 1; i <= 5; ++i)
    s.bowlItems[i - 1] = createSprite(s.bowlBack, format("DonutView_BowlItem%d.png", i), kInBowl, 0, 0, 0);
  s.bowlFront = createSprite(s.bowlBack, "DonutView_BowlFront.png", kInBowl, 1, 1, 0);
  // Each thumb starts 1200 to the right of its home, so the first, with its home at x 1112, waits
  // at 2312 until it is called in.
  for (int i = 1; i <= 6; ++i)
    s.thumbs[i - 1] = createSprite(&k, format("DonutView_ToolThumb%d.png", i), kToolHome[i - 1] + Vec2{1200, 0}, 1, 1, 0);
  s.thumbs[0]->setFlippedX(true);
  const char* eggs[] = {"DonutView_ToolThumb3_3.png", "DonutView_ToolThumb3_2.png", "DonutView_ToolThumb3_1.png"};
  for (int e = 0; e < 3; ++e) s.cartonEggs[e] = createSprite(s.thumbs[2], eggs[e], {98, 76}, 1, 1, 0);
  s.packetInThumb = createSprite(s.thumbs[3], "DonutView_UseTool4.png", {124, 84}, 1, 1, 0);

  s.jug = createSprite(&k, "DonutView_UseTool1.png", {850, 540}, 1, 1, 0);
  s.jug->setFlippedX(true);
  s.jug->setVisible(false);
  s.jugLiquid = createSprite(s.jug, "DonutView_UseTool1_1.png", {86, 2}, 1, 1, 0);
  s.jugLiquid->setFlippedX(true);
  s.jugLiquid->setAnchorPoint({0.5f, 0});
  createSprite(s.jug, "DonutView_UseTool1_2.png", {84, 82}, 1, 1, 0)->setFlippedX(true);
  s.waterStream = createSprite(&k, "DonutView_UseToo8_2.png", {694, 352}, 1, 1, 0);
  s.waterStream->setVisible(false);
  s.powderStream = createSprite(&k, "DonutView_UseToo3_2.png", {614, 338}, 1, 1, 0);
  s.powderStream->setVisible(false);
  s.dragEgg = createSprite(&k, "DonutView_EggAnim1.png", {84, 82}, 1, 1, 0);
  s.dragEgg->setVisible(false);
  s.dragPacket = createSprite(&k, "DonutView_UseTool4.png", {84, 82}, 1, 1, 0);
  s.dragPacket->setVisible(false);
  s.packetCorner = createSprite(&k, "DonutView_ToolThumb4_3.png", {650, 404}, 1, 1, 0);
  s.packetCorner->setVisible(false);
  s.scissors = createSprite(&k, "DonutView_ToolThumb4_4.png", {-800, 254}, 1, 1, 0);
  s.whiskTip = createSprite(&k, "CloseNormal.png", {kTipHidden, 254}, 1, 1, 0);
  s.whiskTip->setVisible(false);
  // The thumbs are the tools; the egg and the packet are carried apart from their thumbs.
  ToolFlow& tools = k.tools();
  // The tools are added in the order 1 to 6 because the rest of the stage tells them apart by
  // number. For most of them the thumb itself is carried; 3 and 4 carry a separate sprite, so
  // their thumb can stay behind.
  for (int i = 1; i <= 6; ++i) {
    Sprite* thumb = s.thumbs[static_cast<size_t>(i - 1)];
    ToolFlow::Tool tool{.panel = thumb, .use = thumb, .home = kToolHome[static_cast<size_t>(i - 1)]};
    if (i == 3) tool = {.panel = thumb, .use = s.dragEgg, .home = tool.home, .heldPart = s.cartonEggs[1]};
    if (i == 4) tool = {.panel = thumb, .use = s.dragPacket, .home = tool.home, .heldPart = s.packetInThumb};
    tools.add(tool);
  }
  tools.setHintTarget(s.bowlBack, Hand_Indication::kForever);
  // Comes last, since the flow needs its tools and hint target before the first tool enters.
  k.ToolEntry(1);
}

void BatterStage::hint(int kind) {
  if (kind == 1) {
    kitchen().tools().showHint();  // from the tool that is in, to the bowl; nothing once all are used
  } else if (kind == 2) {
    kitchen().pointHand(view_.scissors->position(), view_.packetCorner->position());
  }
}

void BatterStage::began(Vec2 point) {
  DonutView& k = kitchen();
  View& s = view_;
  // The number is stored because ended() and pourTool() need it to find the thumb, even when the
  // carried sprite is a different one.
  if (k.tools().pick(point)) {
    s.selectedTool = k.tools().currentNumber();
    s.toolDragging = true;
  }
  if (k.touches(s.scissors, point) && DonutView::available(s.scissors)) {
    TapSound();
    s.scissorsDragging = true;
  }
}

void BatterStage::moved(Vec2 point) {
  DonutView& k = kitchen();
  View& s = view_;
  if (s.toolDragging && k.tools().drag(point)) {
    Sprite* held = k.tools().current()->use;
    held->setVisible(true);  // the egg and the packet show once they leave their thumbs
    if (s.selectedTool == 5) held->setPicture("DonutView_UseTool5.png");
    if (s.selectedTool == 6) {
      // The whisk is not used up on meeting the bowl: it stays held and every move goes to
      // whisk(), which tests the tip and not the whole sprite.
      held->setRotation(-30);
      whisk(point);
    } else if (DonutView::meet(held, s.bowlBack)) {
      // The flow is told that the tool is in use before pourTool() starts the animations and ends
      // the drag.
      k.tools().startUse();
      pourTool(s.selectedTool);
    }
  } else if (s.scissorsDragging) {
    s.scissors->setPosition(point);
    // The corner is still hidden here and serves only as the target; cutPacket() makes it visible.
    if (DonutView::meet(s.scissors, s.packetCorner)) cutPacket();
  }
}

void BatterStage::ended(Vec2) {
  DonutView& k = kitchen();
  View& s = view_;
  // Reached only when the tool was let go before its work was done, because pourTool() and a
  // finished whisk() clear the flag first.
  if (s.toolDragging) {
    Sprite* thumb = s.thumbs[static_cast<size_t>(s.selectedTool - 1)];
    // What the child lifted looks as it did before: the second flour closes, the whisk hangs
    // straight again (it keeps its stirring count).
    if (s.selectedTool == 5) thumb->setPicture("DonutView_ToolThumb5.png");
    if (s.selectedTool == 6) {
      thumb->setRotation(0);
      s.whiskTip->setPosition(kTipHidden, 254);
    }
    s.dragEgg->setVisible(false);
    s.dragPacket->setVisible(false);
    k.tools().snapBack();
    k.ShowHint(1);
    s.toolDragging = false;
  } else if (s.scissorsDragging) {
    s.scissors->setPosition(kScissorsHome);
    k.ShowHint(2);
    s.scissorsDragging = false;
  }
}

// Tools 1 to 5 reach the bowl: the water, the flours and the egg pour (the egg cracks on its
// way in); the packet waits for the scissors.
void BatterStage::pourTool(int tool) {
  DonutView& k = kitchen();
  View& s = view_;
  Sprite* thumb = s.thumbs[static_cast<size_t>(tool - 1)];
  Sprite* item = s.bowlItems[static_cast<size_t>(tool - 1)];
  // Ends the drag while the finger is still down, so that further moves and the release do not
  // pull the tool out of its animation.
  s.toolDragging = false;
  switch (tool) {
    case 1:
      pour(k, tool, {.tool = thumb, .pourer = s.jug, .at = Vec2{694, 502}, .tilt = -130, .tiltsSlowly = true,
                     .stream = s.waterStream, .frames = {"DonutView_UseToo8_2.png", "DonutView_UseToo8_3.png"},
                     .streamRunsWhileTilting = true, .liquid = s.jugLiquid, .item = item, .sound = "add_water.mp3"});
      break;
    case 2:
    case 5:
      // Both flours share one stream sprite. Tool 2 uses the place set in build(), x 614; tool 5
      // pours further right, so the stream moves 80 along to 694.
      if (tool == 5) s.powderStream->setPosition(694, 342);
      pour(k, tool, {.tool = thumb, .pourer = thumb, .at = tool == 2 ? Vec2{696, 394} : Vec2{768, 416}, .tilt = -90,
                     .stream = s.powderStream, .frames = {"DonutView_UseToo3_2.png", "DonutView_UseToo3_3.png"},
                     .item = item, .sound = "flour pour.mp3"});
      break;
    case 3:
      // The egg travels and hops for 0.2 + 0.6 + 0.6 = 1.4 s, then cracks over three pictures of
      // 0.4 s, until 2.6 s. The fillWait of 2 below belongs to this timing, so change them
      // together.
      s.dragEgg->runAction(Sequence::create(
          MoveTo::create(0.2, {796, 202}), JumpBy::create(0.6, {0, 0}, 20, 2), MoveTo::create(0.6, {644, 392}),
          Animate::create(Animation::create({"DonutView_EggAnim2.png", "DonutView_EggAnim3.png", "DonutView_EggAnim4.png"}, 0.4f)),
          MoveBy::create(1, kAway)));
      // The carton stays where it is and leaves upright.
      pour(k, tool, {.tool = thumb, .pourer = thumb, .item = item, .fillWait = 2, .fillTime = 0.3f,
                     .sound = "EggCrackSFX.mp3", .turnsBack = false});
      break;
    case 4:
      // Nothing is poured yet: the packet rests over the bowl, and tool 4 stays unfinished until
      // cutPacket(). The hint waits for the scissors to arrive, since it points from their
      // position.
      s.dragPacket->setPosition(674, 416);
      thumb->setOpacity(DonutView::kUsed);
      s.scissors->runAction(
          Sequence::create(MoveTo::create(1, kScissorsHome), CallFunc::create([this] { kitchen().ShowHint(2); })));
      break;
    default:
      break;
  }
}

// The scissors reach the packet's corner: it falls off and the packet empties into the bowl.
void BatterStage::cutPacket() {
  DonutView& k = kitchen();
  View& s = view_;
  // Cleared first, so that the release does not send the scissors back to their home in the middle
  // of the cut.
  s.scissorsDragging = false;
  // The packet is cut once: while the scissors leave, a second stroke cuts nothing.
  if (!k.tools().beginExit()) return;
  s.scissors->setOpacity(DonutView::kUsed);
  s.scissors->setRotation(-60);
  s.scissors->setPosition(718, 422);
  s.packetCorner->setVisible(true);
  Audio::instance().playEffect("Tool Entry & Exit 1.mp3");
  s.scissors->runAction(Sequence::create(MoveBy::create(0.6, {0, -80}), MoveBy::create(0.8, kAway)));
  // The corner is gone after 0.8 + 0.6 = 1.4 s; only then does the content appear in the bowl and
  // the packet return to its thumb, ready to leave with it.
  s.packetCorner->runAction(Sequence::create(DelayTime::create(0.8), MoveBy::create(0.6, {0, -130}), Hide::create(),
                                             CallFunc::create([this] {
                                               view_.bowlItems[3]->setScale(1);
                                               view_.dragPacket->setVisible(false);
                                               view_.packetInThumb->setVisible(true);
                                             })));
  // The thumb waits 2 s, longer than the 1.4 s the corner needs, so it takes the packet along. At
  // 3 s the tool is finished, and the next one enters only if finish() agrees.
  s.thumbs[3]->runAction(Sequence::create(DelayTime::create(2), MoveBy::create(1, kAway), CallFunc::create([this] {
                                            if (kitchen().tools().finish(4)) kitchen().ToolEntry(5);
                                          })));
}

// Tool 6: every move with the whisk's tip in the bowl stirs a little more.
void BatterStage::whisk(Vec2 point) {
  DonutView& k = kitchen();
  View& s = view_;
  s.whiskTip->setPosition(point.x, point.y - kWhiskTipBelowFinger);
  if (!DonutView::meet(s.whiskTip, s.bowlBack)) return;
  // Counts moves, not time or distance, and only those with the tip in the bowl. The count
  // survives a release, so stirring can be done in several strokes.
  ++s.stirs;
  if (k.soundPaced(1)) Audio::instance().playEffect("pour.mp3");
  Sprite* mix = s.bowlItems[0];
  for (const MixStep& step : kMixSteps) {
    // The count grows by one per move, so each step matches exactly once: move 100 sets the first
    // picture, moves 101 to 149 change nothing, and move 150 sets the second.
    if (s.stirs != step.count) continue;
    mix->setPicture(step.picture);
    // From the first mixed picture on, item 1 stands for the whole batter, so the other four
    // ingredients are hidden.
    if (step.count == kMixSteps[0].count)
      for (int i = 1; i < 5; ++i) s.bowlItems[static_cast<size_t>(i)]->setVisible(false);
  }
  if (s.stirs < kStirDone) return;
  s.stirs = 0;
  Sprite* whisk = s.thumbs[5];
  // The whisk enters use only now, after the last stir; before that it has to remain an ordinary
  // drag that can be put down and picked up again.
  k.tools().startUse();
  s.toolDragging = false;
  s.whiskTip->setPosition(kTipHidden, 254);
  whisk->runAction(Sequence::create(DelayTime::create(0.2), MoveBy::create(1, kAway)));
  k.tools().finish();
  k.showNextButton();
}

}  // namespace donut
