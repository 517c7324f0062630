// The burger kitchen's assembly stage and the end of the level (AssemblyStage.h).
#include "game/kitchens/burger/AssemblyStage.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchen/ThumbList.h"
#include "game/kitchens/burger/BurgerViewNew.h"

using namespace eng;

namespace burger {

namespace {
// Builds the burger up from tapped items and then closes it. Two side panels take turns: a
// category thumb brings in the item panel filled for that category, and items tapped there land on
// the burger until the done button brings the category panel back. Opacity doubles as state: began
// and thumbTapped accept only sprites at kReady, and two hidden anchors record which categories
// have been used. stackHeight ties the steps together, since it lifts each new item and finally
// the bun top. build must run first, because the other methods use the sprites it puts into view_.
constexpr int kVegetables = 1;
constexpr float kItemListHeight = 720;
// The rows stand 120 apart, and six times 120 is the 720 of kItemListHeight. Another row would
// need a new height here, a longer list, a larger itemThumbs and new loop bounds.
constexpr float kItemThumbY[] = {650, 530, 410, 290, 170, 50};
constexpr Vec2 kCategoryThumbAt[] = {{76, 346}, {76, 162}};
constexpr Vec2 kAnchorAt[] = {{686, 364}, {679, 382}};
constexpr float kItemDrop = 50;  // a placed item lands from this high
constexpr float kBunTopOff = 1410;

const char* categoryWord(int c) { return c == kVegetables ? "Vegetable" : "Sauce"; }
std::string thumbPicture(int c, int j) {
  return format(c == kVegetables ? "BMake_S4_VegThumb_%d.png" : "BMake_S4_SauceThumb_%d.png", j);
}
}  // namespace

// Both panels start 500 to the right of kPanelIn, at x 1817. Only the category panel is sent in
// from here; the item panel waits for SubPanelCome, whose relative move counts on that start.
void AssemblyStage::build() {
  createSprite(&kitchen(), "BMake_S2_Plate.png", {685, 244}, 1, 1, 0);
  view_.bunBottom = createSprite(&kitchen(), "BMake_S2_Burger_1.png", {680, 280}, 1, 1, 0);
  view_.bunTop = createSprite(&kitchen(), "BMake_S2_Burger_2.png", {677, kBunTopOff}, 1, 1, 15);
  view_.sittingPatty = createSprite(&kitchen(), format("BMake_S4_Meat_%d.png", storeCookItm), {679, 334}, 1, 1, 0);
  for (int c = 1; c <= 2; ++c) {
    Sprite* anchor =
        createSprite(&kitchen(), format("BMake_S4_Use_%s_1.png", categoryWord(c)), kAnchorAt[c - 1], 1, 1, 0);
    anchor->setOpacity(0);
    // Being invisible keeps the anchor out of sight even after placeItem raises its opacity to
    // kReady as a mark.
    anchor->setVisible(false);
    view_.anchors[static_cast<size_t>(c - 1)] = anchor;
  }
  view_.itemPanel =
      createSprite(&kitchen(), "PV_S6_SidePanel.png",
                   {BurgerViewNew::kPanelIn.x + BurgerViewNew::kPanelTravel, BurgerViewNew::kPanelIn.y}, 1, 1, 15);
  view_.itemList = addThumbList(view_.itemPanel, sideListLook(view_.itemPanel, kItemListHeight));
  const float thumbX = view_.itemList->innerContainerSize().width / 2 + 5;
  for (int j = 1; j <= 6; ++j)
    view_.itemThumbs[static_cast<size_t>(j - 1)] = createSprite(
        view_.itemList->innerContainer(), thumbPicture(kVegetables, j), {thumbX, kItemThumbY[j - 1]}, 1, 1, 0);
  view_.categoryPanel =
      createSprite(&kitchen(), "PV_S6_SidePanel.png",
                   {BurgerViewNew::kPanelIn.x + BurgerViewNew::kPanelTravel, BurgerViewNew::kPanelIn.y}, 1, 1, 15);
  for (int c = 1; c <= 2; ++c)
    view_.categoryThumbs[static_cast<size_t>(c - 1)] =
        createSprite(view_.categoryPanel, format("BMake_S4_MainThumb_%d.png", c), kCategoryThumbAt[c - 1], 1, 1, 0);
  view_.itemDone = createSprite(view_.itemPanel, "Popup_done.png", {9, 486}, 1, 1, 15);
  view_.itemDone->setVisible(false);
  BurgerViewNew::pulseSlowly(view_.itemDone);

  view_.chosenCategory = 0;
  view_.stackHeight = 0;
  // The wait runs on the background, so under the kitchen's busy lock touches are ignored until
  // the panel starts to come in.
  kitchen().background()->runAction(Sequence::create(
      DelayTime::create(0.5), CallFunc::create([this] {
        Audio::instance().playEffect("Tool Entry & Exit 1.mp3");
        view_.categoryPanel->runAction(EaseBackOut::create(MoveTo::create(0.5, BurgerViewNew::kPanelIn)));
      })));
}

// --- Touches.

void AssemblyStage::began(Vec2 point) {
  for (int c = 1; c <= 2; ++c) {
    Sprite* thumb = view_.categoryThumbs[static_cast<size_t>(c - 1)];
    if (thumb->opacity() == BurgerViewNew::kReady && kitchen().touches(thumb, point)) {
      chooseCategory(c);
      return;
    }
  }
  if (view_.itemDone->isVisible() && view_.itemDone->opacity() == BurgerViewNew::kReady &&
      kitchen().touches(view_.itemDone, point))
    itemsDone();
}

// An item is chosen when the finger lifts, because only then can thumbTapped tell a tap from a
// scroll. It gives 0 for no choice, which is why item numbers start at 1.
void AssemblyStage::ended(Vec2 point) {
  if (int j = kitchen().thumbTapped(view_.itemList, view_.itemThumbs, point)) placeItem(j);
}

// --- The two panels.

void AssemblyStage::chooseCategory(int c) {
  // Both thumbs leave kReady, so began takes no second choice until itemsDone restores them.
  for (Sprite* thumb : view_.categoryThumbs) thumb->setOpacity(BurgerViewNew::kUsed);
  view_.chosenCategory = c;
  TapSound();
  kitchen().lockTouches(1);
  view_.categoryThumbs[static_cast<size_t>(c - 1)]->runAction(Sequence::create(
      ScaleTo::create(0.3, 0.9f), ScaleTo::create(0.3, 1.0f), CallFunc::create([this] { SubPanelCome(); })));
}

void AssemblyStage::SubPanelCome() {
  kitchen().lockTouches(1);
  // The category panel jumps away without an action, which frees the place where the item panel is
  // about to stop.
  view_.categoryPanel->setPosition(view_.categoryPanel->position().x + BurgerViewNew::kOffstage,
                                   view_.categoryPanel->position().y);
  for (int j = 1; j <= 6; ++j) {
    Sprite* thumb = view_.itemThumbs[static_cast<size_t>(j - 1)];
    thumb->setPicture(thumbPicture(view_.chosenCategory, j));
    // Each visit makes all six items available again, so an item placed on an earlier visit can be
    // stacked once more.
    thumb->setOpacity(BurgerViewNew::kReady);
  }
  view_.itemList->setTouchEnabled(false);
  view_.itemList->scrollToTop(1, true);
  Audio::instance().playEffect("Tool Entry & Exit 1.mp3");
  // This takes the panel from x 1817 to 1317. itemsDone adds the same 500 back; if the two
  // differed, the panel would drift with every visit.
  view_.itemPanel->runAction(Sequence::create(
      EaseBackOut::create(MoveBy::create(0.5, {-BurgerViewNew::kPanelTravel, 0})), CallFunc::create([this] {
        view_.itemList->scrollToBottom(1, true);
        view_.itemList->setTouchEnabled(true);
      })));
}

void AssemblyStage::placeItem(int j) {
  TapSound();
  kitchen().lockTouches(1.5f);
  Sprite* thumb = view_.itemThumbs[static_cast<size_t>(j - 1)];
  thumb->setOpacity(BurgerViewNew::kChosen);  // not again during this visit of the panel
  thumb->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(0.3, 0.8f)), ScaleTo::create(0.3, 1.0f)));

  // Items stack upwards in the order they are tapped, whatever their category.
  view_.stackHeight += 10;
  // The anchor itself never moves; only stackHeight grows. A vegetable tapped first starts at y
  // 364 + 50 + 10 = 424 and comes to rest at 374; a sauce tapped second starts at 382 + 50 + 20 =
  // 452 and rests at 402.
  Sprite* anchorOf = view_.anchors[static_cast<size_t>(view_.chosenCategory - 1)];
  Vec2 at = anchorOf->position();
  Sprite* item = createSprite(&kitchen(), format("BMake_S4_Use_%s_%d.png", categoryWord(view_.chosenCategory), j),
                              {at.x, at.y + kItemDrop + static_cast<float>(view_.stackHeight)}, 1, 1, 3);
  item->setOpacity(0);
  item->runAction(Sequence::create(MoveBy::create(0.3, {0, -kItemDrop}), FadeTo::create(0.3, BurgerViewNew::kReady)));
  view_.placedItems.push_back(item);

  Audio::instance().playEffect("reset_sfx.mp3");
  anchorOf->setOpacity(BurgerViewNew::kReady);  // this category is on the burger
  kitchen().celebrateStep(at);
  view_.itemDone->setVisible(true);
  // itemsDone leaves the button hidden and at opacity 0, so both have to be restored before began
  // accepts it again. It follows that a visit can be ended with the button only after an item has
  // been placed.
  view_.itemDone->setOpacity(BurgerViewNew::kReady);
  // The anchors keep their mark from visit to visit, so the two categories may be filled in either
  // order. Once both are marked, this runs again for every further item.
  if (view_.anchors[0]->opacity() == BurgerViewNew::kReady && view_.anchors[1]->opacity() == BurgerViewNew::kReady)
    kitchen().showNextButton();
}

void AssemblyStage::itemsDone() {
  TapSound();
  kitchen().lockTouches(1);
  view_.itemDone->setOpacity(BurgerViewNew::kUsed);
  auto leave = [this] {
    view_.itemDone->setOpacity(0);
    Audio::instance().playEffect("Tool Entry & Exit 1.mp3");
    // The category panel returns in the callback, after the item panel has cleared the place they
    // share.
    view_.itemPanel->runAction(
        Sequence::create(EaseBackIn::create(MoveBy::create(0.5, {BurgerViewNew::kPanelTravel, 0})),
                         CallFunc::create([this] { view_.categoryPanel->setPosition(BurgerViewNew::kPanelIn); })));
    for (Sprite* thumb : view_.categoryThumbs) thumb->setOpacity(BurgerViewNew::kReady);
  };
  view_.itemDone->runAction(Sequence::create(ScaleTo::create(0.2, 0.9f), ScaleTo::create(0.3, 1.0f), Hide::create(),
                                             CallFunc::create(leave)));
}

// --- The end of the level: the next button of this stage.

void AssemblyStage::nextInLayer() {
  kitchen().moveToStage(5);
  for (Sprite* thumb : view_.categoryThumbs) thumb->setOpacity(BurgerViewNew::kUsed);
  Audio::instance().playEffect("Tool Entry & Exit 1.mp3");
  // The next button can be tapped with either panel in view, so both are sent off.
  view_.categoryPanel->runAction(EaseBackIn::create(MoveBy::create(0.5, {BurgerViewNew::kOffstage, 0})));
  view_.itemPanel->runAction(EaseBackIn::create(MoveBy::create(0.5, {BurgerViewNew::kOffstage, 0})));
  view_.itemDone->setVisible(false);
  // The bun top closes the burger on top of the stack, then the completion panel takes over.
  Vec2 top = view_.bunTop->position();
  // With three items stackHeight is 30, so the bun top stops 30 higher than it would on an empty
  // burger. The hand-over waits in the sequence until the bun has landed.
  view_.bunTop->runAction(Sequence::create(
      MoveTo::create(0.5, {top.x, top.y - BurgerViewNew::kOffstage + static_cast<float>(view_.stackHeight)}),
      CallFunc::create([this] { kitchen().handOverToPanel(); })));
}

}  // namespace burger
