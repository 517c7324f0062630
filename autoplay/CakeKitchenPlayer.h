#pragma once
// What the sweet cake and pancake kitchens' players share, played the way a child plays: watch
// the pointing hand, then drag what it starts from to where it goes (wandering round the target
// until the thing drops) or tap where it blinks; decorate the dish from the two panels; tap the
// next button when it shows. One stage per call; it returns once the next stage's kitchen,
// the loading screen or the screen after the level runs.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/ScreenHandle.h"
#include "autoplay/ScreenPlayer.h"
#include "engine/Geometry.h"
#include "game/kitchens/cake/CakeKitchen.h"

namespace eng {
class Button;
class ScrollView;
}  // namespace eng

namespace autoplay {

class CakeKitchenPlayer : public ScreenPlayer {
 public:
  std::string play(Driver& d, Goal& goal) override;

 protected:
  // Plays the stage now running (stage() is its number); "" when it was played.
  virtual std::string playStage(Driver& d) = 0;
  // A gesture the kitchen plays its own way (a colour panel); false to drag or tap as shown.
  virtual bool playsItself(Driver& d, const Gesture& g, std::string& waitingFor) { return false; }
  // Follows the hints until the next button shows, then taps it.
  std::string followHints(Driver& d);
  // Follows one gesture of the hand: a drag from where it starts to where it goes, or a tap.
  void follow(Driver& d, const Gesture& g);
  Gesture watchHand(Driver& d);
  // Press on `from`, move to `to`, then circle round it, wider and wider, until it takes.
  static void dragLikeAChild(Driver& d, eng::Vec2 from, eng::Vec2 to);
  std::string tapNext(Driver& d);
  // Chooses items[c] in each category c, then takes the completion panel's next button.
  std::string decorate(Driver& d, const int (&items)[4], const std::string& dish);

  // Where a thumb can be tapped once scrolled into the list's view (nothing if it cannot be).
  static std::optional<eng::Vec2> bringIntoView(Driver& d, eng::ScrollView* list, eng::Node* thumb,
                                                const std::vector<eng::Button*>& avoid);
  // Taps until `done` says it took.
  static bool tapUntil(Driver& d, eng::Vec2 at, const std::function<bool()>& done);
  static eng::Rect worldBox(const eng::Node* n);

  bool left(Driver& d) const { return kitchen_.left(d); }
  bool handShown() const;
  bool nextShown() const;

  // The kitchen's stage of class S, if it is the one running.
  template <class S>
  S* running() const {
    const Stage* row = kitchen_->stage();
    return row ? dynamic_cast<S*>(row->object.get()) : nullptr;
  }
  int stage() const { return kitchen_->stageNumber(); }

  ScreenHandle<CakeKitchen> kitchen_;
};

}  // namespace autoplay
