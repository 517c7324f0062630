/*
 * Builds the level select's scene, left empty if init fails, and init switches the director's
 * event dispatcher on.
 */
#include "game/Level_Screen.h"

#include "engine/Director.h"

eng::ScenePtr Level_Screen::createScene() {
  auto scene = eng::Scene::create();
  auto layer = std::make_shared<Level_Screen>();
  if (layer->init()) scene->addChild(layer);
  return scene;
}

bool Level_Screen::init() {
  if (!Layer::init()) return false;
  eng::Director::instance().dispatcher().setEnabled(true);
  return true;
}
