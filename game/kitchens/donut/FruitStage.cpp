// The donut kitchen's fruit stage (FruitStage.h).
#include "game/kitchens/donut/FruitStage.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/EaseActions.h"
#include "engine/Log.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/kitchens/donut/DonutView.h"

using namespace eng;

namespace donut {

namespace {
// Runs the choice and the cutting of a fruit from two tables: kFruits says how the pieces lie at
// the start, kCuts what each cut does to them and to the knife. A tap on a panel icon goes through
// began to chooseFruit, which sets the global FruitId, reveals that fruit's pieces and brings in
// the knife. From then on a drag goes through began and moved to cutFruit, which finds its row by
// FruitId and the number of cuts made. Opacity and running actions serve as locks: began leaves
// alone an arrow or a knife that is marked unavailable or still moving.
constexpr Vec2 kPanelAt{1298, 358};
constexpr Vec2 kIconAt[5] = {{76, 406}, {78, 264}, {78, 122}, {76, 406}, {78, 264}};
constexpr uint8_t kArrowOff = 150;
constexpr Vec2 kKnifeBelow{1060, -800};
constexpr Vec2 kKnifeGone{1060, -700};

struct FruitLook {
  int pieces;
  Vec2 at;
  std::array<int, 4> z;  // of pieces 1..4 at the start
};
// Entry f - 1 is fruit f. The z values past `pieces` are not read: fruit 3 has two pieces, so its
// last two zeros are filler.
constexpr FruitLook kFruits[5] = {
    {3, {694, 276}, {1, 1, 0, 0}}, {3, {718, 262}, {1, 1, 0, 0}}, {2, {720, 250}, {0, 0, 0, 0}},
    {4, {694, 262}, {1, 1, 1, 1}}, {2, {718, 250}, {1, 0, 0, 0}},
};

// One piece's move and z-order change on a cut.
struct PieceStep {
  int piece;     // 1-based; 0 = none
  Vec2 by;       // moved over 1 s
  int z;         // new z, or -1 to keep
};
// knifeAt is where the stroke starts, not where the child held the knife: for fruit 1, cut 1 the
// knife jumps to (666, 266) and slides to (696, 116).
struct CutLook {
  int fruit, cut;
  Vec2 knifeAt;
  int knifeZ;
  float stroke;  // downwards; the knife also moves 30 right
  PieceStep steps[3];
};
// A fruit's cuts must be numbered from 1 without a gap: cutFruit asks for cuts + 1, and cutsFor
// takes the number of rows as the number of the last cut. Fruit 4 has three rows, so its third cut
// ends the stage. In its first cut piece 1 goes 20 to the left and up to z 2, above the knife's z
// of 1.
constexpr CutLook kCuts[] = {
    {1, 1, {666, 266}, 1, 150, {{1, {-10, 0}, 2}, {2, {0, 0}, 1}, {}}},
    {1, 2, {784, 284}, 1, 150, {{3, {15, 0}, -1}, {2, {0, 0}, 2}, {}}},
    {2, 1, {686, 288}, 1, 180, {{1, {-10, 0}, 2}, {2, {0, 0}, 1}, {}}},
    {2, 2, {792, 314}, 1, 180, {{3, {15, 0}, -1}, {2, {0, 0}, 2}, {}}},
    {3, 1, {748, 272}, 1, 180, {{}, {}, {}}},
    {4, 1, {610, 260}, 1, 110, {{1, {-20, 0}, 2}, {2, {0, 0}, 1}, {}}},
    {4, 2, {722, 276}, 1, 110, {{2, {-10, 0}, 2}, {3, {0, 0}, 1}, {}}},
    {4, 3, {844, 258}, 1, 110, {{4, {10, 0}, -1}, {3, {0, 0}, 2}, {2, {0, 0}, 1}}},
    {5, 1, {734, 320}, 2, 230, {{1, {-20, 0}, 2}, {2, {0, 0}, 1}, {}}},
};

const CutLook* cutLook(int fruit, int cut) {
  for (const CutLook& c : kCuts)
    if (c.fruit == fruit && c.cut == cut) return &c;
  return nullptr;
}
}  // namespace

// Counts table rows, so a row added to kCuts also moves the last cut; a fruit without rows gives
// 0.
int FruitStage::cutsFor(int fruit) {
  int cuts = 0;
  for (const CutLook& c : kCuts) cuts += c.fruit == fruit;
  return cuts;
}

void FruitStage::build() {
  DonutView& k = kitchen();
  View& s = view_;
  createSprite(&k, "DonutView_Board.png", {714, 226}, 1, 1, 0);
  s.panel = createSprite(&k, "DonutView_FruitPanel.png", kPanelAt, 1, 1, 0);
  s.arrowUp = createSprite(s.panel, "DonutView_PanelArrowUp.png", {78, 488}, 1, 1, 0);
  s.arrowUp->setOpacity(kArrowOff);
  s.arrowDown = createSprite(s.panel, "DonutView_PanelArrowDown.png", {78, 34}, 1, 1, 0);
  for (int f = 1; f <= 5; ++f) {
    float scale = f >= 4 ? 0 : 1;
    s.icons[f - 1] = createSprite(s.panel, format("DonutView_FruitIcon%d.png", f), kIconAt[f - 1], scale, scale, 0);
  }
  // The pieces of all five fruits are made now at scale 0; chooseFruit only has to set the chosen
  // ones to 1.
  for (int f = 1; f <= 5; ++f) {
    const FruitLook& look = kFruits[f - 1];
    for (int p = 1; p <= look.pieces; ++p) {
      Sprite* piece = createSprite(&k, format("DonutView_CuttingFruit%d_%d.png", f, p), look.at, 0, 0, look.z[p - 1]);
      s.pieces[f - 1].push_back(piece);
    }
  }
  s.pieces[2][1]->setOpacity(0);  // the cut strawberry shows only once it is cut
  // Starts far below its home and stays there until chooseFruit sends for it, so no cut can come
  // before a fruit is chosen.
  s.knife = createSprite(&k, "DonutView_ToolThumb4_4.png", kKnifeBelow, 1, 1, 0);
  s.knife->setRotation(-40);
  s.page = 0;
}

void FruitStage::hint(int kind) {
  if (kind == 1) kitchen().pointHand(view_.knife->position(), kCutPoint);
}

void FruitStage::began(Vec2 point) {
  DonutView& k = kitchen();
  View& s = view_;
  if (k.touches(s.arrowDown, point) && !s.arrowDown->isRunningAction() && DonutView::available(s.arrowDown)) {
    turnPage(+1);
  } else if (k.touches(s.arrowUp, point) && !s.arrowUp->isRunningAction() && DonutView::available(s.arrowUp)) {
    turnPage(-1);
  }
  // A tap that has just turned the page runs on into this loop but cannot choose a fruit: the old
  // page's icons are already at scale 0 and the new ones are running their action.
  for (int f = 1; f <= 5; ++f) {
    Sprite* icon = s.icons[static_cast<size_t>(f - 1)];
    // An icon of the other page is at scale 0: it has no box to touch.
    if (icon->scale() > 0 && k.touches(icon, point) && !icon->isRunningAction()) {
      chooseFruit(f);
      return;
    }
  }
  if (k.touches(s.knife, point) && DonutView::available(s.knife) && !s.knife->isRunningAction()) {
    TapSound();
    s.knifeHeld = true;
    k.hideHint();
  }
}

// Only the steps from page 0 to 1 and back change the panel; the arrow opacities set here keep
// began from asking for a step past either end. The old icons vanish at once, the new ones grow
// over 0.2 s.
void FruitStage::turnPage(int by) {
  View& s = view_;
  Sprite* arrow = by > 0 ? s.arrowDown : s.arrowUp;
  TapSound();
  arrow->runAction(Sequence::create(ScaleTo::create(0.2, 0.85f), ScaleTo::create(0.2, 1.0f)));
  const int was = s.page;
  s.page += by;
  if (by > 0 && was == 0) {
    s.arrowDown->setOpacity(kArrowOff);
    s.arrowUp->setOpacity(DonutView::kReady);
    for (int f = 0; f < 3; ++f) s.icons[f]->setScale(0);
    for (int f = 3; f < 5; ++f) s.icons[f]->runAction(ScaleTo::create(0.2, 1.0f));
  } else if (by < 0 && was == 1) {
    s.arrowUp->setOpacity(kArrowOff);
    s.arrowDown->setOpacity(DonutView::kReady);
    for (int f = 3; f < 5; ++f) s.icons[f]->setScale(0);
    for (int f = 0; f < 3; ++f) s.icons[f]->runAction(ScaleTo::create(0.2, 1.0f));
  }
}

void FruitStage::chooseFruit(int fruitId) {
  DonutView& k = kitchen();
  View& s = view_;
  FruitId = fruitId;
  TapSound();
  s.icons[static_cast<size_t>(fruitId - 1)]->runAction(Sequence::create(ScaleTo::create(0.2, 0.85f), ScaleTo::create(0.2, 1.0f)));
  for (Sprite* piece : s.pieces[static_cast<size_t>(fruitId - 1)]) piece->setScale(1);
  s.panel->runAction(EaseExponentialIn::create(MoveBy::create(0.7, {800, 0})));
  // As long as the knife's entry, 0.5 s of waiting and 1 s of moving, so no second fruit can be
  // chosen while the panel leaves.
  k.lockTouches(1.5f);
  s.knife->runAction(Sequence::create(DelayTime::create(0.5), MoveTo::create(1, kKnifeHome),
                                      CallFunc::create([this] { kitchen().ShowHint(1); })));
}

void FruitStage::moved(Vec2 point) {
  // A cut clears knifeHeld, so the rest of the same drag ends here and the next cut needs a new
  // touch.
  if (!view_.knifeHeld) return;
  Sprite* knife = view_.knife;
  knife->setPosition(point);
  knife->setLocalZOrder(5);
  // The cut point must be under the knife, whichever fruit lies there.
  if (knife->boundingBox().containsPoint(kCutPoint)) cutFruit();
}

void FruitStage::cutFruit() {
  DonutView& k = kitchen();
  View& s = view_;
  // Without a row nothing has changed yet when this returns. A row that is found also proves that
  // FruitId is 1 to 5, which the index into the pieces below relies on.
  const CutLook* c = cutLook(FruitId, s.cuts + 1);
  if (!c) return;
  // Cleared before the stroke starts, so that ended does not put the knife home in the middle of
  // its action.
  s.knifeHeld = false;
  ++s.cuts;
  Audio::instance().playEffect("knife.mp3");
  Sprite* knife = s.knife;
  knife->setPosition(c->knifeAt);
  knife->setLocalZOrder(c->knifeZ);
  const bool last = s.cuts == cutsFor(FruitId);
  // The callback below keeps a reference to this member vector, so the stage must outlive the
  // knife's actions.
  std::vector<Sprite*>& pieces = s.pieces[static_cast<size_t>(FruitId - 1)];
  // The strawberry shows its halves once the knife is back.
  auto knifeBack = CallFunc::create([halves = FruitId == 3, &pieces] {
    if (halves) {
      pieces[1]->setOpacity(DonutView::kReady);
      pieces[0]->setOpacity(0);
    }
  });
  if (last) {
    // The fruit is done: the knife can no longer be taken; 2 s after the cut it goes away.
    knife->setOpacity(DonutView::kUsed);
    knife->runAction(Sequence::create(MoveBy::create(1, {30, -c->stroke}), DelayTime::create(0.3),
                                      MoveTo::create(0.3, kKnifeHome), std::move(knifeBack), DelayTime::create(0.4),
                                      MoveTo::create(1, kKnifeGone)));
    // Called at the moment of the cut, while the stroke and the pieces' moves are still running.
    k.showNextButton();
  } else {
    // Back home, the hand shows the next cut.
    knife->runAction(Sequence::create(MoveBy::create(1, {30, -c->stroke}), DelayTime::create(0.3),
                                      MoveTo::create(0.3, kKnifeHome), std::move(knifeBack),
                                      CallFunc::create([this] { kitchen().ShowHint(1); })));
  }
  // Fruit 3's only row has three empty steps, so this loop does nothing for it; knifeBack swaps
  // its two pictures by opacity instead.
  for (const PieceStep& step : c->steps) {
    if (step.piece < 1) continue;
    Sprite* piece = pieces[static_cast<size_t>(step.piece - 1)];
    if (step.by.x != 0 || step.by.y != 0) piece->runAction(MoveBy::create(1, step.by));
    if (step.z >= 0) piece->setLocalZOrder(step.z);
  }
}

// The knife is still held here only if the drag made no cut; it then jumps home and the hint is
// shown again.
void FruitStage::ended(Vec2) {
  if (!view_.knifeHeld) return;
  view_.knife->setPosition(kKnifeHome);
  kitchen().ShowHint(1);
  view_.knifeHeld = false;
}

}  // namespace donut
