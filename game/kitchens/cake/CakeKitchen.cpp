#include "game/kitchens/cake/CakeKitchen.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "game/EffectHelpers.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchens/cake/CakeStage.h"

using namespace eng;

CakeKitchen::CakeKitchen(KitchenLook look, const DecorLook& decorLook) : KitchenFrame(look), decorLook_(decorLook) {}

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
  auto slide = EaseBackIn::create(MoveBy::create(0.8, {fromRight ? -kSlideOffset : kSlideOffset, 0}));
  slide->setTag(kSlideTag);
  node->runAction(std::move(slide));
}

void CakeKitchen::viewComplete() {
  if (const Stage* row = stage(); row && row->next != Advance::None) nextButton()->setVisible(true);
  KitchenFrame::finaleBurst();  // the falling stars at the top centre
  if (const Stage* row = stage(); row)
    if (auto* ended = dynamic_cast<cake::CakeStage*>(row->object.get())) ended->stageEnded();
}

// --- Helpers

Layer* CakeKitchen::makeViewRoot() {
  auto layer = Layer::create();
  root_ = layer.get();
  addChild(layer, 0);
  setViewRoot(root_);
  return root_;
}

bool CakeKitchen::hits(Node* node, Vec2 point) const {
  return node && node->isVisible() && !node->isRunningAction() && touches(node, point);
}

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
