#pragma once
// The donut kitchen's fruit cream stage: five tools come in one after the other (the kitchen's
// tool flow) and are emptied into the bowl (the fifth is a glass of the fruit chosen before),
// then the whisk stirs the cream until it has the fruit's colour and the next button shows.
// Hint 1: from the tool that is in to the bowl.
#include <array>

#include "engine/Sprite.h"
#include "game/kitchen/KitchenStage.h"

class DonutView;

namespace donut {

class FruitCreamStage : public KitchenStage<DonutView> {
 public:
  // Where the six tools wait, in the order they come in (the whisk last).
  static constexpr std::array<eng::Vec2, 6> kToolHome{{{1150, 276}, {1120, 260}, {1148, 264}, {1174, 276}, {1158, 260}, {1178, 282}}};

  // What the stage shows, for tests and the autoplay.
  struct View {
    eng::Sprite* bowl = nullptr;
    std::array<eng::Sprite*, 5> bowlItems{};  // what each pour fills; item 1 becomes the cream
    std::array<eng::Sprite*, 6> tools{};
    eng::Sprite* jugLiquid = nullptr;
    eng::Sprite* glassContents = nullptr;     // the chosen fruit in its glass (tool 5)
    eng::Sprite* pourAnim = nullptr;
    eng::Sprite* waterStream = nullptr;
    eng::Sprite* powderStream = nullptr;
    std::array<eng::Sprite*, 8> drops{};      // the fruit's drops from the glass
    int selectedTool = 1;                     // the tool last taken (1..6)
    bool toolDragging = false;                // a tool is held
    int stirs = 0;                            // whisk moves in the bowl so far
  };

  using KitchenStage::KitchenStage;
  const View& view() const { return view_; }

  void build() override;
  void began(eng::Vec2 point) override;
  void moved(eng::Vec2 point) override;
  void ended(eng::Vec2 point) override;
  void hint(int kind) override;

 private:
  void pourTool(int tool);
  void whiskCream();

  View view_;
};

}  // namespace donut
