#pragma once
// The in-game menu's panel over a plain screen that counts the touches reaching it: what the
// panel lets through is what a child's finger would do to the screen below.
#include <memory>

#include "engine/Layer.h"
#include "engine/Scene.h"
#include "game/screens/SettingPanel.h"
#include "tests/support/GameHarness.h"

struct PanelOverScreen {
  testing_support::GameHarness game;
  SettingPanel* panel = nullptr;
  int screenTouches = 0;

  explicit PanelOverScreen(eng::Size window = {1400, 768}) : game(window) {
    auto scene = eng::Scene::create();
    auto screen = eng::Layer::create();
    auto listener = std::make_shared<eng::TouchListener>();
    listener->onBegan = [this](const eng::Touch&) { return ++screenTouches, true; };
    screen->addTouchListener(listener);
    auto p = SettingPanel::create();
    panel = p.get();
    screen->addChild(p, 50);
    scene->addChild(screen);
    game.run(scene);
    game.step(2);
  }
  PanelOverScreen(const PanelOverScreen&) = delete;
  PanelOverScreen& operator=(const PanelOverScreen&) = delete;

  eng::Vec2 menuButton() const { return panel->menuButton()->position(); }
  // Lets the pop-up's 0.2 s scale run out.
  void settle() { game.advance(0.3); }
  bool popupShows() const { return panel->popup()->scaleX() > 0.9f; }
};
