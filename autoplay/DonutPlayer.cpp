// The donut kitchen, one stage per call, played the way a child plays it: watch the pointing
// hand; where it slides, take the thing it starts from (the nearest one that can be taken) to
// where it goes, stirring or rolling round and round when that is the task; where it taps, tap.
// With no hand to follow, choose a fruit (stage 4) or decorate the donuts (stage 7). The next
// button is tapped when it shows. Returns once another scene runs.
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "autoplay/Players.h"
#include "autoplay/ScreenHandle.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"
#include "game/kitchens/donut/BatterStage.h"
#include "game/kitchens/donut/CreamStage.h"
#include "game/kitchens/donut/DecoratingStage.h"
#include "game/kitchens/donut/DonutView.h"
#include "game/kitchens/donut/DoughStage.h"
#include "game/kitchens/donut/FruitStage.h"
#include "game/kitchens/donut/FryingStage.h"
#include "game/GlobalVariables.h"
#include "game/kitchen/Hand_Indication.h"
#include "game/screens/SettingPanel.h"

namespace autoplay {
namespace {

using eng::Vec2;

// What this child likes: the fruit on the panel's second page that takes the most cuts, and one
// decoration of each category the donuts need (categories 2 and 3).
constexpr int kFruit = 4;
constexpr int kDecoration[3] = {1, 2, 3};  // thumbs that show without scrolling

constexpr double kHintWait = 25;     // the longest a stage works on its own (a pour and an entry)
constexpr float kStep = 20;          // design units between the points of a path
constexpr float kReach = 170;        // how far from the hand's start a child looks for the thing

void lineTo(std::vector<Vec2>& path, Vec2 to) {
  Vec2 from = path.back();
  int steps = std::max(1, static_cast<int>(from.distance(to) / kStep));
  for (int i = 1; i <= steps; ++i) path.push_back(from + (to - from) * (static_cast<float>(i) / steps));
}

// Round and round an ellipse about `centre`, `turns` times, at finger speed.
void circle(std::vector<Vec2>& path, Vec2 centre, Vec2 radius, int turns) {
  const int perTurn = 24;
  for (int i = 0; i <= perTurn * turns; ++i) {
    float a = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / perTurn;
    path.push_back(centre + Vec2{radius.x * std::cos(a), radius.y * std::sin(a)});
  }
}

class DonutPlayer : public ScreenPlayer {
 public:
  std::string screen() const override { return "DonutView"; }

  std::string play(Driver& d, Goal&) override {
    kitchen_ = ScreenHandle<DonutView>::running(d);
    if (!kitchen_) return "the donut kitchen";
    stage_ = DonutSubView;
    std::string waitingFor;
    if (stage_ < 1 || stage_ > 7) {
      waitingFor = "a donut stage to play (the counter is " + std::to_string(stage_) + ")";
    } else if (stage_ == 7) {
      waitingFor = decorate(d);
    } else {
      if (stage_ == 4) waitingFor = chooseFruit(d);
      if (waitingFor.empty()) waitingFor = followHints(d);
    }
    if (!waitingFor.empty()) return waitingFor + " (donut stage " + std::to_string(stage_) + ")";
    return "";
  }

 private:
  bool left(Driver& d) const { return kitchen_.left(d); }
  eng::Sprite* hand() const { return kitchen_->hint()->hand(); }
  bool handShown() const { return hand()->opacity() > 0 && !(hand()->position() == Hand_Indication::kOffScreen); }
  bool nextShown() const { return kitchen_->nextButton() && kitchen_->nextButton()->isVisible(); }
  // What the kitchen's stage of class S shows.
  template <class S>
  const typename S::View& stage() const {
    return kitchen_->stageOf<S>()->view();
  }

  std::string followHints(Driver& d) {
    for (int task = 0; task < 80; ++task) {
      if (!d.waitUntil([&] { return left(d) || nextShown() || handShown(); }, kHintWait))
        return "a hint or the next button";
      if (left(d)) return "";
      if (nextShown()) return tapUntilLeft(d, kitchen_->nextButton(), "the next button to lead on");
      Gesture g = watchHand(d);
      if (left(d)) return "";
      if (!g.seen) continue;
      if (!g.moves) {
        d.tap(g.from);
      } else if (eng::Node* thing = thingNear(g.from)) {
        carry(d, thing, g.to);
      } else {
        d.drag({g.from, g.to}, 0.6);
      }
      d.wait(0.3);
    }
    return "the stage to end";
  }

  // One whole round of the hand: a slide from where it shows fully to where it starts to fade,
  // or a tap in place (it never fades).
  Gesture watchHand(Driver& d) {
    Gesture g;
    auto gone = [&] { return left(d) || !handShown(); };
    bool fading = d.waitUntil([&] { return gone() || hand()->opacity() < 255; }, 1.6);
    if (gone()) return g;
    if (!fading) {
      g.seen = true;
      g.from = g.to = Driver::worldPosition(hand());
      return g;
    }
    d.waitUntil([&] { return gone() || hand()->opacity() == 255; }, 1.5);
    if (gone()) return g;
    g.from = Driver::worldPosition(hand());
    d.waitUntil([&] { return gone() || hand()->opacity() < 255; }, 1.5);
    if (gone()) return g;
    g.to = Driver::worldPosition(hand());
    g.moves = g.from.distance(g.to) > 4;
    g.seen = true;
    return g;
  }

  // What a child can take in this stage, as it sees it on the screen.
  std::vector<eng::Node*> takeable() const {
    std::vector<eng::Node*> all;
    auto add = [&](eng::Node* n, bool visibleOnly = true) {
      if (n && (!visibleOnly || Driver::isShown(n)) && n->opacity() == DonutView::kReady) all.push_back(n);
    };
    if (const ToolFlow::Tool* t = currentTool()) add(t->panel);
    switch (stage_) {
      case 1:
        add(stage<donut::BatterStage>().scissors);
        break;
      case 2: {
        const donut::DoughStage::View& dough = stage<donut::DoughStage>();
        add(dough.rollingPin);
        add(dough.ringCutter);
        // A cut ring is taken by its (hidden) front, where the ring shows.
        for (eng::Sprite* front : dough.ringFronts) add(front, false);
        break;
      }
      case 3: {
        const donut::FryingStage::View& frying = stage<donut::FryingStage>();
        for (eng::Sprite* donut : frying.trayDonuts) add(donut);
        if (frying.fried)
          for (eng::Sprite* donut : frying.basketDonuts) add(donut);
        break;
      }
      case 4:
        add(stage<donut::FruitStage>().knife);
        break;
      case 6:
        add(stage<donut::CreamStage>().spoon);
        add(stage<donut::CreamStage>().ringThumb);
        break;
      default:
        break;
    }
    return all;
  }

  const ToolFlow::Tool* currentTool() const {
    if (stage_ != 1 && stage_ != 5) return nullptr;
    const ToolFlow& tools = kitchen_->tools();
    const int n = tools.currentNumber();
    if (n < 1 || n > static_cast<int>(tools.tools().size())) return nullptr;
    return &tools.tools()[static_cast<size_t>(n - 1)];
  }

  eng::Node* thingNear(Vec2 at) const {
    eng::Node* best = nullptr;
    float bestDistance = kReach;
    for (eng::Node* n : takeable()) {
      float distance = Driver::worldPosition(n).distance(at);
      if (distance < bestDistance) {
        best = n;
        bestDistance = distance;
      }
    }
    return best;
  }

  bool isWhisk(const eng::Node* n) const {
    const ToolFlow::Tool* t = currentTool();
    return t && t->panel == n && kitchen_->tools().currentNumber() == 6;
  }

  // Takes the thing to the target: round and round when it stirs or rolls, else straight
  // there and a little about, as a child does when it is not sure of the spot.
  void carry(Driver& d, eng::Node* thing, Vec2 to) {
    const Vec2 from = Driver::worldPosition(thing);
    std::vector<Vec2> path{from};
    if (isWhisk(thing) || (stage_ == 2 && thing == stage<donut::DoughStage>().rollingPin)) {
      // The batter's whisk stirs with its tip, 80 below the finger.
      const Vec2 centre = to + Vec2{0, stage_ == 1 ? 80.0f : 0.0f};
      lineTo(path, centre);
      circle(path, centre, {80, 35}, 30);
      d.drag(path, 12);
      return;
    }
    lineTo(path, to);
    circle(path, to, {30, 20}, 1);
    d.drag(path, std::max(0.4, path.size() / 50.0));
  }

  std::string tapUntilLeft(Driver& d, eng::Sprite* button, const std::string& what) {
    for (int attempt = 0; attempt < 5; ++attempt) {
      d.tap(Driver::worldPosition(button));
      if (d.waitUntil([&] { return left(d); }, 4)) return "";
    }
    return what;
  }

  // Stage 4: the fruit panel; the liked fruit is on the second page.
  std::string chooseFruit(Driver& d) {
    const donut::FruitStage::View& s = stage<donut::FruitStage>();
    eng::Sprite* icon = s.icons[kFruit - 1];
    for (int attempt = 0; attempt < 5 && icon->scale() < 1; ++attempt) {
      d.tap(Driver::worldPosition(s.arrowDown));
      d.waitUntil([&] { return icon->scale() >= 1 && !icon->isRunningAction(); }, 1);
    }
    if (icon->scale() < 1) return "the fruit panel's second page";
    for (int attempt = 0; attempt < 5 && FruitId != kFruit; ++attempt) {
      d.tap(Driver::worldPosition(icon));
      d.wait(0.2);
    }
    if (FruitId != kFruit) return "fruit " + std::to_string(kFruit) + " to be chosen";
    eng::Log::debug("autoplay", "donut fruit " + std::to_string(kFruit));
    return "";
  }

  // Stage 7: a category opens its list of ten; one decoration of each category it needs.
  std::string decorate(Driver& d) {
    const donut::DecoratingStage::View& s = stage<donut::DecoratingStage>();
    auto settled = [&] { return !s.thumbPanel->isRunningAction() && !s.categoryPanel->isRunningAction(); };
    for (int category = 2; category <= 3; ++category) {
      d.waitUntil(settled, 3);
      if (!tapUntil(d, Driver::worldPosition(s.categoryIcons[static_cast<size_t>(category - 1)]),
                    [&] { return s.category == category && s.thumbPanel->isRunningAction(); }))
        return "the decorations of category " + std::to_string(category);
      eng::ScrollView* list = s.lists[static_cast<size_t>(category - 1)];
      d.waitUntil([&] { return settled() && !list->isAutoScrolling() && list->scrollOffset() == list->minOffset(); }, 4);
      eng::Button* thumb = s.thumbs[static_cast<size_t>(category - 1)][static_cast<size_t>(kDecoration[category - 1] - 1)];
      if (eng::ScrollView::isClippedAway(thumb, Driver::worldPosition(thumb))) return "a decoration thumb in view";
      if (!tapUntil(d, Driver::worldPosition(thumb), [&] { return s.used[static_cast<size_t>(category - 1)]; }))
        return "decoration " + std::to_string(kDecoration[category - 1]) + " on the donuts";
      if (category == 3) break;
      d.waitUntil([&] { return eng::Director::instance().dispatcher().isEnabled(); }, 2);
      if (!tapUntil(d, Driver::worldPosition(s.closeButton), [&] { return s.closeButton->opacity() != DonutView::kReady; }))
        return "the decorations to close";
    }
    eng::Log::debug("autoplay", "donut decorations " + std::to_string(kDecoration[1]) + " " + std::to_string(kDecoration[2]));
    eng::Sprite* next = kitchen_->panel()->nextButton();
    if (!d.waitUntil([&] { return next->isVisible(); }, 3)) return "the completion panel's next button";
    d.wait(0.5);
    return tapUntilLeft(d, next, "the completion panel's next button to lead on");
  }

  static bool tapUntil(Driver& d, Vec2 at, const std::function<bool()>& done) {
    for (int attempt = 0; attempt < 6; ++attempt) {
      d.tap(at);
      if (d.waitUntil(done, 1)) return true;
      d.wait(0.3);
    }
    return false;
  }

  ScreenHandle<DonutView> kitchen_;
  int stage_ = 0;
};

}  // namespace

std::unique_ptr<ScreenPlayer> makeDonutPlayer() { return std::make_unique<DonutPlayer>(); }

}  // namespace autoplay
