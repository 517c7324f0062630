// The sweet cake kitchen's colouring stage (ColouringStage.h).
#include "game/kitchens/sweetcake/ColouringStage.h"

#include <algorithm>

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/ThumbList.h"
#include "game/kitchens/cake/CakeKitchen.h"

using namespace eng;

namespace sweetcake {
namespace {
// Shares the batter from one big bowl into six small ones, colours each and stirs it. Dragging the
// big bowl near the first small bowl starts a timed run that needs no more input: a repeated
// callback moves bowl and stream along until the sixth is full. Colour taps then serve the bowls
// in index order, while stirring may take them in any order. Progress is kept in the sprites
// themselves, in bowl tags, drop visibility and thumb opacity, so changing one of these changes
// the logic too.
constexpr Vec2 kSmallBowlAt[6] = {{216, 297}, {416, 297}, {616, 297}, {545, 192}, {345, 192}, {145, 192}};
constexpr Vec2 kPourOffset{160, 130}, kBottleOffset{80, 110};
constexpr Vec2 kStreamOffset{-85, -240};  // the stream's lower left corner from the pour point
constexpr float kPourTime = 5.0f / 3.0f;   // one small bowl
constexpr float kBowlReach = 80;
// Put on a small bowl once its stirring has ended; hint() and stir() both read it to find bowls
// still to do.
constexpr int kStirredTag = 10;
constexpr Color3B kBatterStream{248, 238, 149};
}  // namespace

void ColouringStage::build() {
  Layer* root = kitchen().makeViewRoot();
  View& c = view_;
  setStep(1);
  c.bigBowl = createSprite(root, "SCV_V3Bowl0.png", kBigBowlHome + Vec2{CakeKitchen::kSlideOffset, 0}, 1, 1, 3);
  c.bigBowlFront = CakeKitchen::addAtCorner(c.bigBowl, "SCV_V3Bowl1.png", 1);
  // The batter lies in the bowl where the batter stage left it, its near half behind the front.
  c.bigBowlBatter = CakeKitchen::addAtCentre(c.bigBowl, "SCV_V3BowlMix_Anim5.png", 0);

  c.stream = createSprite(root, "SCV_V3MilkBox_MilkAnim0.png", KitchenFrame::kParked, 1, 0.6f, 4);
  // With the anchor ignored for placing, setPosition() sets the lower left corner, which is the
  // point kStreamOffset is measured to. The top centre anchor is left for the tilt.
  c.stream->setIgnoreAnchorPointForPosition(true);
  c.stream->setAnchorPoint({0.5f, 1});
  c.stream->setRotation(30);
  c.stream->setColor(kBatterStream);
  c.stream->setVisible(false);
  shareOutStream_ = Animation::create(
      {"SCV_V3MilkBox_MilkAnim0.png", "SCV_V3MilkBox_MilkAnim1.png", "SCV_V3MilkBox_MilkAnim2.png"}, 0.1f);

  for (int i = 0; i < 6; ++i) {
    SmallBowl& b = c.bowls[i];
    b.bowl = createSprite(root, "SCV_V4Bowl0.png", kSmallBowlAt[i], 1, 1, 0);
    Size size = b.bowl->contentSize();
    b.front = CakeKitchen::addAtCorner(b.bowl, "SCV_V4Bowl1.png", 3);
    b.spoon = createSprite(b.bowl, "SCV_V4BowlSpoon0.png", {0.8f * size.width, 0.65f * size.height}, 1, 1, 2);
    b.spoon->setRotation(-45);
    b.batter = CakeKitchen::addAtCorner(b.bowl, "SCV_V4Bowl2.png", 0);
    b.batter->setVisible(false);
    b.drop = CakeKitchen::addAtCentre(b.bowl, "SCV_V4BowlColor_Drop0.png", 0);
    b.drop->setVisible(false);
    b.colouredBatter = CakeKitchen::addAtCorner(b.bowl, "SCV_V4BowlColor0.png", 0);
    b.colouredBatter->setVisible(false);
    // The two are separate: visibility marks that stirring has begun, while opacity only serves
    // the fade.
    b.colouredBatter->setOpacity(0);
    c.bowlPourPoints[i] = kSmallBowlAt[i] + kPourOffset;
    c.bottlePoints[i] = kSmallBowlAt[i] + kBottleOffset;
  }

  c.colourPanel = createSprite(root, "SCV_V4ColorPanel.png", kColourPanelHome + Vec2{CakeKitchen::kSlideOffset, 0}, 1, 1, 0);
  Size panel = c.colourPanel->contentSize();
  c.scroll = addThumbList(c.colourPanel, ScrollView::Direction::Vertical, {panel.width, panel.height - 90},
                          {panel.width, 790}, {0, 5});
  for (int i = 0; i < 6; ++i)
    c.thumbs[i] = addThumb(c.scroll, format("SCV_V4PanelColorThumb%d.png", i), i,
                                {panel.width / 2, 828.0f - (100 + 138 * i)},
                                [this](Button* b, TouchEventKind k) { colourTapped(b, k); });

  openWith({{c.bigBowl, true}});
}

void ColouringStage::hint(int task) {
  const View& c = view_;
  if (task == 1) return kitchen().oneWayMove(kitchen().root()->convertToWorldSpace(kBigBowlHome), CakeKitchen::worldOf(c.bowls[0].bowl));
  if (task == 2) return kitchen().blink(CakeKitchen::worldOf(c.thumbs[0]));
  if (task == 3) {
    // Blinks the first bowl not stirred yet, so bowl 2 when 0 and 1 are done. With all six done it
    // falls back to bowl 0.
    int first = 0;
    while (first < 6 && c.bowls[first].bowl->tag() == kStirredTag) ++first;
    kitchen().blink(CakeKitchen::worldOf(c.bowls[first < 6 ? first : 0].bowl));
  }
}

void ColouringStage::began(Vec2 point) {
  View& c = view_;
  // No source sprite is handed over, because drag() moves the big bowl itself.
  if (canPick(c.bigBowl, 1, point)) {
    pickUp(1, nullptr);
    return;
  }
  for (int i = 0; i < 6; ++i) {
    // stir() shows the coloured batter as it starts, so a bowl in work or already done is passed
    // over.
    if (!canPick(c.bowls[i].bowl, 3, point) || c.bowls[i].colouredBatter->isVisible()) continue;
    answer();
    stir(i);
    return;
  }
}

void ColouringStage::drag(Vec2 point) {
  View& c = view_;
  c.bigBowl->setPosition(kitchen().inParentOf(c.bigBowl, point));
  if (c.bigBowl->position().distance(c.bowlPourPoints[0]) >= kBowlReach) return;
  // The tag is the index of the small bowl being filled. shareOutTick() counts it up, so it has to
  // start at 0 here.
  c.bigBowl->setTag(0);
  c.bigBowl->setPosition(c.bowlPourPoints[0]);
  c.bigBowl->setRotation(-45);
  Sprite* batter = c.bowls[0].batter;
  batter->setOpacity(0);
  batter->setVisible(true);
  batter->runAction(FadeTo::create(kPourTime, 255));
  kitchen().playTracked("SCV_flour pour.mp3");
  c.stream->setPosition(c.bowlPourPoints[0] + kStreamOffset);
  c.stream->setVisible(true);
  c.stream->runAction(RepeatForever::create(Animate::create(shareOutStream_)));
  // Ticks one to five move on to bowls 1 to 5; the sixth, 10 s after the start, finds tag 5 and
  // stops the bowl's actions. The seventh round is therefore never reached: the tag ends the run,
  // not the count.
  c.bigBowl->runAction(
      Repeat::create(Sequence::create(DelayTime::create(kPourTime), CallFunc::create([this] { shareOutTick(); })), 7));
  stopDrag();
}

// One pour is done: on to the next small bowl, or, after the sixth, on to the colours.
void ColouringStage::shareOutTick() {
  View& c = view_;
  kitchen().stopTracked();
  if (c.bigBowl->tag() < 5) {
    kitchen().playTracked("SCV_flour pour.mp3");
    // Five steps of 30 bring a full 255 down to 105, and the last tick sets 0. The max() keeps a
    // low value from wrapping round.
    c.bigBowlBatter->setOpacity(static_cast<uint8_t>(std::max(0, c.bigBowlBatter->opacity() - 30)));
    const int next = c.bigBowl->tag() + 1;
    c.bigBowl->setTag(next);
    // The places run rightwards along the upper row and back leftwards along the lower one, so
    // each move is to a neighbouring bowl.
    c.bigBowl->setPosition(c.bowlPourPoints[next]);
    Sprite* batter = c.bowls[next].batter;
    batter->setOpacity(0);
    batter->setVisible(true);
    batter->runAction(FadeTo::create(kPourTime, 255));
    c.stream->setPosition(c.bowlPourPoints[next] + kStreamOffset);
    return;
  }
  c.stream->stopAllActions();
  c.stream->setVisible(false);
  c.bigBowlBatter->setOpacity(0);
  kitchen().particleAt(c.bowls[5].bowl);
  c.bigBowl->stopAllActions();
  KitchenFrame::park(c.bigBowl);
  setStep(2);
  kitchen().toolEntry(c.colourPanel, true);
  kitchen().background()->runAction(Sequence::create(DelayTime::create(1.0), CallFunc::create([this] {
                                             view_.scroll->scrollToTop(0.5f, true);
                                             kitchen().showHint(2);
                                           })));
}

void ColouringStage::colourTapped(Button* sender, TouchEventKind type) {
  if (type != TouchEventKind::Began || kitchen().isTouchLocked() || !sender || sender->opacity() != 255) return;
  View& c = view_;
  // The first bowl without a visible drop is next. The drop below turns visible at once, at scale
  // 0, so a quick second tap already finds the following bowl.
  int bowl = 0;
  while (bowl < 6 && c.bowls[bowl].drop->isVisible()) ++bowl;
  if (bowl == 6) return;  // every bowl has its colour
  const int colour = sender->tag();
  answer();
  TapEffect(sender);
  // One short of full looks the same, but the test at the top now refuses this thumb, so each
  // colour is used once.
  sender->setOpacity(254);
  sender->setColor(CakeKitchen::kUsedGrey);

  SmallBowl& b = c.bowls[bowl];
  b.drop->setPicture(format("SCV_V4BowlColor_Drop%d.png", colour));
  b.drop->setScale(0);
  b.drop->setVisible(true);
  b.drop->runAction(Sequence::create(DelayTime::create(0.5),
                                     CallFunc::create([] { Audio::instance().playEffect("SCV_Drop.mp3"); }),
                                     ScaleTo::create(0.3, 1.0f)));
  b.colouredBatter->setPicture(format("SCV_V4BowlColor%d.png", colour));

  // The bottle tips over the bowl and goes away again a second after the tap; a quick next
  // tap takes the bottle over, so it is never put away under the child's eyes.
  Sprite* bottle = kitchen().dragItem();
  bottle->stopAllActions();
  bottle->setPicture(format("SCV_V4PanelColorUse%d.png", colour));
  bottle->setRotation(0);
  bottle->setPosition(c.bottlePoints[bowl]);
  bottle->setVisible(true);
  bottle->runAction(Sequence::create(RotateTo::create(0.5, -135), DelayTime::create(0.5), CallFunc::create([bottle] {
                                       bottle->setRotation(0);
                                       KitchenFrame::park(bottle);
                                     })));

  // Only the sixth bowl leads on. The one second wait covers both its drop (0.5 + 0.3 s) and its
  // bottle (0.5 + 0.5 s).
  if (bowl < 5) return;
  kitchen().background()->runAction(Sequence::create(DelayTime::create(1.0), CallFunc::create([this] {
                                             setStep(3);
                                             kitchen().showHint(3);
                                             kitchen().toolEntry(view_.colourPanel, false);
                                           })));
}

void ColouringStage::stir(int index) {
  SmallBowl& b = view_.bowls[index];
  b.colouredBatter->setOpacity(0);
  b.colouredBatter->setVisible(true);
  // Kept for the callback: a full swing takes 0.6 s, so stopping it after 2.5 s catches the spoon
  // off its place and it must be put back.
  const Vec2 rest = b.spoon->position();
  b.spoon->runAction(
      RepeatForever::create(Sequence::create(MoveTo::create(0.3, rest - Vec2{40, 0}), MoveTo::create(0.3, rest))));
  kitchen().particleAt(b.bowl);
  kitchen().playTracked("SCV_Mixing.mp3");
  b.colouredBatter->runAction(Sequence::create(
      FadeTo::create(2.0, 255), DelayTime::create(0.5), CallFunc::create([this, index, rest] {
        SmallBowl& stirred = view_.bowls[index];
        kitchen().stopTracked();
        stirred.spoon->stopAllActions();
        stirred.spoon->setPosition(rest);
        stirred.bowl->setTag(kStirredTag);
        // The bowl just stirred is tagged before this check, so the last one counts itself and the
        // stage completes; otherwise the hint is shown again.
        for (const SmallBowl& other : view_.bowls)
          if (other.bowl->tag() != kStirredTag) return kitchen().showHint(step());
        complete();
      })));
  // Equals the fade plus the pause (2.0 + 0.5 s), so no other bowl is started while this one is
  // stirred. Change them together.
  kitchen().lockTouches(2.5);
}

// The common release shows the picked thing again; only the big bowl has a place to go back to.
void ColouringStage::release(Vec2) { view_.bigBowl->setPosition(kBigBowlHome); }

}  // namespace sweetcake
