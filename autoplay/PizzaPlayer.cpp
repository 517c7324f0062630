// The pizza kitchen, one stage per call, played the way a child plays it: watch the pointing
// hand and drag what it starts from to where it goes (then roll, stir or spread there), or tap
// where it taps; where the kitchen shows no hand, tap what pulses or waits ready (a container
// under its own pulsing hand, the knife, a thumb on a panel). Returns once the next stage's
// kitchen or the loading screen runs, or, after serving, once the completion panel has led on.
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "autoplay/KitchenSteps.h"
#include "autoplay/Players.h"
#include "autoplay/ScreenHandle.h"
#include "engine/Director.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "game/GlobalVariables.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/kitchens/pizza/PizzaView.h"
#include "game/kitchens/pizza/ServingStage.h"
#include "game/kitchens/pizza/ToppingsStage.h"
#include "game/screens/SettingPanel.h"

namespace autoplay {
namespace {

using eng::Vec2;

constexpr const char* kToolPictures[] = {"PV_PnlTool_Flour.png", "PV_PnlTool_Oil.png", "PV_PnlTool_Water.png",
                                         "PV_PnlTool_Salt.png", "PV_PnlTool_MixTool.png"};
// The side panel, where tools wait to be picked up.
constexpr float kPanelSideX = 900;
constexpr double kHintWait = 12;  // the longest the kitchen works on its own (the bake: 5 s)
// What this child picks: two topping categories with two toppings each, and one extra of every
// serving category.
constexpr int kToppingCategories[] = {1, 2};
constexpr int kToppings[] = {1, 6};
constexpr int kExtras[] = {6, 8, 5};

// The points from `from` to `to`, 25 apart, so drops are tested all the way.
void lineTo(std::vector<Vec2>& path, Vec2 to) {
  Vec2 from = path.back();
  int steps = std::max(1, static_cast<int>(from.distance(to) / 25));
  for (int i = 1; i <= steps; ++i) path.push_back(from + (to - from) * (static_cast<float>(i) / steps));
}

// Round and round an ellipse about `centre`, `turns` times, 24 points a turn.
void circle(std::vector<Vec2>& path, Vec2 centre, Vec2 radius, int turns) {
  for (int i = 0; i <= 24 * turns; ++i) {
    float a = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / 24;
    path.push_back({centre.x + radius.x * std::cos(a), centre.y + radius.y * std::sin(a)});
  }
}

class PizzaPlayer : public ScreenPlayer {
 public:
  std::string screen() const override { return "PizzaView"; }

  std::string play(Driver& d, Goal&) override {
    kitchen_ = ScreenHandle<PizzaView>::running(d);
    if (!kitchen_) return "the pizza kitchen";
    const int stage = CountPizzaView;
    std::string waitingFor;
    switch (stage) {
      case 1:
        waitingFor = playDough(d);
        break;
      case 2:
        waitingFor = followHints(d, Work::Roll);
        break;
      case 3:
        waitingFor = playCutting(d);
        break;
      case 4:
        waitingFor = followHints(d, Work::Stir);
        break;
      case 5:
        waitingFor = followHints(d, Work::Spread);
        break;
      case 6:
        waitingFor = playToppingsAndServing(d);
        break;
      default:
        return "stage " + std::to_string(stage) + " of the pizza kitchen to be playable";
    }
    if (!waitingFor.empty()) return waitingFor + " (pizza stage " + std::to_string(stage) + ")";
    return "";
  }

 private:
  // What the child does once a dragged thing has reached where the hand pointed.
  enum class Work { Roll, Stir, Spread, Drop };

  bool left(Driver& d) const { return kitchen_.left(d); }

  bool handShown() const { return autoplay::handShown(kitchen_->hint()->hand()); }

  bool nextReady() const {
    eng::Sprite* next = kitchen_->nextButton();
    return Driver::isShown(next) && next->opacity() == 255;
  }

  // Taps the next button; true once it has been taken (it fades away or the kitchen goes).
  std::string tapNext(Driver& d, bool leavesTheLayer = true) {
    for (int attempt = 0; attempt < 5; ++attempt) {
      d.waitUntil([&] { return !kitchen_->isTouchLocked(); }, 2);
      d.tap(Driver::worldPosition(kitchen_->nextButton()));
      if (!leavesTheLayer) {
        if (d.waitUntil([&] { return kitchen_->nextButton()->opacity() == 0; }, 2)) return "";
      } else if (d.waitUntil([&] { return left(d); }, 3)) {
        d.waitUntil([&] { return !d.inTransition(); }, 3);
        return "";
      }
    }
    return "the next button to lead on";
  }

  // Watches the hand for one whole gesture, joining a slide at its start.
  Gesture watchHand(Driver& d) {
    return d.watchHand(kitchen_->hint()->hand(), [&] { return left(d) || !handShown(); }, JoinHand::AtTheSlideStart);
  }

  // Drags from the hand's start to its end, then works there the way the stage asks.
  void dragAndWork(Driver& d, const Gesture& g, Work work) {
    std::vector<Vec2> path{g.from};
    lineTo(path, g.to);
    double seconds = 0.6;
    eng::Node* grabbed = pictureAt(d, g.from);
    const std::string picture = grabbed ? static_cast<eng::Sprite*>(grabbed)->picture() : "";
    if (work == Work::Roll) {
      // Back and forth over the dough until it is rolled out.
      for (int i = 0; i < 24; ++i) lineTo(path, g.to + Vec2{i % 2 ? -90.0f : 90.0f, 0});
      seconds = 4.5;
    } else if (work == Work::Stir && picture == "PV_S4_MixSpoon.png") {
      // Round and round in the pan; the spoon's tip is left of and below the finger.
      circle(path, g.to + Vec2{60, 40}, {100, 30}, 12);
      seconds = 5;
    } else if (work == Work::Spread && picture == "PV_S5_Spoon.png") {
      circle(path, {482, 237}, {110, 60}, 12);
      seconds = 5.5;
    } else {
      // A child does not know the exact spot: round the target, wider and wider, until it takes.
      for (float r = 40; r <= 160; r += 60) circle(path, g.to, {r, r}, 1);
      seconds = 1.5;
    }
    d.drag(path, seconds);
  }

  // The topmost shown picture whose box holds the point, in the kitchen layer.
  eng::Node* pictureAt(Driver& d, Vec2 at) const {
    eng::Node* found = nullptr;
    for (eng::Node* n : d.findAll([&](eng::Node* n) {
           auto* s = dynamic_cast<eng::Sprite*>(n);
           return s && n->parent() == kitchen_.get() && Driver::isShown(s) && s->boundingBox().containsPoint(at) &&
                  s != kitchen_->background() && s->picture() != kitchen_->look().background;
         }))
      found = n;
    return found;
  }

  // Follows the hints until the next button shows, then taps it.
  std::string followHints(Driver& d, Work work) {
    auto follow = [&](const Gesture& g) {
      d.waitUntil([&] { return !kitchen_->isTouchLocked(); }, 2);
      if (g.moves) {
        dragAndWork(d, g, work);
      } else {
        d.tap(g.from);
      }
      return std::string();
    };
    return autoplay::followHints(d, {.gestures = 40, .hintWait = kHintWait, .pause = 0.3, .hand = kitchen_->hint()->hand(),
                                     .join = JoinHand::AtTheSlideStart, .left = [&] { return left(d); },
                                     .nextShown = [&] { return nextReady(); }, .tapNext = [&] { return tapNext(d); },
                                     .follow = follow});
  }

  // --- Stage 1: the tools come in one after the other; stir until the dough is done.

  // A tool that has come in on the side panel and can be picked up.
  static eng::Node* readyTool(Driver& d, const char* picture) {
    auto found = d.findAll([&](eng::Node* n) {
      auto* s = dynamic_cast<eng::Sprite*>(n);
      if (!s || s->picture() != picture || !Driver::isShown(s) || s->opacity() != 255) return false;
      Vec2 at = Driver::worldPosition(s);
      return at.x > kPanelSideX && at.x < eng::Director::instance().winSize().width;
    });
    return found.empty() ? nullptr : found.front();
  }

  // Round and round inside the bowl, the whisk's tip in the stirring area 80 below the finger.
  static std::vector<Vec2> stirPath(Vec2 from, Vec2 bowl) {
    std::vector<Vec2> path{from};
    circle(path, {bowl.x - 5, 400}, {90, 25}, 5);
    return path;
  }

  std::string playDough(Driver& d) {
    eng::Node* bowl = d.findByPicture("PV_MainBowl_1.png");
    if (!bowl) return "the dough bowl";
    const Vec2 bowlAt = Driver::worldPosition(bowl);
    for (int k = 0; k < 4; ++k) {
      // A tool already poured (by a child, between the autoplay's moves) is done with.
      eng::Node* tool = nullptr;
      if (!d.waitUntil([&] { return kitchen_->currentTool() > k + 1 || (tool = readyTool(d, kToolPictures[k])) != nullptr; }, 10))
        return std::string("the dough tool ") + kToolPictures[k] + " to come in";
      if (kitchen_->currentTool() > k + 1) continue;
      d.drag({Driver::worldPosition(tool), bowlAt}, 0.4);
    }
    // Stir until the dough is done; a lifted finger sends the whisk home, keeping the progress.
    for (int attempt = 0; attempt < 4 && !nextReady(); ++attempt) {
      eng::Node* whisk = nullptr;
      if (!d.waitUntil([&] { return (whisk = readyTool(d, kToolPictures[4])) != nullptr; }, 10))
        return "the whisk to come in";
      d.wait(0.2);  // the busy lock after a return outlasts the whisk's flight home
      d.drag(stirPath(Driver::worldPosition(whisk), bowlAt), 5);
      d.waitUntil([&] { return nextReady(); }, 1.5);
    }
    if (!nextReady()) return "the dough to be stirred and the next button to show";
    return tapNext(d);
  }

  // --- Stage 3: tap the container under the pulsing hand, then slice across the board with the
  // knife while it waits ready, until the next button shows.

  bool markerShown() const {
    eng::Sprite* marker = kitchen_->dragItem();
    return marker && marker->isVisible() && marker->isRunningAction() && !(marker->position() == PizzaView::kParked);
  }

  eng::Node* readyKnife(Driver& d) const {
    eng::Node* knife = d.findByPicture("PV_S3_Knife.png");
    if (!knife || !Driver::isShown(knife) || knife->opacity() != 255) return nullptr;
    return Driver::worldPosition(knife).x < eng::Director::instance().winSize().width ? knife : nullptr;
  }

  std::string playCutting(Driver& d) {
    for (int round = 0; round < 80; ++round) {
      eng::Node* knife = nullptr;
      auto free = [&] { return !kitchen_->isTouchLocked(); };
      if (!d.waitUntil([&] { return nextReady() || (free() && (markerShown() || (knife = readyKnife(d)))); }, kHintWait))
        return "a container, the knife or the next button";
      if (nextReady()) return tapNext(d);
      if (markerShown()) {
        d.tap(Driver::worldPosition(kitchen_->dragItem()));
        d.wait(0.3);
        continue;
      }
      const Vec2 at = Driver::worldPosition(knife);
      std::vector<Vec2> path{at};
      lineTo(path, {380, at.y});
      d.drag(path, 0.6);
      d.wait(0.3);
    }
    return "the vegetables to be cut";
  }

  // --- Stages 6 and 7, one layer: toppings, the oven, serving, the end of the level.

  // Where a thumb in a side panel's list can be tapped: its middle, when it shows in the view.
  static bool tappable(const eng::ScrollView* list, const eng::Node* thumb) {
    return Driver::isShown(thumb) && thumb->opacity() == 255 && list->worldViewRect().containsPoint(Driver::worldPosition(thumb));
  }

  static bool onScreen(const eng::Node* node) {
    return Driver::isShown(node) && Driver::worldPosition(node).x < eng::Director::instance().winSize().width;
  }

  // Taps until `done` holds (the kitchen may be busy for a moment).
  bool tapUntil(Driver& d, Vec2 at, const std::function<bool()>& done, double seconds = 3) {
    for (int attempt = 0; attempt < 4; ++attempt) {
      d.waitUntil([&] { return !kitchen_->isTouchLocked(); }, 3);
      d.tap(at);
      if (d.waitUntil(done, seconds)) return true;
    }
    return false;
  }

  std::string playToppingsAndServing(Driver& d) {
    const pizza::ToppingsStage::View& t = kitchen_->stageOf<pizza::ToppingsStage>()->view();
    for (int category : kToppingCategories) {
      eng::Sprite* thumb = t.categories[static_cast<size_t>(category - 1)];
      if (!d.waitUntil([&] { return !t.panel->isRunningAction() && tappable(t.list, thumb) && !kitchen_->isTouchLocked(); }, 5))
        return "topping category " + std::to_string(category) + " on the panel";
      if (!tapUntil(d, Driver::worldPosition(thumb), [&] { return t.popupOpen; })) return "the topping popup";
      for (int topping : kToppings) {
        eng::Sprite* pick = t.thumbs[static_cast<size_t>(topping - 1)];
        if (!d.waitUntil([&] { return pick->opacity() == 255 && !kitchen_->isTouchLocked(); }, 3))
          return "topping " + std::to_string(topping) + " in the popup";
        if (!tapUntil(d, Driver::worldPosition(pick), [&] { return t.selected[static_cast<size_t>(topping - 1)] != 0; }))
          return "topping " + std::to_string(topping) + " to be chosen";
      }
      if (!tapUntil(d, Driver::worldPosition(t.done), [&] { return !t.popupOpen; })) return "the toppings to fall";
      if (!d.waitUntil([&] { return nextReady(); }, 3)) return "the next button after the toppings";
    }
    if (auto w = tapNext(d, false); !w.empty()) return w;
    // The oven: slide the pizza in, close the door, bake, take it out: the hand shows each.
    if (auto w = followOvenHints(d); !w.empty()) return w;
    if (auto w = tapNext(d, false); !w.empty()) return w;
    if (auto w = serve(d); !w.empty()) return w;
    if (auto w = tapNext(d, false); !w.empty()) return w;
    return leaveThroughThePanel(d);
  }

  std::string followOvenHints(Driver& d) {
    for (int task = 0; task < 10 && CountPizzaView == 6; ++task) {
      if (!d.waitUntil([&] { return nextReady() || handShown(); }, kHintWait)) return "the oven's hints";
      if (nextReady()) break;
      Gesture g = watchHand(d);
      if (!g.seen) continue;
      d.waitUntil([&] { return !kitchen_->isTouchLocked(); }, kHintWait);
      if (g.moves)
        dragAndWork(d, g, Work::Drop);
      else
        d.tap(g.from);
      d.wait(0.3);
    }
    if (!d.waitUntil([&] { return CountPizzaView == 7 && nextReady(); }, kHintWait)) return "the pizza to bake";
    return "";
  }

  std::string serve(Driver& d) {
    const pizza::ServingStage::View& s = kitchen_->stageOf<pizza::ServingStage>()->view();
    for (int category = 1; category <= 3; ++category) {
      eng::Sprite* thumb = s.categories[static_cast<size_t>(category - 1)];
      if (!d.waitUntil([&] { return !s.panel->isRunningAction() && onScreen(thumb) && !kitchen_->isTouchLocked(); }, 5))
        return "serving category " + std::to_string(category);
      eng::Sprite* item = s.items[static_cast<size_t>(kExtras[category - 1] - 1)];
      if (!tapUntil(d, Driver::worldPosition(thumb), [&] { return s.category == category && onScreen(s.itemPanel); }))
        return "the item panel of serving category " + std::to_string(category);
      if (!d.waitUntil([&] { return !s.list->isAutoScrolling() && s.list->isTouchEnabled() && tappable(s.list, item); }, 4))
        return "extra " + std::to_string(kExtras[category - 1]) + " in view";
      if (!tapUntil(d, Driver::worldPosition(item), [&] { return Driver::isShown(s.done); }))
        return "extra " + std::to_string(kExtras[category - 1]) + " to be set";
      if (!tapUntil(d, Driver::worldPosition(s.done), [&] { return s.confirmed && nextReady(); }))
        return "the extras to be confirmed";
    }
    return "";
  }

  std::string leaveThroughThePanel(Driver& d) {
    return autoplay::leaveThroughThePanel(d, kitchen_->panel()->nextButton(), [&] { return left(d); });
  }

  ScreenHandle<PizzaView> kitchen_;
};

}  // namespace

std::unique_ptr<ScreenPlayer> makePizzaPlayer() { return std::make_unique<PizzaPlayer>(); }

}  // namespace autoplay
