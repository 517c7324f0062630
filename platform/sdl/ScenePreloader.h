#pragma once
// Loads the pictures of a screen the first time it is drawn, several decoded at once, instead
// of one after another while its first frame is drawn: the first frame of the title screen and
// of every kitchen come sooner.
#include <string>
#include <vector>

#include "engine/Node.h"
#include "platform/sdl/TextureCache.h"

namespace eng::sdl {

// The pictures a tree draws now (visible sprites, buttons, bars and particles), in draw order.
std::vector<std::string> picturesDrawnBy(const Node* root);

class ScenePreloader {
 public:
  // Before drawing a frame: loads the pictures of a running or incoming scene not seen before.
  void beforeDraw(TextureCache& textures);

 private:
  const Node* seen_[2] = {nullptr, nullptr};
};

}  // namespace eng::sdl
