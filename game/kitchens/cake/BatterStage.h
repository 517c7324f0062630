#pragma once
// The cake kitchens' batter stage: seven ingredients are poured into the mixing bowl one by
// one (tasks 1 to 7: milk, melted butter, pancake powder, baking powder, the egg, sugar, salt),
// each tool sliding in when the one before is done, then the blender mixes it all (task 8).
#include <memory>

#include "engine/Animation.h"
#include "engine/Sprite.h"
#include "game/kitchen/ToolFlow.h"
#include "game/kitchens/cake/CakeStage.h"

namespace cake {

class BatterStage : public CakeStage {
 public:
  static constexpr eng::Vec2 kToolHome{1097, 268};  // where each tool waits for its turn
  static constexpr int kMixTag = 1010;               // the blender's mixing repeat

  // What the stage shows, for tests and the autoplay; dragging is the tool's number.
  struct View : Progress {
    eng::Sprite *bowl = nullptr, *bowlFront = nullptr, *pourStream = nullptr;
    eng::Sprite* layers[8] = {};  // what each ingredient adds to the bowl; 7 is the mix
    eng::Sprite* tools[9] = {};   // tools[n] is tool n, task n (index 0 unused)
  };

  explicit BatterStage(CakeKitchen& kitchen);
  const View& view() const { return view_; }

  void build() override;
  void began(eng::Vec2 point) override;
  void hint(int task) override;

 private:
  Progress& state() override { return view_; }
  void drag(eng::Vec2 point) override;
  void release(eng::Vec2 point) override;
  void pour(int tool);
  void blend();
  void mixTick(eng::Sprite* mix);

  View view_;
  // The tools, in task order (a tool being poured cannot be picked again).
  ToolFlow tools_;
  std::shared_ptr<eng::Animation> streamAnimation_, eggAnimation_;
};

}  // namespace cake
