// The pizza kitchen's cutting stage (CuttingStage.h).
#include "game/kitchens/pizza/CuttingStage.h"

#include <array>

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchens/pizza/PizzaView.h"

using namespace eng;

namespace pizza {

namespace {
constexpr Vec2 kBoardAt{673, 227};
constexpr Vec2 kContainerStart{-816, 250};
constexpr Vec2 kContainerAt{184, 250};
constexpr Vec2 kKnifeStart{2093, 257};
constexpr Vec2 kKnifeAt{1093, 257};
constexpr Vec2 kCutLineAt{755, 296};

// One row per vegetable: where it lies on the board, the cut count that ends it (a vegetable
// needs limit - 1 cuts), how far the line steps left after a cut, where the line starts.
struct CutLook {
  Vec2 onBoard;
  int limit;
  float shift;
  float lineStartX;
};
// In row 5 the limit of 11 means ten cuts, the line standing at 795 for the first and 35 further
// left for each one after, so at 480 for the tenth. The rows follow the vegetable numbers 1 to 5,
// hence the k - 1 in every lookup.
constexpr std::array<CutLook, 5> kCuts{{
    {{685, 271}, 5, 30, 755},
    {{723, 278}, 6, 30, 755},
    {{679, 282}, 2, 0, 680},
    {{573, 248}, 8, 20, 695},
    {{668, 258}, 11, 35, 795},
}};
// Vegetable 3 breaks into three pieces.
constexpr int kBreaks = 3;
struct PieceLook {
  Vec2 at;
  float rotation;
};
constexpr std::array<PieceLook, 3> kPieces{{{{677, 283}, 0}, {{778, 274}, -25}, {{594, 274}, 25}}};

// Both numbers count from 1. n is the cut count, so picture 1 is the whole vegetable and picture n
// shows it after n - 1 cuts.
std::string cutPicture(int k, int n) {
  return "PV_S3_CutItemAnim_" + std::to_string(k) + "_" + std::to_string(n) + ".png";
}
// Here n is 1 for the full container and 2 once it has been emptied onto the board.
std::string contentsPicture(int k, int n) {
  return "PV_S3_Bowl_CutItm_" + std::to_string(k) + "_" + std::to_string(n) + ".png";
}
// Beats once a second and never ends by itself. Whoever takes the node over must stop its actions,
// and may find the scale anywhere between 1 and the given value.
void pulse(Node* node, float to) {
  node->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.5, to), ScaleTo::create(0.5, 1.0f))));
}
}  // namespace

// Sets out all five vegetables at once, their containers waiting on one spot off the left edge,
// then sends in the first. From there each step starts the next: container in, tap to empty it,
// knife in, cuts, vegetable out, next container.
void CuttingStage::build() {
  View& c = view_;
  createSprite(&kitchen(), "PV_S2_Wood.png", kBoardAt, 1, 1, 0);
  for (int k = 1; k <= 5; ++k) {
    Vegetable& v = c.vegetables[static_cast<size_t>(k - 1)];
    const bool bowl = k <= 3;
    v.container = createSprite(&kitchen(), bowl ? "PV_S3_Bowl_1.png" : "PV_S3_MarchiPlate.png", kContainerStart, 1, 1, 0);
    // Opacity doubles as the state of containers and knife: began only accepts one that is ready,
    // so each starts as used until its entry has finished.
    v.container->setOpacity(PizzaView::kUsed);
    Size size = v.container->contentSize();
    Vec2 centre{size.width / 2, size.height / 2};
    // The bowl's front lies over the contents, which lie over its back; the plates of vegetables 4
    // and 5 have no front.
    if (bowl) createSprite(v.container, "PV_S3_Bowl_2.png", centre, 1, 1, 2);
    v.contents = createSprite(v.container, contentsPicture(k, 1), centre, 1, 1, 1);
    // Scale 0 keeps the vegetable unseen on the board until emptyContainer makes it pop up.
    v.onBoard = createSprite(&kitchen(), cutPicture(k, 1), kCuts[static_cast<size_t>(k - 1)].onBoard, 0, 0, 0);
  }
  for (size_t i = 0; i < kPieces.size(); ++i) {
    Sprite* piece = createSprite(&kitchen(), "PV_S3_CutItem3_Part_" + std::to_string(i + 1) + ".png", kPieces[i].at, 1, 1, 0);
    piece->setRotation(kPieces[i].rotation);
    piece->setVisible(false);
    c.pieces[i] = piece;
  }
  c.cutLine = createSprite(&kitchen(), "PV_S3_CutLine.png", kCutLineAt, 1, 1, 0);
  c.cutLine->setVisible(false);
  c.knife = createSprite(&kitchen(), "PV_S3_Knife.png", kKnifeStart, 1, 1, 0);
  c.knife->setOpacity(PizzaView::kUsed);
  c.current = 1;
  // The count starts at 1, not 0, because it is also the number of the picture being shown.
  c.cutCount = 1;
  S3_BowlEnter();
}

void CuttingStage::S3_BowlEnter() {
  Audio::instance().playEffect("Tool Entry & Exit 1.mp3");
  Sprite* container = vegetable(view_.current).container;
  container->runAction(Sequence::create(EaseBackOut::create(MoveTo::create(0.5, kContainerAt)),
                                        CallFunc::create([this, container] {
                                          // The stage's own pointing hand (the frame makes it
                                          // after the stage is built).
                                          Sprite* marker = kitchen().dragItem();
                                          marker->setPosition(container->position());
                                          marker->setVisible(true);
                                          pulse(marker, 0.7f);
                                          // Only now can the container be tapped; a touch during
                                          // the slide finds it still used.
                                          container->setOpacity(PizzaView::kReady);
                                        })));
}

void CuttingStage::began(Vec2 point) {
  View& c = view_;
  const Vegetable& v = vegetable(c.current);
  if (PizzaView::isReady(v.container) && kitchen().touches(v.container, point)) {
    emptyContainer();
  } else if (PizzaView::isReady(c.knife) && kitchen().touches(c.knife, point)) {
    TapSound();
    c.cutLine->setVisible(true);
    c.knife->setTag(PizzaView::kDragTag);
    // Where the knife lies at pick-up becomes the place it returns to, so it must not be picked up
    // while still travelling.
    c.knifeHome = c.knife->position();
    // Ends the pulse, which may have been caught in mid-beat, so the scale is put back as well.
    c.knife->stopAllActions();
    c.knife->setScale(1);
  }
}

void CuttingStage::emptyContainer() {
  const int k = view_.current;
  const Vegetable& v = vegetable(k);
  TapSound();
  Sprite* marker = kitchen().dragItem();
  marker->stopAllActions();
  marker->setVisible(false);
  // Marked used at once, so a second tap during the animation cannot empty it again.
  v.container->setOpacity(PizzaView::kUsed);
  Sprite* container = v.container;
  Sprite* contents = v.contents;
  Sprite* onBoard = v.onBoard;
  Sprite* knife = view_.knife;
  container->runAction(Sequence::create(
      ScaleTo::create(0.3, 0.9f), ScaleTo::create(0.3, 1.0f), CallFunc::create([this, k, container, contents, onBoard, knife] {
        contents->setPicture(contentsPicture(k, 2));
        // The pop takes 0.45 s and the knife's entry 0.5 s, so the vegetable has its full size
        // before the knife becomes ready.
        onBoard->runAction(Sequence::create(ScaleTo::create(0.15, 0.98f, 1.05f), ScaleTo::create(0.15, 1.05f, 0.98f),
                                            ScaleTo::create(0.15, 1.0f)));
        kitchen().celebrateStep(onBoard->position());
        container->runAction(EaseBackIn::create(MoveBy::create(0.5, {-PizzaView::kOffstage, 0})));
        knife->runAction(Sequence::create(MoveTo::create(0.5, kKnifeAt), CallFunc::create([knife] {
                                            pulse(knife, 0.9f);
                                            knife->setOpacity(PizzaView::kReady);
                                          })));
      })));
}

void CuttingStage::moved(Vec2 point) {
  View& c = view_;
  if (c.knife->tag() != PizzaView::kDragTag) return;
  c.knife->setPosition(point);
  kitchen().dummy()->setPosition(point);
  // The knife's own box cuts, not the probe's.
  if (!c.knife->boundingBox().intersectsRect(c.cutLine->boundingBox())) return;
  // Dropping the tag ends the drag: further moves cannot cut again on the same stroke, and ended
  // will not send the knife home a second time.
  c.knife->setTag(0);
  c.knife->setOpacity(PizzaView::kUsed);
  Vec2 line = c.cutLine->position();
  // The knife snaps to the line wherever the finger was, then strokes down 300. With the line at
  // (755, 296) it goes from (825, 396) to (825, 96).
  c.knife->setPosition(line.x + 70, line.y + 100);
  c.cutLine->setVisible(false);
  Audio::instance().playEffect("Knief.mp3");
  c.knife->runAction(Sequence::create(EaseBackOut::create(MoveBy::create(0.5, {0, -300})),
                                      CallFunc::create([this] { cutStep(); }),
                                      MoveTo::create(0.5, c.knifeHome)));
}

// Runs at the bottom of the stroke, before the knife travels home. It either shows the next cut
// and readies the knife, or finishes the vegetable and leaves the knife used until the next
// container is emptied.
void CuttingStage::cutStep() {
  View& c = view_;
  const int k = c.current;
  const CutLook& look = kCuts[static_cast<size_t>(k - 1)];
  const Vegetable& v = vegetable(k);
  // Outlasts the knife's 0.5 s way home, during which it may already be marked ready; a pick-up on
  // the way would record a wrong home.
  kitchen().lockTouches(0.6f);
  c.cutCount += 1;
  c.cutLimit = look.limit;
  if (k != kBreaks) c.cutLine->setPosition(c.cutLine->position().x - look.shift, kCutLineAt.y);
  if (c.cutCount != c.cutLimit) {
    v.onBoard->setPicture(cutPicture(k, c.cutCount));
    kitchen().celebrateStep(v.onBoard->position());
    c.knife->setOpacity(PizzaView::kReady);
    pulse(c.knife, 0.9f);
    return;
  }
  if (k == kBreaks) {
    for (Sprite* piece : c.pieces) piece->setVisible(true);
    // The outer pieces straighten and drift 20 apart, the second to x 798 and the third to 574,
    // while the first stays put.
    c.pieces[1]->runAction(Spawn::create(MoveBy::create(0.3, {20, 0}), RotateTo::create(0.3, 0)));
    c.pieces[2]->runAction(Spawn::create(MoveBy::create(0.3, {-20, 0}), RotateTo::create(0.3, 0)));
    v.onBoard->setVisible(false);
    const Vec2 away{v.onBoard->position().x - 500, v.onBoard->position().y};
    // The callback gets its own copy of the piece pointers. After a second all three leave towards
    // one point, in step with the hidden whole vegetable.
    auto pieces = c.pieces;
    kitchen().background()->runAction(Sequence::create(DelayTime::create(1), CallFunc::create([pieces, away] {
                                               for (Sprite* piece : pieces)
                                                 piece->runAction(Sequence::create(
                                                     EaseBackIn::create(MoveTo::create(0.5, away)), Hide::create()));
                                             })));
  }
  // The last cut: the vegetable is done and leaves.
  v.onBoard->setPicture(cutPicture(k, c.cutLimit));
  c.cutLine->setPosition(kCutLineAt);
  c.cutCount = 1;
  kitchen().celebrateStep(v.onBoard->position());
  // This sequence also runs for vegetable 3, though its sprite is hidden, because its last step is
  // what brings on the next vegetable.
  v.onBoard->runAction(Sequence::create(
      DelayTime::create(1), CallFunc::create([] { Audio::instance().playEffect("Tool Entry & Exit 1.mp3"); }),
      EaseBackIn::create(MoveBy::create(0.5, {-500, 0})), Hide::create(), CallFunc::create([this] { nextVegetable(); })));
}

void CuttingStage::nextVegetable() {
  View& c = view_;
  c.current += 1;
  if (c.current > 5) {
    // Back in range, since began looks up the current vegetable on every touch. Nothing can be
    // picked up any more: container 1 and the knife are both marked used.
    c.current = 1;
    c.knife->runAction(EaseBackIn::create(MoveBy::create(0.5, {PizzaView::kOffstage, 0})));
    kitchen().showNextButton();
    return;
  }
  c.cutLine->setPosition(kCuts[static_cast<size_t>(c.current - 1)].lineStartX, kCutLineAt.y);
  S3_BowlEnter();
}

void CuttingStage::ended(Vec2) {
  View& c = view_;
  // After a cut the tag is already cleared, so this handles only a knife let go before it reached
  // the line.
  if (c.knife->tag() != PizzaView::kDragTag) return;
  // The knife stays ready (255): it can be picked up again at once.
  c.knife->setTag(0);
  c.cutLine->setVisible(false);
  Audio::instance().playEffect("Panel Exit.mp3");
  kitchen().lockTouches(0.6f);
  Sprite* knife = c.knife;
  knife->runAction(Sequence::create(MoveTo::create(0.5, c.knifeHome), CallFunc::create([knife] { pulse(knife, 0.9f); })));
}

}  // namespace pizza
