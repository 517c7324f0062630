#pragma once
// The donut kitchen's batter stage: water, flour, an egg, a packet cut open with the scissors
// and a second flour come in one after the other from the right (the kitchen's tool flow) and
// go into the bowl; then the whisk stirs until the batter is smooth and the next button shows.
// Hints: 1 from the tool that is in to the bowl, 2 from the scissors to the packet's corner.
#include <array>

#include "engine/Sprite.h"
#include "game/kitchen/KitchenStage.h"

class DonutView;

namespace donut {

class BatterStage : public KitchenStage<DonutView> {
 public:
  // Where the six tools wait, in the order they come in (water, flour, egg, packet, flour, whisk).
  static constexpr std::array<eng::Vec2, 6> kToolHome{{{1112, 256}, {1104, 268}, {1128, 226}, {1122, 242}, {1126, 286}, {1186, 240}}};

  // What the stage shows, for tests and the autoplay.
  struct View {
    eng::Sprite* bowlBack = nullptr;
    std::array<eng::Sprite*, 5> bowlItems{};  // what each pour fills; item 1 becomes the batter
    eng::Sprite* bowlFront = nullptr;
    std::array<eng::Sprite*, 6> thumbs{};     // the tools
    std::array<eng::Sprite*, 3> cartonEggs{};
    eng::Sprite* packetInThumb = nullptr;
    eng::Sprite* jug = nullptr;               // tilts in place of the water's thumb
    eng::Sprite* jugLiquid = nullptr;
    eng::Sprite* waterStream = nullptr;
    eng::Sprite* powderStream = nullptr;
    eng::Sprite* dragEgg = nullptr;
    eng::Sprite* dragPacket = nullptr;
    eng::Sprite* packetCorner = nullptr;
    eng::Sprite* scissors = nullptr;
    eng::Sprite* whiskTip = nullptr;          // the whisk's tip, 80 below the finger
    int selectedTool = 1;                     // the tool last taken (1..6)
    bool toolDragging = false;                // a tool is held
    bool scissorsDragging = false;            // the scissors are held
    int stirs = 0;                            // whisk moves in the bowl so far; 0 again once stirred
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
  void cutPacket();
  void whisk(eng::Vec2 point);

  View view_;
};

}  // namespace donut
