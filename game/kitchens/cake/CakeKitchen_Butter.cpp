// Sub-view 1, butter: the butter goes from the plate onto the board, the knife cuts it into
// four pieces, and the pieces go into the bowl.
#include "engine/Actions.h"
#include "engine/Log.h"
#include "game/kitchens/cake/CakeKitchen.h"
#include "game/EffectHelpers.h"

using namespace eng;

namespace {
// Where the cutting knife stands for each cut, in the board butter (from, to).
constexpr Vec2 kCuts[3][2] = {{{156, 51}, {156, 21}}, {{190, 52}, {190, 22}}, {{205, 69}, {205, 39}}};
// How far each cut-off piece slides away from the rest.
constexpr Vec2 kPieceShift[3] = {{-15, -15}, {-10, -10}, {-5, -5}};
// Three cuts of 0.9 s, two pauses of 0.15 s and the closing wait of 1 s add up to 4.0 s, exactly
// the touch lock in cutButter. A longer cut needs a longer lock.
constexpr float kCutTime = 0.9f;
constexpr float kKnifeReach = 50;  // the knife cuts within this distance of the board butter
}  // namespace

// Whatever slides in later is created one slideOffset_ away from its home: plate and bowl to the
// left, knife to the right. openWith brings in just the plate and the knife; the bowl waits at its
// offset place until cutButter has finished.
void CakeKitchen::createView1() {
  Layer* root = makeViewRoot(1);
  ButterStage& b = butter_;
  b.board = createSprite(root, "SCV_V1ItemBoard.png", {793, 227}, 1, 1, 0);
  b.plate = createSprite(root, "SCV_V1Plate.png", kPlateHome - Vec2{slideOffset_, 0}, 1, 1, 0);
  Size plate = b.plate->contentSize();
  b.plateButter = createSprite(b.plate, "SCV_V1ButterFull.png", {plate.width / 2, plate.height / 2 + 40}, 1, 1, 0);
  b.knife = createSprite(root, "SCV_V1Knife.png", kKnifeHome + Vec2{slideOffset_, 0}, 1, 1, 2);
  b.knife->setRotation(45);

  b.boardButter = createSprite(root, "SCV_V1ButterFull.png", kBoardButterAt, 1, 1, 0);
  b.boardButter->setVisible(false);
  // The pieces stack from z 4 for piece 0 down to z 1 for piece 3, which lets the knife move back
  // one layer per cut. They must exist before the cutting knife, which reads its z order from
  // piece 1.
  for (int i = 0; i < 4; ++i)
    b.pieces[i] = addAtCorner(b.boardButter, format("SCV_V1ButterCut%d.png", i), 4 - i);
  b.cuttingKnife = createSprite(b.boardButter, "SCV_V1Knife.png", kCuts[0][1], 1, 1, b.pieces[1]->localZOrder());
  b.cuttingKnife->setRotation(45);
  b.cuttingKnife->setVisible(false);

  b.bowl = createSprite(root, "SCV_V1ButterBowl0.png", kButterBowlHome - Vec2{slideOffset_, 0}, 1, 1, 0);
  // With the front at z 1 and the butter at z 0, the butter appears to lie inside the bowl.
  b.bowlFront = addAtCentre(b.bowl, "SCV_V1ButterBowl1.png", 1);
  b.bowlButter = addAtCentre(b.bowl, "SCV_V1ButterBowl2.png", 0);
  b.bowlButter->setVisible(false);

  openWith({{b.plate, false}, {b.knife, true}});
}

// Tasks 1 and 2 start from the home constants, so the arrow does not depend on where the plate or
// knife stands at the moment. Task 4, set after the last drop, falls to the default and shows
// nothing.
void CakeKitchen::hintButter(int task) {
  const ButterStage& b = butter_;
  switch (task) {
    case 1: return oneWayMove(root_->convertToWorldSpace(kPlateHome), worldOf(b.boardButter));
    case 2: return oneWayMove(root_->convertToWorldSpace(kKnifeHome), worldOf(b.boardButter));
    case 3: return oneWayMove(worldOf(b.boardButter), worldOf(b.bowl));
    default: return;
  }
}

// The drag mode equals the task number here. Only the plate's butter travels as a separate drag
// picture; the knife and the cut butter are moved themselves.
void CakeKitchen::pickButter(Vec2 point) {
  ButterStage& b = butter_;
  if (canPick(b.plate, 1, point)) {
    hideHint();
    TapSound();
    dragItem()->setPicture("SCV_V1ButterFull.png");
    dragMode_ = 1;
    dragSource_ = b.plateButter;
  } else if (canPick(b.knife, 2, point)) {
    hideHint();
    TapSound();
    dragMode_ = 2;
    dragSource_ = b.knife;
  } else if (canPick(b.boardButter, 3, point)) {
    hideHint();
    TapSound();
    dragMode_ = 3;
    dragSource_ = b.boardButter;
  }
}

// Each mode ends itself on reaching its target by setting dragMode_ to 0, so that releaseButter no
// longer matches and does not send the dropped thing home.
void CakeKitchen::dragButter(Vec2 point) {
  ButterStage& b = butter_;
  switch (dragMode_) {
    case 1: {
      Sprite* item = dragItem();
      b.plateButter->setVisible(false);
      item->setPosition(inParentOf(item, point));
      if (!item->boundingBox().intersectsRect(b.boardButter->boundingBox())) return;
      particleAt(b.boardButter);
      b.boardButter->setVisible(true);
      park(item);
      b.plate->setVisible(false);
      dragMode_ = 0;
      hintStep_ = 2;
      showHint(2);
      return;
    }
    case 2:
      b.knife->setPosition(inParentOf(b.knife, point));
      // Both sprites are children of the view root, so their positions can be compared without
      // conversion.
      if (b.knife->position().distance(b.boardButter->position()) < kKnifeReach) {
        dragMode_ = 0;
        cutButter();
      }
      return;
    case 3:
      b.boardButter->setPosition(inParentOf(b.boardButter, point));
      if (!b.boardButter->boundingBox().intersectsRect(b.bowl->boundingBox())) return;
      particleAt(b.bowl);
      b.bowlButter->setVisible(true);
      park(b.boardButter);
      b.boardButter->setVisible(false);
      dragMode_ = 0;
      hintStep_ = 4;
      viewComplete();
      return;
    default:
      return;
  }
}

// Mode 1 needs nothing here because the plate itself never moves while its butter is dragged.
void CakeKitchen::releaseButter(Vec2) {
  if (dragMode_ == 2) butter_.knife->setPosition(kKnifeHome);
  if (dragMode_ == 3) butter_.boardButter->setPosition(kBoardButterAt);
}

// Three cuts, each a slow push down; every cut-off piece slides aside. Touches stay locked
// for the whole 4 s, until the bowl has come in and the next hint shows.
void CakeKitchen::cutButter() {
  ButterStage& b = butter_;
  b.knife->setVisible(false);
  park(b.knife);
  Sprite* knife = b.cuttingKnife;
  knife->setVisible(true);
  knife->setPosition(kCuts[0][0]);
  knife->setLocalZOrder(b.pieces[1]->localZOrder());
  // The whole butter is made transparent, not invisible: the pieces and the cutting knife are its
  // children and would disappear with it.
  b.boardButter->setOpacity(0);
  TouchDisable(4);

  // Builds the step that follows cut number `piece`. After cut 0, piece 0 slides by (-15, -15)
  // while the knife jumps to (190, 52) and drops from z 3 to z 2. After cut 2 there is no next
  // cut, and the check keeps kCuts[3] and pieces[4] from being read.
  auto cutOff = [&b, knife](int piece) {
    return CallFunc::create([&b, knife, piece] {
      b.pieces[piece]->runAction(MoveBy::create(0.15, kPieceShift[piece]));
      if (piece < 2) {
        knife->setPosition(kCuts[piece + 1][0]);
        knife->setLocalZOrder(b.pieces[piece + 2]->localZOrder());
      }
    });
  };
  knife->runAction(Sequence::create(
      MoveTo::create(kCutTime, kCuts[0][1]), cutOff(0), DelayTime::create(0.15), MoveTo::create(kCutTime, kCuts[1][1]),
      cutOff(1), DelayTime::create(0.15), MoveTo::create(kCutTime, kCuts[2][1]), cutOff(2), CallFunc::create([this, knife] {
        park(knife);
        particleAt(butter_.boardButter);
        toolEntry(butter_.bowl, false);
      }),
      DelayTime::create(1.0), CallFunc::create([this] {
        // hintStep_ stays at 2 during the cutting, so the cut butter becomes the current task only
        // now, when the bowl has been sent in.
        hintStep_ = 3;
        showHint(3);
      })));
}
