#pragma once
// The decorating stage both cake kitchens end with, in the kitchen's DecorLook: the dish on
// the table, a main panel of four categories that opens a sub panel of the category's items,
// every item chosen shown on the dish. A panel is closed at scale 0 and usable at scale 1.
// The dish is finished once every category has an item: the level ends, once; items can
// still be changed afterwards.
#include "engine/Button.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "game/kitchens/cake/CakeKitchen.h"
#include "game/kitchens/cake/CakeStage.h"

namespace cake {

class DecoratingStage : public CakeStage {
 public:
  // What the stage shows, for tests and the autoplay.
  struct View : Progress {
    std::vector<eng::Sprite*> dish;  // as the kitchen's DecorLook built it, in building order
    eng::Sprite *mainPanel = nullptr, *subPanel = nullptr, *closeButton = nullptr;
    eng::Sprite* decorations[4] = {};
    eng::ScrollView *mainScroll = nullptr, *subScroll = nullptr;
    eng::Button* mainThumbs[4] = {};
    eng::Button* subThumbs[CakeKitchen::kMaxItems] = {};
    int category = -1;                 // the category whose items the sub panel shows
    int chosen[4] = {-1, -1, -1, -1};  // the item on the dish in each category; -1: none yet
    bool done = false;                 // every category has had an item: the level has ended
  };

  using CakeStage::CakeStage;
  const View& view() const { return view_; }

  void build() override;
  // Only the sub panel's close button answers a touch of the layer; the thumbs are buttons.
  void began(eng::Vec2 point) override;

 private:
  Progress& state() override { return view_; }
  // The panels' thumbs (the sender's tag is the category or the item) and the panel swaps.
  void categoryTapped(eng::Button* sender, eng::TouchEventKind type);
  void itemTapped(eng::Button* sender, eng::TouchEventKind type);
  void openItems();
  void closeItems();
  void popOpen(eng::Sprite* panel, std::function<void()> then = {});
  void layOutItems(int category);

  View view_;
};

}  // namespace cake
