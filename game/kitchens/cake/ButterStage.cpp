// The cake kitchens' butter stage (ButterStage.h).
#include "game/kitchens/cake/ButterStage.h"

#include "engine/Actions.h"
#include "engine/Log.h"
#include "game/EffectHelpers.h"
#include "game/kitchens/cake/CakeKitchen.h"

using namespace eng;

namespace cake {
namespace {
// Where the cutting knife stands for each cut, in the board butter (from, to).
constexpr Vec2 kCuts[3][2] = {{{156, 51}, {156, 21}}, {{190, 52}, {190, 22}}, {{205, 69}, {205, 39}}};
// How far each cut-off piece slides away from the rest.
constexpr Vec2 kPieceShift[3] = {{-15, -15}, {-10, -10}, {-5, -5}};
constexpr float kCutTime = 0.9f;
constexpr float kKnifeReach = 50;  // the knife cuts within this distance of the board butter
// Added to or taken from a home place to start a tool off screen, by the same distance toolEntry
// later moves it: the knife starts at x 1002 + 800 = 1802 and slides left to 1002.
constexpr Vec2 kSlide{CakeKitchen::kSlideOffset, 0};
}  // namespace

void ButterStage::build() {
  Layer* root = kitchen().makeViewRoot();
  View& b = view_;
  b.board = createSprite(root, "SCV_V1ItemBoard.png", {793, 227}, 1, 1, 0);
  b.plate = createSprite(root, "SCV_V1Plate.png", kPlateHome - kSlide, 1, 1, 0);
  Size plate = b.plate->contentSize();
  b.plateButter = createSprite(b.plate, "SCV_V1ButterFull.png", {plate.width / 2, plate.height / 2 + 40}, 1, 1, 0);
  b.knife = createSprite(root, "SCV_V1Knife.png", kKnifeHome + kSlide, 1, 1, 2);
  b.knife->setRotation(45);

  // Built hidden at its final place, because its box already serves as the drop target of task 1.
  b.boardButter = createSprite(root, "SCV_V1ButterFull.png", kBoardButterAt, 1, 1, 0);
  b.boardButter->setVisible(false);
  // Z runs from 4 for piece 0 down to 1 for piece 3, which lets the cutting knife be slotted in
  // behind the piece it cuts off. As children of the butter, the pieces travel with it when task 3
  // drags it.
  for (int i = 0; i < 4; ++i)
    b.pieces[i] = CakeKitchen::addAtCorner(b.boardButter, format("SCV_V1ButterCut%d.png", i), 4 - i);
  b.cuttingKnife = createSprite(b.boardButter, "SCV_V1Knife.png", kCuts[0][1], 1, 1, b.pieces[1]->localZOrder());
  b.cuttingKnife->setRotation(45);
  b.cuttingKnife->setVisible(false);

  b.bowl = createSprite(root, "SCV_V1ButterBowl0.png", kBowlHome - kSlide, 1, 1, 0);
  b.bowlFront = CakeKitchen::addAtCentre(b.bowl, "SCV_V1ButterBowl1.png", 1);
  b.bowlButter = CakeKitchen::addAtCentre(b.bowl, "SCV_V1ButterBowl2.png", 0);
  b.bowlButter->setVisible(false);

  // The bowl is left out of this list: it waits off screen until cutButter brings it in.
  openWith({{b.plate, false}, {b.knife, true}});
}

void ButterStage::hint(int task) {
  const View& b = view_;
  CakeKitchen& k = kitchen();
  switch (task) {
    // The fixed homes are used for the plate and the knife, so the hand starts from the resting
    // place even while a tool is still sliding in.
    case 1: return k.oneWayMove(k.root()->convertToWorldSpace(kPlateHome), CakeKitchen::worldOf(b.boardButter));
    case 2: return k.oneWayMove(k.root()->convertToWorldSpace(kKnifeHome), CakeKitchen::worldOf(b.boardButter));
    case 3: return k.oneWayMove(CakeKitchen::worldOf(b.boardButter), CakeKitchen::worldOf(b.bowl));
    default: return;
  }
}

void ButterStage::began(Vec2 point) {
  View& b = view_;
  if (canPick(b.plate, 1, point)) {
    // The butter on the plate stays where it is, as the plate's child; what follows the finger is
    // the shared drag item with the same picture.
    pickUp(1, b.plateButter);
    kitchen().dragItem()->setPicture("SCV_V1ButterFull.png");
  } else if (canPick(b.knife, 2, point)) {
    pickUp(2, b.knife);
  } else if (canPick(b.boardButter, 3, point)) {
    pickUp(3, b.boardButter);
  }
}

void ButterStage::drag(Vec2 point) {
  View& b = view_;
  CakeKitchen& k = kitchen();
  switch (b.dragging) {
    case 1: {
      Sprite* item = k.dragItem();
      b.plateButter->setVisible(false);
      item->setPosition(k.inParentOf(item, point));
      if (!item->boundingBox().intersectsRect(b.boardButter->boundingBox())) return;
      k.particleAt(b.boardButter);
      b.boardButter->setVisible(true);
      KitchenFrame::park(item);
      b.plate->setVisible(false);
      stopDrag();
      setStep(2);
      k.showHint(2);
      return;
    }
    case 2:
      b.knife->setPosition(k.inParentOf(b.knife, point));
      // Both sprites are children of the root layer, so their positions can be compared directly.
      if (b.knife->position().distance(b.boardButter->position()) < kKnifeReach) {
        // The drag has to end first: while dragging is 2, a release sends the knife home, which
        // would undo the park in cutButter.
        stopDrag();
        cutButter();
      }
      return;
    case 3:
      b.boardButter->setPosition(k.inParentOf(b.boardButter, point));
      if (!b.boardButter->boundingBox().intersectsRect(b.bowl->boundingBox())) return;
      k.particleAt(b.bowl);
      b.bowlButter->setVisible(true);
      KitchenFrame::park(b.boardButter);
      b.boardButter->setVisible(false);
      stopDrag();
      setStep(4);
      complete();
      return;
    default:
      return;
  }
}

void ButterStage::release(Vec2) {
  // Only sprites that were dragged themselves are put back here; the butter of task 1 travels as
  // the drag item.
  if (view_.dragging == 2) view_.knife->setPosition(kKnifeHome);
  if (view_.dragging == 3) view_.boardButter->setPosition(kBoardButterAt);
}

// Three cuts, each a slow push down; every cut-off piece slides aside. Touches stay locked
// for the whole 4 s, until the bowl has come in and the next hint shows.
void ButterStage::cutButter() {
  View& b = view_;
  b.knife->setVisible(false);
  KitchenFrame::park(b.knife);
  Sprite* knife = b.cuttingKnife;
  knife->setVisible(true);
  knife->setPosition(kCuts[0][0]);
  knife->setLocalZOrder(b.pieces[1]->localZOrder());
  // Only the butter's own picture fades out. Making the node invisible would also hide its
  // children, the pieces and the cutting knife.
  b.boardButter->setOpacity(0);
  // The lock must match the sequence below: three cuts of 0.9 s, two waits of 0.15 s and the last
  // 1.0 s make 4.0 s. Change any of these and this number has to follow.
  kitchen().lockTouches(4);

  // Frees one piece and sets the knife up for the next cut: after piece 0 it jumps to (190, 52)
  // and takes the z of piece 2. Piece 2 is the last to move, and piece 3 stays put. The capture of
  // b refers to the member view_, so it still holds when the callbacks run after this function has
  // returned.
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
        KitchenFrame::park(knife);
        kitchen().particleAt(view_.boardButter);
        // The slide takes 0.8 s and the wait after it 1.0 s, so the bowl is at its home before
        // task 3 starts.
        kitchen().toolEntry(view_.bowl, false);
      }),
      DelayTime::create(1.0), CallFunc::create([this] {
        setStep(3);
        kitchen().showHint(3);
      })));
}

}  // namespace cake
