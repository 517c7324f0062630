#include "game/kitchens/cake/CakeKitchen.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/Hand_Indication.h"

using namespace eng;

CakeKitchen::CakeKitchen(KitchenLook look) : KitchenFrame(look) {}

// --- Shared behaviours

void CakeKitchen::hideHint() {
  hint()->HideHand();
  hint()->HideArrow();
}

void CakeKitchen::showHint(int task) {
  hideHint();
  stageHint(task);
}

void CakeKitchen::toolEntry(Node* node, bool fromRight) {
  if (!node || node->actionByTag(kSlideTag)) return;
  auto slide = EaseBackIn::create(MoveBy::create(0.8, {fromRight ? -slideOffset_ : slideOffset_, 0}));
  slide->setTag(kSlideTag);
  node->runAction(std::move(slide));
}

void CakeKitchen::viewComplete() {
  if (const Stage* row = stage(); row && row->next != Advance::None) nextButton()->setVisible(true);
  KitchenFrame::finaleBurst();  // the falling stars at the top centre
  hintStep_ += 1;
}

// --- Helpers

Layer* CakeKitchen::makeViewRoot(int subView) {
  subView_ = subView;
  auto layer = Layer::create();
  root_ = layer.get();
  addChild(layer, 0);
  setViewRoot(root_);
  return root_;
}

void CakeKitchen::openWith(std::initializer_list<std::pair<Node*, bool>> slides) {
  std::vector<std::pair<Node*, bool>> tools(slides);
  root_->runAction(Sequence::create(DelayTime::create(0.2), CallFunc::create([this, tools] {
                                      for (auto& [tool, fromRight] : tools) toolEntry(tool, fromRight);
                                    }),
                                    DelayTime::create(1.2), CallFunc::create([this] { showHint(hintStep_); })));
  TouchDisable(2);
}

bool CakeKitchen::hits(Node* node, Vec2 point) const {
  return node && node->isVisible() && !node->isRunningAction() && touches(node, point);
}

bool CakeKitchen::canPick(Node* node, int task, Vec2 point) const { return hintStep_ == task && hits(node, point); }

Vec2 CakeKitchen::worldOf(const Node* node) { return worldPositionOf(node); }

// The overlay draws in the kitchen layer's space, which a banner may shrink: world points are
// taken into it so the hand points where the child sees the object.
void CakeKitchen::oneWayMove(Vec2 fromWorld, Vec2 toWorld) {
  hint()->OneWayMove(hint()->convertToNodeSpace(fromWorld), hint()->convertToNodeSpace(toWorld), 0, 0.0f, 1.0f,
                     Hand_Indication::kForever);
}

void CakeKitchen::blink(Vec2 atWorld) {
  hint()->Blink(hint()->convertToNodeSpace(atWorld), 0, 0.0f, 1.0f, Hand_Indication::kForever);
}

void CakeKitchen::particleAt(Node* node) { hint()->Particle(hint()->convertToNodeSpace(worldOf(node)), 0.0f, false); }

Sprite* CakeKitchen::addAtCentre(Node* parent, const std::string& picture, int z) {
  Size s = parent->contentSize();
  return createSprite(parent, picture, {s.width / 2, s.height / 2}, 1, 1, z);
}

Sprite* CakeKitchen::addAtCorner(Node* parent, const std::string& picture, int z) {
  Sprite* sprite = createSprite(parent, picture, {0, 0}, 1, 1, z);
  sprite->setAnchorPoint({0, 0});
  return sprite;
}

void CakeKitchen::playTracked(const std::string& effect, bool loop) {
  soundId_ = Audio::instance().playEffect(effect, loop);
  trackedLoops_ = loop;
}

void CakeKitchen::stopTracked() {
  Audio::instance().stopEffect(soundId_);
  trackedLoops_ = false;
}

// The action that would have stopped it goes with the kitchen: without this a child who leaves
// while the pan fries hears it fry on the level select for ever.
void CakeKitchen::onExit() {
  if (trackedLoops_) stopTracked();
  KitchenFrame::onExit();
}

// --- Touches: the frame has tried the next button; a drag ends here the same way in every
// sub-view before the sub-view's own release.

void CakeKitchen::touchMoved(Vec2 point) {
  if (dragMode_ != 0) KitchenFrame::touchMoved(point);
}

void CakeKitchen::touchEnded(Vec2 point) {
  if (dragMode_ == 0) return;
  // Nothing dropped: the item goes back, and the hint shows the way again.
  if (dragSource_) dragSource_->setVisible(true);
  park(dragItem());
  KitchenFrame::touchEnded(point);
  dragMode_ = 0;
  showHint(hintStep_);
}
