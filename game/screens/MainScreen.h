#pragma once
// The title screen: animated title with its turning ray, the character, the play button and
// the music on/off button. Play leads to the level select; the back key quits.
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace eng {
class ParticleSystem;
}

class MainScreen : public eng::Layer {
 public:
  static eng::ScenePtr createScene();
  bool init() override;

  // Replaces the running scene with the level select through a 1 s turn-off-tiles transition.
  void Redirect();

 private:
  bool onTouchBegan(const eng::Touch& touch);
  void onKeyReleased(eng::KeyCode key);
  void toggleMusic();
  eng::Vec2 toLayer(const eng::Touch& touch) const;

  eng::Sprite* background_ = nullptr;
  eng::Sprite* character_ = nullptr;
  eng::Sprite* title_ = nullptr;
  eng::Sprite* titleRay_ = nullptr;
  eng::Sprite* playButton_ = nullptr;  // opacity 255 not yet pressed, 254 pressed
  eng::Sprite* soundButton_ = nullptr;
  eng::Sprite* rateButton_ = nullptr;
  eng::ParticleSystem* playBurst_ = nullptr;
  eng::Vec2 touchPoint;
};
