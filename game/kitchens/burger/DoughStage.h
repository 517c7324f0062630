#pragma once
// The burger kitchen's dough stage: flour, an egg, yeast, butter (cut on the machine) and water
// go into the bun machine from the side panel, one after the other (the stage's tool flow); the
// door closes on them and the button runs the machine, which kneads them into a dough ball;
// sesame seeds go on it, the door opens again and the machine runs a second time. Each run
// fills half the progress bar; the last stop shows the next button.
#include <array>

#include "engine/Animation.h"
#include "engine/Sprite.h"
#include "game/kitchen/KitchenStage.h"
#include "game/kitchen/ToolFlow.h"

class BurgerViewNew;
namespace eng {
class ParticleSystem;
class ProgressTimer;
}  // namespace eng

namespace burger {

class DoughStage : public KitchenStage<BurgerViewNew> {
 public:
  // The machine's button answers anywhere in this rectangle (x, y, width, height).
  static constexpr eng::Rect kButtonArea{548, 338, 616, 395};

  // What the stage shows, for tests and the autoplay.
  struct View {
    eng::Sprite* machine = nullptr;
    std::array<eng::Sprite*, 5> contents{};  // what each tool added, shown inside the machine
    eng::Sprite* doughBall = nullptr;
    eng::Sprite* seededBall = nullptr;
    eng::Sprite* door = nullptr;
    eng::Sprite* machineButton = nullptr;
    eng::Sprite* machineLight = nullptr;
    eng::Sprite* bowlEgg = nullptr;      // the egg that goes with the finger
    eng::Sprite* plateButter = nullptr;  // the butter that goes with the finger
    eng::Sprite* crackingEgg = nullptr;
    eng::Sprite* butterKnife = nullptr;
    eng::Sprite* butterSlice = nullptr;
    eng::Sprite* progressFrame = nullptr;
    eng::ProgressTimer* progressBar = nullptr;
    std::array<eng::ParticleSystem*, 4> streams{};  // flour, water, yeast, seeds
    int presses = 0;                                // of the machine's button: start, stop, start, stop
  };

  explicit DoughStage(BurgerViewNew& kitchen);
  const View& view() const { return view_; }
  // The six tools (flour, egg, yeast, butter, water, seeds), one after the other.
  const ToolFlow& tools() const { return tools_; }

  void build() override;
  void began(eng::Vec2 point) override;
  void moved(eng::Vec2 point) override;
  void ended(eng::Vec2 point) override;

 private:
  void useTool(int k, eng::Vec2 dropAt);
  void pourStep(int k);
  void crackEgg();
  void butterArrives();
  void cutButter();
  void openDoor();
  void pressButton();
  void doorReady();

  View view_;
  ToolFlow tools_;
  eng::AnimationPtr eggCrack_;
  eng::Sprite* butterOnMachine_ = nullptr;
};

}  // namespace burger
