// Stage 1 of the donut kitchen, the batter: water, flour, an egg, a packet cut open with the
// scissors and a second flour come in one after the other from the right and go into the bowl;
// then the whisk stirs until the batter is smooth.
#include <string>

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "game/kitchens/donut/DonutView.h"
#include "game/EffectHelpers.h"

using namespace eng;

namespace {
constexpr Vec2 kBowlAt{660, 272};
// Measured inside bowlBack, which carries both the ingredients and the bowl's front.
constexpr Vec2 kInBowl{166, 124};
constexpr Vec2 kScissorsHome{276, 254};
// An offset for MoveBy, not a place: whatever uses it leaves to the right at its own height.
constexpr Vec2 kAway{1500, 0};
constexpr float kWhiskTipBelowFinger = 80;
// Parking the whisk's tip this far left keeps its box from meeting the bowl.
constexpr float kTipHidden = -800;

// The bowl's picture while stirring, by the count of moves inside it.
struct MixStep {
  // Matched exactly in whisk(), which works because the count grows by one per call and so cannot
  // jump over a step.
  int count;
  const char* picture;
};
constexpr MixStep kMixSteps[] = {{100, "DonutView_BowlMixAnim1.png"},
                                 {150, "DonutView_BowlMixAnim2.png"},
                                 {300, "DonutView_BowlMixAnim3.png"},
                                 {450, "DonutView_BowlMixAnim4.png"},
                                 {600, "DonutView_BowlMixAnim5.png"}};
// Must not be below the last step's count, or stirring would end before the last picture is set.
// At 600 both happen in the same call.
constexpr int kStirDone = 600;

// The loop has no end of its own; pourTool stops it with stopAllActions when a stream is hidden.
ActionPtr loopFrames(std::vector<std::string> pictures, float delay) {
  return RepeatForever::create(Animate::create(Animation::create(std::move(pictures), delay)));
}
}  // namespace

void DonutView::buildBatter() {
  BatterStage& s = batter_;
  s.bowlBack = createSprite(this, "DonutView_BowlBack.png", kBowlAt, 1, 1, 0);
  // The ingredients start at scale 0, which keeps them unseen; fillItem grows them to 1, and
  // cutPacket sets item 4 to 1 directly.
  for (int i = 1; i <= 5; ++i)
    s.bowlItems[i - 1] = createSprite(s.bowlBack, format("DonutView_BowlItem%d.png", i), kInBowl, 0, 0, 0);
  s.bowlFront = createSprite(s.bowlBack, "DonutView_BowlFront.png", kInBowl, 1, 1, 0);
  // The thumbs wait 1200 to the right of their homes until ToolEntry slides them in one by one.
  for (int i = 1; i <= 6; ++i)
    s.thumbs[i - 1] = createSprite(this, format("DonutView_ToolThumb%d.png", i), kToolHome[i - 1] + Vec2{1200, 0}, 1, 1, 0);
  s.thumbs[0]->setFlippedX(true);
  const char* eggs[] = {"DonutView_ToolThumb3_3.png", "DonutView_ToolThumb3_2.png", "DonutView_ToolThumb3_1.png"};
  for (int e = 0; e < 3; ++e) s.cartonEggs[e] = createSprite(s.thumbs[2], eggs[e], {98, 76}, 1, 1, 0);
  s.packetInThumb = createSprite(s.thumbs[3], "DonutView_UseTool4.png", {124, 84}, 1, 1, 0);

  s.jug = createSprite(this, "DonutView_UseTool1.png", {850, 540}, 1, 1, 0);
  s.jug->setFlippedX(true);
  s.jug->setVisible(false);
  s.jugLiquid = createSprite(s.jug, "DonutView_UseTool1_1.png", {86, 2}, 1, 1, 0);
  s.jugLiquid->setFlippedX(true);
  // With the anchor at the bottom edge, shrinking the liquid's height lowers its surface while its
  // base stays on the jug's floor.
  s.jugLiquid->setAnchorPoint({0.5f, 0});
  createSprite(s.jug, "DonutView_UseTool1_2.png", {84, 82}, 1, 1, 0)->setFlippedX(true);
  s.waterStream = createSprite(this, "DonutView_UseToo8_2.png", {694, 352}, 1, 1, 0);
  s.waterStream->setVisible(false);
  s.powderStream = createSprite(this, "DonutView_UseToo3_2.png", {614, 338}, 1, 1, 0);
  s.powderStream->setVisible(false);
  s.dragEgg = createSprite(this, "DonutView_EggAnim1.png", {84, 82}, 1, 1, 0);
  s.dragEgg->setVisible(false);
  s.dragPacket = createSprite(this, "DonutView_UseTool4.png", {84, 82}, 1, 1, 0);
  s.dragPacket->setVisible(false);
  s.packetCorner = createSprite(this, "DonutView_ToolThumb4_3.png", {650, 404}, 1, 1, 0);
  s.packetCorner->setVisible(false);
  s.scissors = createSprite(this, "DonutView_ToolThumb4_4.png", {-800, 254}, 1, 1, 0);
  // This sprite is never shown; it lends its box to whisk() as the hit area of the whisk's lower
  // end.
  s.whiskTip = createSprite(this, "CloseNormal.png", {kTipHidden, 254}, 1, 1, 0);
  s.whiskTip->setVisible(false);
  // The thumbs are the tools; the egg and the packet are carried apart from their thumbs.
  for (int i = 1; i <= 6; ++i) {
    Sprite* thumb = s.thumbs[static_cast<size_t>(i - 1)];
    // By default the thumb both slides in and is dragged. For tools 3 and 4 the carton or plate
    // slides in, while a separate sprite is dragged and heldPart names the matching piece on the
    // thumb.
    ToolFlow::Tool tool{.panel = thumb, .use = thumb, .home = kToolHome[static_cast<size_t>(i - 1)]};
    if (i == 3) tool = {.panel = thumb, .use = s.dragEgg, .home = tool.home, .heldPart = s.cartonEggs[1]};
    if (i == 4) tool = {.panel = thumb, .use = s.dragPacket, .home = tool.home, .heldPart = s.packetInThumb};
    tools_.add(tool);
  }
  // Set before the first entry, because the end of that slide already asks for the hint.
  tools_.setHintTarget(s.bowlBack, Hand_Indication::kForever);
  // Must follow the loop above: with no tools added, ToolEntry would find number 1 out of range
  // and return.
  ToolEntry(1);
}

void DonutView::batterHint(int kind) {
  if (kind == 1) {
    tools_.showHint();  // from the tool that is in, to the bowl; nothing once all are used
  } else if (kind == 2) {
    // The corner is still invisible at this point, but it has stood at the cutting place since the
    // build, so its position serves as the hand's target.
    pointHand(batter_.scissors->position(), batter_.packetCorner->position());
  }
}

void DonutView::batterBegan(Vec2 point) {
  BatterStage& s = batter_;
  if (tools_.pick(point)) {
    // Remembered for the whole drag, since moving, releasing and pouring all choose their case by
    // this number.
    selectedTool_ = tools_.currentNumber();
    toolDragging_ = true;
  }
  // No check for stage progress is needed here: the scissors stay far off to the left until tool 4
  // brings them in, and cutPacket leaves them at kUsed.
  if (touches(s.scissors, point) && available(s.scissors)) {
    TapSound();
    scissorsDragging_ = true;
  }
}

void DonutView::batterMoved(Vec2 point) {
  BatterStage& s = batter_;
  if (toolDragging_ && tools_.drag(point)) {
    Sprite* held = tools_.current()->use;
    held->setVisible(true);  // the egg and the packet show once they leave their thumbs
    if (selectedTool_ == 5) held->setPicture("DonutView_UseTool5.png");
    // The whisk has no single moment of arrival. It reports every move to whisk(), while tools 1
    // to 5 pour on the first move that meets the bowl.
    if (selectedTool_ == 6) {
      held->setRotation(-30);
      whisk(point);
    } else if (meet(held, s.bowlBack)) {
      // Contact ends the drag without waiting for the finger to lift: pourTool clears
      // toolDragging_, so the release that follows does not send the tool home.
      tools_.startUse();
      pourTool(selectedTool_);
    }
  } else if (scissorsDragging_) {
    s.scissors->setPosition(point);
    if (meet(s.scissors, s.packetCorner)) cutPacket();
  }
}

void DonutView::batterEnded(Vec2) {
  BatterStage& s = batter_;
  // Still set only if the tool did not reach the bowl or, for the whisk, if stirring is
  // unfinished; a poured egg or packet is therefore not hidden below.
  if (toolDragging_) {
    Sprite* thumb = s.thumbs[static_cast<size_t>(selectedTool_ - 1)];
    // What the child lifted looks as it did before: the second flour closes, the whisk hangs
    // straight again (it keeps its stirring count).
    if (selectedTool_ == 5) thumb->setPicture("DonutView_ToolThumb5.png");
    if (selectedTool_ == 6) {
      thumb->setRotation(0);
      // Without this the tip would stay over the bowl where the finger left it.
      s.whiskTip->setPosition(kTipHidden, 254);
    }
    s.dragEgg->setVisible(false);
    s.dragPacket->setVisible(false);
    tools_.snapBack();
    ShowHint(1);
    toolDragging_ = false;
  } else if (scissorsDragging_) {
    s.scissors->setPosition(kScissorsHome);
    ShowHint(2);
    scissorsDragging_ = false;
  }
}

// Tools 1 to 5 reach the bowl.
void DonutView::pourTool(int tool) {
  BatterStage& s = batter_;
  Sprite* thumb = s.thumbs[static_cast<size_t>(tool - 1)];
  toolDragging_ = false;
  // Captured by value because it runs seconds later, at the end of the tool's exit; the next tool
  // enters only if finish() accepts this one.
  auto thenNext = [this, tool] {
    if (tools_.finish(tool)) ToolEntry(tool + 1);
  };
  // Waits, then grows the ingredient to full size, so that it appears after the pouring has
  // visibly begun.
  auto fillItem = [&s](int item, float wait, float grow) {
    s.bowlItems[static_cast<size_t>(item - 1)]->runAction(
        Sequence::create(DelayTime::create(wait), ScaleTo::create(grow, 1.0f)));
  };
  switch (tool) {
    case 1: {
      Sprite* jug = s.jug;
      Sprite* stream = s.waterStream;
      jug->setPosition(694, 502);
      // The jug tips while still hidden and appears at 0.2 s already tilted, at the same moment as
      // its thumb vanishes. The water runs until 3.2 s, and the next tool is called after 0.2 + 3
      // + 0.2 + 1 = 4.4 s.
      jug->runAction(Sequence::create(RotateTo::create(0.2, -130), Show::create(), CallFunc::create([stream, thumb] {
                                        stream->setVisible(true);
                                        thumb->setOpacity(0);
                                      }),
                                      DelayTime::create(3), CallFunc::create([stream] {
                                        stream->setVisible(false);
                                        stream->stopAllActions();
                                      }),
                                      RotateTo::create(0.2, 0), MoveBy::create(1, kAway), CallFunc::create(thenNext)));
      stream->runAction(loopFrames({"DonutView_UseToo8_2.png", "DonutView_UseToo8_3.png"}, 0.2f));
      // The width stays at 1 and the height falls to 0.6, so the jug still holds some water when
      // it leaves.
      s.jugLiquid->runAction(ScaleTo::create(3, 1.0f, 0.6f));
      fillItem(1, 0.2f, 1);
      Audio::instance().playEffect("add_water.mp3");
      break;
    }
    case 2:
    // Both flours pour from their own thumb and share one stream, which is why the fifth tool has
    // to move the stream to its own place.
    case 5: {
      Sprite* stream = s.powderStream;
      thumb->setRotation(-90);
      thumb->setPosition(tool == 2 ? Vec2{696, 394} : Vec2{768, 416});
      thumb->setOpacity(kUsed);
      if (tool == 5) stream->setPosition(694, 342);
      stream->setVisible(true);
      stream->runAction(loopFrames({"DonutView_UseToo3_2.png", "DonutView_UseToo3_3.png"}, 0.2f));
      fillItem(tool, 0.2f, 1);
      thumb->runAction(Sequence::create(DelayTime::create(3), CallFunc::create([stream] {
                                          stream->setVisible(false);
                                          // Hiding alone would leave the frame loop running, and
                                          // the second flour would then start another on top of
                                          // it.
                                          stream->stopAllActions();
                                        }),
                                        RotateTo::create(0.2, 0), MoveBy::create(1, kAway), CallFunc::create(thenNext)));
      Audio::instance().playEffect("flour pour.mp3");
      break;
    }
    case 3: {
      Sprite* egg = s.dragEgg;
      // The egg reaches the bowl's side, hops twice on the spot, rises over the bowl and opens in
      // three frames of 0.4 s. Opening starts at 0.2 + 0.6 + 0.6 = 1.4 s, and the ingredient grows
      // from 2 s, while the middle frame shows.
      egg->runAction(Sequence::create(
          MoveTo::create(0.2, {796, 202}), JumpBy::create(0.6, {0, 0}, 20, 2), MoveTo::create(0.6, {644, 392}),
          Animate::create(Animation::create({"DonutView_EggAnim2.png", "DonutView_EggAnim3.png", "DonutView_EggAnim4.png"}, 0.4f)),
          MoveBy::create(1, kAway)));
      thumb->setOpacity(kUsed);
      Audio::instance().playEffect("EggCrackSFX.mp3");
      fillItem(3, 2, 0.3f);
      thumb->runAction(Sequence::create(DelayTime::create(3), MoveBy::create(1, kAway), CallFunc::create(thenNext)));
      break;
    }
    // The packet stays over the bowl and nothing here calls thenNext: the stage waits until the
    // scissors are dragged to the corner, and cutPacket finishes the tool.
    case 4:
      s.dragPacket->setPosition(674, 416);
      thumb->setOpacity(kUsed);
      s.scissors->runAction(
          Sequence::create(MoveTo::create(1, kScissorsHome), CallFunc::create([this] { ShowHint(2); })));
      break;
    default:
      break;
  }
}

// The scissors reach the packet's corner: it falls off and the packet empties into the bowl.
void DonutView::cutPacket() {
  BatterStage& s = batter_;
  // Cleared before the check below, so that further moves of the finger do not pull the scissors
  // along while they leave.
  scissorsDragging_ = false;
  // The packet is cut once: while the scissors leave, a second stroke cuts nothing.
  if (!tools_.beginExit()) return;
  s.scissors->setOpacity(kUsed);
  s.scissors->setRotation(-60);
  s.scissors->setPosition(718, 422);
  s.packetCorner->setVisible(true);
  Audio::instance().playEffect("Tool Entry & Exit 1.mp3");
  s.scissors->runAction(Sequence::create(MoveBy::create(0.6, {0, -80}), MoveBy::create(0.8, kAway)));
  // The corner has fallen after 0.8 + 0.6 = 1.4 s. The contents then appear at full size and the
  // packet goes back onto its thumb.
  s.packetCorner->runAction(Sequence::create(DelayTime::create(0.8), MoveBy::create(0.6, {0, -130}), Hide::create(),
                                             CallFunc::create([this] {
                                               batter_.bowlItems[3]->setScale(1);
                                               batter_.dragPacket->setVisible(false);
                                               batter_.packetInThumb->setVisible(true);
                                             })));
  // The 2 s wait lets the packet return at 1.4 s first, so it is carried out with the thumb; tool
  // 5 is called at 3 s.
  s.thumbs[3]->runAction(Sequence::create(DelayTime::create(2), MoveBy::create(1, kAway), CallFunc::create([this] {
                                            if (tools_.finish(4)) ToolEntry(5);
                                          })));
}

// Tool 6: every move with the whisk's tip in the bowl stirs a little more.
void DonutView::whisk(Vec2 point) {
  BatterStage& s = batter_;
  // The tip is placed below the finger: a touch at y 350 puts it at 270. Testing the tip instead
  // of the whole whisk means that the handle over the bowl does not stir.
  s.whiskTip->setPosition(point.x, point.y - kWhiskTipBelowFinger);
  if (!meet(s.whiskTip, s.bowlBack)) return;
  // Counts moves, not time: a finger held still adds nothing. Lifting the whisk does not reset it,
  // so stirring resumes where it stopped.
  ++moveCount_;
  if (soundPaced(1)) Audio::instance().playEffect("pour.mp3");
  Sprite* mix = s.bowlItems[0];
  for (const MixStep& step : kMixSteps) {
    if (moveCount_ != step.count) continue;
    mix->setPicture(step.picture);
    // From the first step on, the picture of item 1 shows the whole mixture, so the four separate
    // ingredients are hidden.
    if (step.count == kMixSteps[0].count)
      for (int i = 1; i < 5; ++i) s.bowlItems[static_cast<size_t>(i)]->setVisible(false);
  }
  if (moveCount_ < kStirDone) return;
  moveCount_ = 0;
  Sprite* whisk = s.thumbs[5];
  tools_.startUse();
  // Ends the drag, so the coming release neither snaps the whisk back nor shows the hint again.
  toolDragging_ = false;
  s.whiskTip->setPosition(kTipHidden, 254);
  whisk->runAction(Sequence::create(DelayTime::create(0.2), MoveBy::create(1, kAway)));
  // The last tool: no ToolEntry follows, and the next button takes over.
  tools_.finish();
  showNextButton();
}
