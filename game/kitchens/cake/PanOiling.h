#pragma once
// The oiling both cake kitchens' pans start with (the sweet cake's baking, the pancakes'
// frying): the brush is taken from the oil bowl and every move over the pan adds a little oil,
// until the pan shines and the oil's bubbles start.
#include "engine/Geometry.h"
#include "engine/Sprite.h"

class CakeKitchen;
namespace eng {
class ParticleSystem;
}

namespace cake {

class PanOiling {
 public:
  struct OilBowl {
    eng::Sprite *bowl = nullptr, *front = nullptr, *brush = nullptr;
  };
  // The oil bowl with its brush at `at`, in front of the stove (z 5).
  static OilBowl addOilBowl(eng::Node* root, eng::Vec2 at);

  // The oil in the pan at `at`, not there yet (opacity 0), with its bubbles stopped.
  void addOil(eng::Node* root, eng::Vec2 at);
  eng::Sprite* oil() const { return oil_; }
  eng::ParticleSystem* bubbles() const { return bubbles_; }

  // One move of the brush to `point` (kitchen layer): the first move takes the brush out of the
  // bowl (`brushInBowl` hides, the drag picture is the brush in use). Inside `area` each move
  // adds 3 to the oil's opacity up to 240; the next one finishes it: the bubbles start, the
  // brush goes, the small burst at `sparkleAt`, the oil at 255. True on that move only.
  bool brushMove(CakeKitchen& kitchen, eng::Node* brushInBowl, eng::Vec2 point, const eng::Rect& area,
                 eng::Node* sparkleAt);

 private:
  eng::Sprite* oil_ = nullptr;
  eng::ParticleSystem* bubbles_ = nullptr;
};

}  // namespace cake
