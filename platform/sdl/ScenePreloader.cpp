/*
 * Walks a scene's visible nodes for picture names and passes them to the texture cache before the
 * scene is drawn. The scenes of the previous call are remembered by address, so an unchanged
 * screen costs only pointer comparisons.
 */
#include "platform/sdl/ScenePreloader.h"

#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

namespace eng::sdl {
namespace {
void collect(const Node* n, std::vector<std::string>& out) {
  // A hidden node hides its whole subtree, so its children are skipped too.
  if (!n->isVisible()) return;
  switch (n->kind()) {
    case NodeKind::Sprite:
    case NodeKind::Button:
      if (auto* s = static_cast<const Sprite*>(n); s->hasPicture()) out.push_back(s->picture());
      break;
    case NodeKind::ProgressTimer:
      if (auto* b = static_cast<const ProgressTimer*>(n); !b->picture().empty()) out.push_back(b->picture());
      break;
    case NodeKind::ParticleSystem:
      if (auto* p = static_cast<const ParticleSystem*>(n); !p->texture().empty()) out.push_back(p->texture());
      break;
    default: break;
  }
  for (const auto& c : n->children()) collect(c.get(), out);
}
}  // namespace

std::vector<std::string> picturesDrawnBy(const Node* root) {
  std::vector<std::string> out;
  if (root) collect(root, out);
  return out;
}

void ScenePreloader::beforeDraw(TextureCache& textures) {
  auto& director = Director::instance();
  const Node* now[2] = {director.runningScene(), director.transitionState().incoming};
  for (const Node* scene : now) {
    // Checking both slots means a scene that moves from incoming to running is not collected
    // again.
    if (!scene || scene == seen_[0] || scene == seen_[1]) continue;
    textures.preload(picturesDrawnBy(scene));
  }
  seen_[0] = now[0];
  seen_[1] = now[1];
}

}  // namespace eng::sdl
