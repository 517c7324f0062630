// The oiling of the cake kitchens' pans (PanOiling.h).
#include "game/kitchens/cake/PanOiling.h"

#include "engine/ParticleSystem.h"
#include "game/EffectHelpers.h"
#include "game/kitchens/cake/CakeKitchen.h"

using namespace eng;

namespace cake {
namespace {
// Oils a pan under the player's brush; addOil must run before brushMove, which uses the oil's own
// opacity as its progress counter, so no separate state is kept.
constexpr uint8_t kOilDone = 240, kOilStep = 3;
}  // namespace

PanOiling::OilBowl PanOiling::addOilBowl(Node* root, Vec2 at) {
  OilBowl b;
  b.bowl = createSprite(root, "SCV_V5OilBowl0.png", at, 1, 1, 5);
  b.front = CakeKitchen::addAtCentre(b.bowl, "SCV_V5OilBowl1.png", 1);
  b.brush = CakeKitchen::addAtCentre(b.bowl, "SCV_V5OilBowl2.png", 0);
  return b;
}

void PanOiling::addOil(Node* root, Vec2 at) {
  oil_ = createSprite(root, "SCV_V5StovePan_Oil.png", at, 1, 1, 0);
  oil_->setOpacity(0);
  auto bubbles = ParticleSystem::create("Prtcl_SCVV5StoveOilBubble.plist");
  bubbles->setPosition({287, 85});
  bubbles->stopSystem();
  bubbles_ = bubbles.get();
  oil_->addChild(bubbles, 0);
}

bool PanOiling::brushMove(CakeKitchen& kitchen, Node* brushInBowl, Vec2 point, const Rect& area, Node* sparkleAt) {
  Sprite* brush = kitchen.dragItem();
  if (brushInBowl->isVisible()) {
    brushInBowl->setVisible(false);
    brush->setPicture("SCV_V5OilBowlBrush_Use.png");
  }
  brush->setPosition(kitchen.inParentOf(brush, point));
  // The bounding box is in the space of the brush's parent, so area has to be given in that space
  // too.
  if (!brush->boundingBox().intersectsRect(area)) return false;
  // From 0 in steps of 3 it takes 80 moves to reach 240, and the 81st finishes; the sum stays
  // below 255, so the cast cannot wrap.
  if (oil_->opacity() < kOilDone) {
    oil_->setOpacity(static_cast<uint8_t>(oil_->opacity() + kOilStep));
    return false;
  }
  // 255 marks a finished pan, so later moves return false and the burst is not repeated.
  if (oil_->opacity() == 255) return false;
  bubbles_->resetSystem();
  KitchenFrame::park(brush);
  kitchen.particleAt(sparkleAt);
  oil_->setOpacity(255);
  return true;
}

}  // namespace cake
