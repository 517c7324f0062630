#pragma once
// The level select: five level buttons; locked ones offer a rewarded video.
#include "engine/Layer.h"
#include "engine/Scene.h"

class Level_Screen : public eng::Layer {
 public:
  static eng::ScenePtr createScene();
  bool init() override;
};
