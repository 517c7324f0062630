#pragma once
// What every screen does the same way: a scene holding a freshly built layer of the screen's
// class, the centre of the design space, and the listeners that remember the last touch point.
#include <functional>
#include <memory>

#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Scene.h"

// A new scene with a newly built layer of type T (a layer whose set-up fails is left out).
template <typename T>
eng::ScenePtr sceneWithLayer() {
  auto scene = eng::Scene::create();
  auto layer = std::make_shared<T>();
  if (layer->init()) scene->addChild(layer);
  return scene;
}

// (700, 384) when the window is wider than tall, (384, 700) otherwise.
eng::Vec2 screenCentre();
// Where the node's position lies in design (world) space.
eng::Vec2 worldPositionOf(const eng::Node* node);

// A single-touch listener on the layer: `began` decides and reports the touch taken; moves and
// ends only store the point, in the layer's space, in `touchPoint`.
void listenForTouches(eng::Node* layer, std::function<bool(const eng::Touch&)> began, eng::Vec2* touchPoint);
// A key listener on the layer that hears key releases.
void listenForKeys(eng::Node* layer, std::function<void(eng::KeyCode)> released);
