#pragma once
// The donut kitchen's decorating stage: three categories of ten decorations, each chosen from
// a scrolling list of thumbs, go on both donuts. Once a decoration of category 2 and one of
// category 3 are on, the level is complete (once, through the completion panel); decorations
// can still change. It has no hint.
#include <array>

#include "engine/Button.h"
#include "engine/Sprite.h"
#include "game/kitchen/KitchenStage.h"

class DonutView;
namespace eng {
class ScrollView;
}

namespace donut {

class DecoratingStage : public KitchenStage<DonutView> {
 public:
  // What the stage shows, for tests and the autoplay.
  struct View {
    eng::Sprite* plate = nullptr;
    std::array<std::array<eng::Sprite*, 3>, 2> decor{};  // [donut][category]
    eng::Sprite* categoryPanel = nullptr;
    std::array<eng::Sprite*, 3> categoryIcons{};
    eng::Sprite* thumbPanel = nullptr;
    eng::Sprite* closeButton = nullptr;
    std::array<eng::ScrollView*, 3> lists{};
    std::array<std::array<eng::Button*, 10>, 3> thumbs{};
    int category = 1;                 // the category last opened (1..3)
    std::array<bool, 3> used{};       // by category: a decoration of it is on the donuts
    bool levelCompleted = false;
  };

  using KitchenStage::KitchenStage;
  const View& view() const { return view_; }

  void build() override;
  void began(eng::Vec2 point) override;
  // A thumb of the open category's list is tapped: its decoration goes on both donuts.
  void OnButtonClickThumb(eng::Button* button, eng::TouchEventKind event);

 private:
  void openCategory(int category);
  void closeThumbs();

  View view_;
};

}  // namespace donut
