#include "platform/sdl/MarginBackdrop.h"

#include <algorithm>

#include "engine/Sprite.h"

namespace eng::sdl {
namespace {

constexpr float kCoverShare = 0.9f;

float overlapArea(const Rect& a, const Rect& b) {
  float w = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
  float h = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
  return w > 0 && h > 0 ? w * h : 0;
}

void search(Node* node, const Affine& parentWorld, const Rect& design, std::vector<Backdrop>& found) {
  if (!node->isVisible()) return;
  const Affine world = parentWorld * node->nodeToParentTransform();
  const float opacity = node->opacity() / 255.0f;  // drawn with its own opacity, as the scene draws it
  auto self = [&] {
    // A picture button is a sprite too: the in-game menu's veil is one.
    if (node->kind() != NodeKind::Sprite && node->kind() != NodeKind::Button) return;
    auto* sprite = static_cast<Sprite*>(node);
    if (!sprite->hasPicture() || opacity <= 0) return;
    Size s = sprite->contentSize();
    Rect box = world.applyRect({0, 0, s.width, s.height});
    if (overlapArea(box, design) < kCoverShare * design.size.width * design.size.height) return;
    found.push_back({sprite, box, found.empty() ? 1.0f : opacity});  // the first is the ground: opaque
  };
  const auto& kids = node->children();
  size_t i = 0;
  for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) search(kids[i].get(), world, design, found);
  self();
  for (; i < kids.size(); ++i) search(kids[i].get(), world, design, found);
}

}  // namespace

std::vector<Backdrop> findBackdrops(Node* root, Size design) {
  std::vector<Backdrop> found;
  if (root) search(root, Affine{}, {0, 0, design.width, design.height}, found);
  return found;
}

}  // namespace eng::sdl
