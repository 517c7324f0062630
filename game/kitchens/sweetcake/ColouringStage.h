#pragma once
// The sweet cake kitchen's colouring stage: the big bowl shares the batter out into six small
// bowls (task 1), each bowl gets a drop of food colour from the scrolling colour panel (task 2,
// one bowl per colour tapped, in bowl order), and each bowl is stirred (task 3).
#include <memory>

#include "engine/Animation.h"
#include "engine/Button.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "game/kitchens/cake/CakeStage.h"

namespace sweetcake {

class ColouringStage : public cake::CakeStage {
 public:
  static constexpr eng::Vec2 kBigBowlHome{945, 271}, kColourPanelHome{1247, 403};

  struct SmallBowl {
    eng::Sprite *bowl = nullptr, *front = nullptr, *spoon = nullptr, *batter = nullptr, *drop = nullptr;
    eng::Sprite* colouredBatter = nullptr;
  };
  // What the stage shows, for tests and the autoplay; dragging is 1 while the big bowl is.
  struct View : cake::Progress {
    eng::Sprite *bigBowl = nullptr, *bigBowlFront = nullptr, *bigBowlBatter = nullptr, *stream = nullptr;
    eng::Sprite* colourPanel = nullptr;
    SmallBowl bowls[6];
    eng::Vec2 bowlPourPoints[6];  // where the big bowl pours into bowl i
    eng::Vec2 bottlePoints[6];    // where the colour bottle drips into bowl i
    eng::ScrollView* scroll = nullptr;
    eng::Button* thumbs[6] = {};  // the colour panel's thumbs; thumb i gives colour i
  };

  using CakeStage::CakeStage;
  const View& view() const { return view_; }

  void build() override;
  void began(eng::Vec2 point) override;
  void hint(int task) override;

 private:
  cake::Progress& state() override { return view_; }
  void drag(eng::Vec2 point) override;
  // The big bowl goes back to its place.
  void release(eng::Vec2 point) override;
  void shareOutTick();
  // A colour thumb (the sender's tag is the colour).
  void colourTapped(eng::Button* sender, eng::TouchEventKind type);
  void stir(int bowl);

  View view_;
  std::shared_ptr<eng::Animation> shareOutStream_;
};

}  // namespace sweetcake
