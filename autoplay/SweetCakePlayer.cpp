// The sweet cake kitchen, one stage per call (the shared ways of a cake kitchen's child are in
// CakeKitchenPlayer): when the hand points into a colour panel, choose colours there.
#include "autoplay/CakeKitchenPlayer.h"
#include "autoplay/Players.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "game/kitchens/cake/DecoratingStage.h"
#include "game/kitchens/sweetcake/BakingStage.h"
#include "game/kitchens/sweetcake/ColouringStage.h"

namespace autoplay {
namespace {

using eng::Vec2;

// What this child likes: the order it taps the six colours for the small bowls, the colours of
// the three cake layers, and one item for each decoration category.
constexpr int kBowlColourOrder[6] = {2, 0, 4, 1, 5, 3};
constexpr int kLayerColours[3] = {4, 1, 5};
constexpr int kDecorations[4] = {2, 7, 0, 9};

class SweetCakePlayer : public CakeKitchenPlayer {
 public:
  std::string screen() const override { return "SweetCakeView"; }

 private:
  const sweetcake::ColouringStage* colouring() const { return running<sweetcake::ColouringStage>(); }
  const sweetcake::BakingStage* baking() const { return running<sweetcake::BakingStage>(); }

  std::string playStage(Driver& d) override {
    return running<cake::DecoratingStage>() ? decorate(d, kDecorations, "sweet cake") : followHints(d);
  }

  bool playsItself(Driver& d, const Gesture& g, std::string& waitingFor) override {
    if (!pointsAtAColour(d, g.from)) return false;
    waitingFor = colouring() ? colourTheBowls(d) : chooseLayerColour(d);
    return true;
  }

  // The hand blinks at a colour thumb (perhaps one scrolled out of the panel's view) or on a
  // colour panel: the child picks a colour there.
  bool pointsAtAColour(Driver& d, Vec2 at) const {
    if (!colouring() && !baking()) return false;
    for (eng::Button* thumb : thumbs())
      if (worldBox(thumb).containsPoint(at)) return true;
    const char* panel = colouring() ? "SCV_V4ColorPanel.png" : "SCV_V5Panel.png";
    return !d.findAll([&](eng::Node* n) {
              auto* s = dynamic_cast<eng::Sprite*>(n);
              return s && s->picture() == panel && Driver::isShown(s) && worldBox(s).containsPoint(at);
            }).empty();
  }

  std::vector<eng::Button*> thumbs() const {
    eng::Button* const* panel = colouring() ? colouring()->view().thumbs : baking()->view().thumbs;
    return {panel, panel + 6};
  }

  std::string colourTheBowls(Driver& d) {
    const auto& stage = colouring()->view();
    d.waitUntil([&] { return !stage.colourPanel->isRunningAction() && !kitchen_->isTouchLocked(); }, 3);
    for (int colour : kBowlColourOrder) {
      eng::Button* thumb = stage.thumbs[colour];
      if (thumb->opacity() != 255) continue;
      auto at = bringIntoView(d, stage.scroll, thumb, thumbs());
      if (!at) return "colour thumb " + std::to_string(colour) + " in view";
      if (!tapUntil(d, *at, [&] { return thumb->opacity() != 255; }))
        return "colour thumb " + std::to_string(colour) + " to colour a bowl";
    }
    eng::Log::debug("autoplay", "sweet cake bowls coloured");
    return "";
  }

  std::string chooseLayerColour(Driver& d) {
    const auto& stage = baking()->view();
    int layer = 0;
    for (eng::Sprite* s : stage.plateLayers) layer += s->isVisible();
    if (layer >= 3) return "a free place on the plate";
    const int colour = kLayerColours[layer];
    eng::Button* thumb = stage.thumbs[colour];
    d.waitUntil([&] { return !stage.batterPanel->isRunningAction(); }, 2);
    auto at = bringIntoView(d, stage.scroll, thumb, {});
    if (!at) return "batter thumb " + std::to_string(colour) + " in view";
    if (!tapUntil(d, *at, [&] { return thumb->opacity() != 255; }))
      return "batter thumb " + std::to_string(colour) + " to pour a layer";
    eng::Log::debug("autoplay", "sweet cake layer " + std::to_string(layer + 1) + " colour " + std::to_string(colour));
    return "";
  }
};

}  // namespace

std::unique_ptr<ScreenPlayer> makeSweetCakePlayer() { return std::make_unique<SweetCakePlayer>(); }

}  // namespace autoplay
