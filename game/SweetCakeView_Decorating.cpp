// Sub-view 6, decorating: the three layers baked before stand on the cake plate in the stored
// colours; a main panel of four categories opens a sub panel of ten items each. When every
// category has an item on the cake the level is finished, once.
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/UserSettings.h"
#include "game/EffectHelpers.h"
#include "game/GlobalVariables.h"
#include "game/SweetCakeView.h"
#include "game/ThumbList.h"

using namespace eng;

namespace {
constexpr Vec2 kCakeLayerAt[3] = {{710, 260}, {710, 285}, {710, 310}};
constexpr Vec2 kDecorationAt[4] = {{708, 306}, {705, 315}, {700, 323}, {705, 350}};
constexpr Vec2 kPanelAt{1247, 403};
constexpr int kColours = 6;

// The stored colour of a layer; one that is missing or was never a colour reads as 0, so the
// cake always has three layers that exist.
int storedColour(int layer) {
  // The range check matters because the number becomes part of a picture name: 5 is kept, while 6
  // or -1 gives 0.
  int colour = userSettings().getInt(cakeColorKey(layer), 0);
  return colour >= 0 && colour < kColours ? colour : 0;
}

// A vertical list filling the panel's width, 90 units shorter than the panel.
ScrollView* addVerticalList(Sprite* panel, float innerHeight) {
  Size size = panel->contentSize();
  return addThumbList(panel, ScrollView::Direction::Vertical, {size.width, size.height - 90}, {size.width, innerHeight});
}

// Both tests are needed: a closed panel rests at scale 0 with no action, while one popping open
// passes scale 1 before its actions end.
bool usable(Sprite* panel) { return !panel->isRunningAction() && panel->scaleX() >= 1; }
}  // namespace

void SweetCakeView::createView6() {
  Layer* root = makeViewRoot(6);
  DecoratingStage& d = decorating_;
  // No category is chosen yet; the sub panel's handler ignores taps while this is negative.
  selectedCategory_ = -1;
  d.tableCloth = createSprite(root, "SCV_TableCloth.png", {717, 231}, 1, 1, 0);
  d.cakePlate = createSprite(root, "SCV_V6CakePlate.png", {705, 235}, 1, 1, 0);
  // The array counts layers from 0 but the stored colours are keyed from 1, hence n + 1.
  for (int n = 0; n < 3; ++n)
    d.cakeLayers[n] = createSprite(root, format("SCV_CakeInPan%d_2.png", storedColour(n + 1)), kCakeLayerAt[n], 1, 1, 0);
  d.cakeServer = createSprite(root, "SCV_V6CakePlateLift.png", {583, 260}, 1, 1, 5);
  for (int i = 0; i < 4; ++i) {
    d.decorations[i] = createSprite(root, format("SCV_V6CakeUseItem%d_0.png", i), kDecorationAt[i], 1, 1, 0);
    d.decorations[i]->setVisible(false);
    // -1 matches no item number, so no thumb is greyed for a category still without an item.
    selectedItems_[i] = -1;
  }

  // Both panels occupy the same place and start at scale 0; opening one always shrinks the other
  // to nothing.
  d.mainPanel = createSprite(root, "SCV_V4ColorPanel.png", kPanelAt, 0, 0, 0);
  d.subPanel = createSprite(root, "SCV_V4ColorPanel.png", kPanelAt, 0, 0, 0);
  Size sub = d.subPanel->contentSize();
  d.closeButton = createSprite(d.subPanel, "SCV_PanelClose.png", {sub.width - 10, sub.height - 10}, 1, 1, 5);

  d.mainScroll = addVerticalList(d.mainPanel, 592);
  const float mainX = d.mainScroll->viewSize().width / 2;
  // The list is four cells of 148, 592 in all, filled from the top: the centres run from 592 - 74
  // = 518 down to 74.
  for (int i = 0; i < 4; ++i)
    d.mainThumbs[i] = addThumb(d.mainScroll, format("SCV_V6MainPanel_Thumb%d.png", i), i, {mainX, 592.0f - (74 + 148 * i)},
                               [this](Button* b, TouchEventKind k) { TouchEvent_V6MainPanelThumb(b, k); });
  d.subScroll = addVerticalList(d.subPanel, 1550);
  const float subX = d.subScroll->viewSize().width / 2;
  // Ten cells of 155 make up the 1550: the first thumb sits at 1473 and the last at 78.
  for (int j = 0; j < 10; ++j)
    d.subThumbs[j] = addThumb(d.subScroll, format("SCV_V6SubPanelThumb0_%d.png", j), j, {subX, 1550.0f - (77 + 155 * j)},
                              [this](Button* b, TouchEventKind k) { TouchEvent_V6SubPanelThumb(b, k); });

  // Closing also opens the main panel, so this puts the pair into its starting state.
  closeV6SubPanel();
}

// Restarts the panel from scale 0, dropping whatever it was running, and calls `then` after the
// last step. The three steps take 0.2 + 0.1 + 0.1 = 0.4, less than the 0.5 both callers pass to
// TouchDisable. The middle step stretches only the width, to 1.2. An empty `then` is allowed.
void SweetCakeView::popOpen(Sprite* panel, std::function<void()> then) {
  panel->stopAllActions();
  panel->setScale(0);
  panel->runAction(Sequence::create(ScaleTo::create(0.2, 1.0f), ScaleTo::create(0.1, 1.2f, 1.0f),
                                    ScaleTo::create(0.1, 1.0f), CallFunc::create([then] {
                                      if (then) then();
                                    })));
}

void SweetCakeView::closeV6SubPanel() {
  DecoratingStage& d = decorating_;
  d.subPanel->stopAllActions();
  d.subPanel->setScale(0);
  popOpen(d.mainPanel);
  TouchDisable(0.5);
}

void SweetCakeView::openV6SubPanel() {
  DecoratingStage& d = decorating_;
  d.mainPanel->stopAllActions();
  d.mainPanel->setScale(0);
  // Kept hidden until the pop has ended, when the callback below shows it again.
  d.closeButton->setVisible(false);
  popOpen(d.subPanel, [this] { decorating_.closeButton->setVisible(true); });
  d.subScroll->scrollToTop(0.1f, true);
  TouchDisable(0.5);
}

void SweetCakeView::TouchEvent_V6MainPanelThumb(Button* sender, TouchEventKind type) {
  DecoratingStage& d = decorating_;
  if (type != TouchEventKind::Ended || isTouchLocked() || !sender || sender->opacity() != 255 || !usable(d.mainPanel))
    return;
  // The tag is used directly as the index into selectedItems_ and as the category number in the
  // picture names.
  selectedCategory_ = sender->tag();
  TapSound();
  TapEffect(sender);
  // One set of ten thumbs serves all four categories, so each opening gives them the category's
  // pictures and greys the item already on the cake, if there is one.
  for (int j = 0; j < 10; ++j) {
    std::string picture = format("SCV_V6SubPanelThumb%d_%d.png", selectedCategory_, j);
    d.subThumbs[j]->loadTextureNormal(picture);
    d.subThumbs[j]->loadTexturePressed(picture);
    d.subThumbs[j]->setColor(j == selectedItems_[selectedCategory_] ? kUsedGrey : Color3B{255, 255, 255});
  }
  // While this delay runs the main panel counts as busy, so usable() turns down a second tap
  // before the panels change over.
  d.mainPanel->runAction(Sequence::create(DelayTime::create(0.2), CallFunc::create([this] { openV6SubPanel(); })));
}

void SweetCakeView::TouchEvent_V6SubPanelThumb(Button* sender, TouchEventKind type) {
  DecoratingStage& d = decorating_;
  if (type != TouchEventKind::Ended || isTouchLocked() || !sender || sender->opacity() != 255 || !usable(d.subPanel))
    return;
  const int category = selectedCategory_;
  const int item = sender->tag();
  // Tapping the item already on the cake changes nothing; a different one replaces it, as each
  // category holds a single item.
  if (category < 0 || item == selectedItems_[category]) return;
  selectedItems_[category] = item;
  TapSound();
  TapEffect(sender);
  for (Button* thumb : d.subThumbs) thumb->setColor(thumb == sender ? kUsedGrey : Color3B{255, 255, 255});

  Sprite* decoration = d.decorations[category];
  // Shrunk to nothing before the picture changes, so a replacement grows in just as a first item
  // does.
  decoration->setScale(0);
  decoration->runAction(ScaleTo::create(0.1, 1.0f));
  decoration->setPicture(format("SCV_V6CakeUseItem%d_%d.png", category, item));
  decoration->setVisible(true);
  TouchDisable(0.2f);
  particleAt(decoration);

  // Visibility records which categories are filled, since a decoration is hidden only until its
  // first item. With three of the four showing, the loop returns at the hidden one; the tap that
  // fills the last gets through.
  for (Sprite* each : d.decorations)
    if (!each->isVisible()) return;
  // Items can still be swapped once all four show, and each swap reaches this line again; the flag
  // lets only the first one finish the level.
  if (!decorDone_) finish();
}

void SweetCakeView::pickDecorating(Vec2 point) {
  DecoratingStage& d = decorating_;
  // Only the close button is handled here, as the thumbs have their own handlers; it answers once
  // the sub panel is fully open and at rest.
  if (!usable(d.subPanel) || !hits(d.closeButton, point)) return;
  TapSound();
  TapEffect(d.closeButton);
  // The delay runs on the sub panel itself, which makes it unusable for further taps until it
  // closes.
  d.subPanel->runAction(Sequence::create(DelayTime::create(0.2), CallFunc::create([this] { closeV6SubPanel(); })));
}

// The cake is done: the completion panel's next button pulses, the stars fall, and the level
// moves on so the panel leads to the next shopping trip.
void SweetCakeView::finish() {
  decorDone_ = true;
  handOverToPanel();
}
